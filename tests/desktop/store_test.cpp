/*
 * Checks that saved values outlive restarts, kills, full disks and damaged files, and that a save
 * folder admits one game at a time. A session opens the store, loads, commits and closes, so each
 * further session in a test stands for the next start of the game. Such a start also handles
 * damage: the bad file is renamed and the values come from a backup beside it.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "desktop/startup_error.h"
#include "desktop/store/sqlite_store.h"
#include "desktop/system/save_folder.h"
#include "desktop/system/temporary_folder.h"

namespace velmorra {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string ContentOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void Overwrite(const fs::path& file, int offset) {
  // Opening for both reading and writing keeps the rest of the file, where writing alone would
  // empty it.
  std::fstream(file, std::ios::in | std::ios::out | std::ios::binary).seekp(offset) << std::string(200, 'x');
}

/// Makes every write beyond a size fail, as on a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    // By default this signal ends the process when a write passes the limit; ignored, the write
    // just fails with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit is lowered, which is what allows the destructor to raise it again. It
    // holds for the whole process, so keep the object's scope short.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

class StoreTest : public testing::Test {
 protected:
  /// One run of the game: it returns what it found, and writes the changes.
  PrefMap Session(const StoreBackend::Changes& changes = {}) {
    SqliteStore store(folder.path());
    const PrefMap found = store.Load();
    EXPECT_EQ(store.Commit(changes, true), std::nullopt);
    return found;
  }

  TemporaryFolder folder;
  const fs::path file = folder.path() / "prefs.db";
};

TEST_F(StoreTest, KeepsKindsAndBytesBetweenRuns) {
  // Digits must come back as text and not as the number 7, and the quote in a key would break a
  // statement pieced together from strings. A change without a value removes its key.
  Session({{"number", INT64_MIN}, {"digits", "007"}, {"empty", ""}, {"'; --", "a\0\xff"s}, {"gone", 1}});
  Session({{"gone", std::nullopt}});
  EXPECT_EQ(Session(),
            (PrefMap{{"number", INT64_MIN}, {"digits", "007"}, {"empty", ""}, {"'; --", "a\0\xff"s}}));
}

TEST_F(StoreTest, AKillLeavesWholeCommits) {
  constexpr int kKeys = 40;
  for (int round = 0; round < 8; ++round) {
    const pid_t child = fork();
    if (child == 0) {
      SqliteStore store(folder.path());
      // The child never leaves this loop, so it cannot run on into the parent's part of the test.
      for (int64_t frame = 0;; ++frame) {
        StoreBackend::Changes changes;
        for (int key = 0; key < kKeys; ++key) changes[std::to_string(key)] = frame;
        store.Commit(changes, false);
        if (frame == 1) raise(SIGSTOP);
      }
    }
    // Waiting for the stop proves that frames 0 and 1 are committed. It must come before SIGCONT,
    // which could otherwise arrive too early and leave the child stopped.
    waitpid(child, nullptr, WUNTRACED);
    kill(child, SIGCONT);
    // The kill falls from 0 to 21 ms later, at different points of a commit.
    std::this_thread::sleep_for(std::chrono::milliseconds(3 * round));
    kill(child, SIGKILL);
    // The child must be gone before the parent opens the same store.
    waitpid(child, nullptr, 0);

    const PrefMap values = Session();
    ASSERT_EQ(values.size(), kKeys);
    EXPECT_GE(std::get<int64_t>(values.at("0")), 1);
    // A commit gives all 40 keys the same frame number, so a half-written one would show as a
    // mixture.
    EXPECT_THAT(values, testing::Each(testing::Pair(testing::_, values.at("0"))));
  }
  EXPECT_FALSE(fs::exists(folder.path() / "prefs.db.damaged-1"));
}

TEST_F(StoreTest, AFailedCommitWritesNothingAndCanBeTriedAgain) {
  SqliteStore store(folder.path());
  store.Commit({{"gold", 1}}, false);
  const StoreBackend::Changes changes{{"gold", 2}, {"long", std::string(200'000, 'x')}};
  {
    // The long value alone is four times the limit, so this commit must fail, and gold must stay
    // at 1 with it.
    const FileSizeLimit fullDisk(50'000);
    EXPECT_THAT(store.Commit(changes, false), testing::Optional(HasSubstr("prefs.db")));
  }
  EXPECT_EQ(store.Load(), (PrefMap{{"gold", 1}}));
  EXPECT_EQ(store.Commit(changes, true), std::nullopt);
  EXPECT_EQ(store.Load().at("gold"), PrefValue(2));
}

TEST_F(StoreTest, ADamagedFileIsSetAsideAndTheLastGoodStartComesBack) {
  // The file is overwritten at its head and further in, cut short, emptied, and lastly left a
  // readable database that lacks the expected table.
  const std::function<void()> damages[] = {
      [&] { Overwrite(file, 0); },       [&] { Overwrite(file, 4096); },
      [&] { Overwrite(file, 8192); },    [&] { fs::resize_file(file, 5000); },
      [&] { fs::resize_file(file, 0); }, [&] { Database(file).Run("ALTER TABLE prefs RENAME TO other"); },
  };
  Session({{"gold", 1}});
  for (int count = 1; const auto& damage : damages) {
    SCOPED_TRACE(count);
    // This session starts with gold at 1 and ends with 2. The backup dates from its start, so
    // after the damage 1 comes back.
    Session({{"gold", 2}});
    damage();
    const std::string damaged = ContentOf(file);
    EXPECT_EQ(Session(), (PrefMap{{"gold", 1}}));
    // The number goes up with each damaged file, so earlier ones are kept.
    const fs::path aside = folder.path() / ("prefs.db.damaged-" + std::to_string(count++));
    EXPECT_TRUE(fs::exists(aside) && ContentOf(aside) == damaged);
  }
}

TEST_F(StoreTest, WithTheCopyDamagedTooBothAreKeptAndPlayStartsAfresh) {
  Session({{"gold", 1}});
  Overwrite(file, 0);
  Overwrite(folder.path() / "prefs.db.backup", 0);
  EXPECT_THAT(Session(), testing::IsEmpty());
  EXPECT_TRUE(fs::exists(folder.path() / "prefs.db.damaged-1"));
  EXPECT_TRUE(fs::exists(folder.path() / "prefs.db.backup.damaged-1"));
}

TEST_F(StoreTest, AFullDiskAtStartIsNotTakenForDamage) {
  Session({{"gold", 1}});
  {
    // At a limit of 0 no byte can be written. The start must fail without setting the file aside,
    // so that the next session still finds the gold.
    const FileSizeLimit fullDisk(0);
    EXPECT_THROW(SqliteStore{folder.path()}, StartupError);
  }
  EXPECT_EQ(Session(), (PrefMap{{"gold", 1}}));
}

TEST_F(StoreTest, ASaveFolderServesOneGameAtATime) {
  // The folder is taken and released at once. Its parent does not exist at first, so it has to be
  // created too.
  const auto open = [&] { SaveFolder(folder.path() / "new/velmorra"); };
  {
    const SaveFolder first(folder.path() / "new/velmorra");
    EXPECT_THAT(open, ThrowsMessage<StartupError>(HasSubstr("already running")));
  }
  EXPECT_NO_THROW(open());
}

}  // namespace
}  // namespace velmorra
