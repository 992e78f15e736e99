/*
 * Moves stages, the world and the weight tables between typed records and JSON files. A stage to
 * be played goes from `LoadStage` through `ReadStage` and `ReadStageFile` to `Playable`, which
 * logs and drops what cannot be used; an editor stops at `ReadStage` and gets the status and error
 * instead. The other records are read from the shipped resources alone. All savers meet in
 * `SaveForDevelopment`, which turns file system exceptions into a returned text.
 */
#include "core/data/data_manager.h"

#include <filesystem>

#include "engine/engine.h"
#include "engine/platform/host.h"

namespace velmorra {
namespace {

namespace fs = std::filesystem;
using Status = StageReading::Status;

constexpr std::string_view kWorld = "World/WorldData";
constexpr std::string_view kMystery = "Item/MysteryData";
constexpr std::string_view kTree = "Item/S_TreeData";
/// The set whose stages are played in place of the shipped ones.
constexpr int kPlayedSet = 0;

std::string ShippedPath(std::string_view name) { return fmt::format("Data/Stage/{}", name); }

// Set 0 gives the folder "A" and set 25 gives "Z". The set is not checked here;
// `SaveForDevelopment` does that before it calls this. A name may hold a slash, as
// "World/WorldData" does, and then adds a subfolder.
std::string DevelopmentPath(std::string_view name, int set) {
  return fmt::format("{}/Assets/Data/Stage/{:c}/{}.txt", Engine::Get().host().PlayerFolder(),
                     static_cast<char>('A' + set), name);
}

// A path that cannot be examined counts as absent, because the overload with an error code returns
// false instead of throwing.
bool Exists(const std::string& file) {
  std::error_code unreachable;
  return fs::exists(file, unreachable);
}

StageReading MissingStage(const std::string& file) {
  return {.status = Status::Missing, .file = file, .error = file + ": there is no such stage"};
}

// The status starts as `Unreadable` and becomes `Read` only after parsing and the damage check, so
// every caught error leaves it right, with no stage set.
StageReading ReadStageFile(const std::string& file) {
  if (!Exists(file)) return MissingStage(file);
  StageReading reading{.status = Status::Unreadable, .file = file};
  try {
    Stage stage = FromJson<Stage>(JFileMgr::File_Read_String(file), file);
    // Thrown so that damage in well-formed JSON takes the same way out as JSON that does not
    // parse.
    if (const auto damage = stage.FindDamage()) throw ContentError(file + ": " + *damage);
    reading.stage = std::move(stage);
    reading.status = Status::Read;
  } catch (const ContentError& error) {
    reading.error = error.what();
  } catch (const fs::filesystem_error& error) {
    reading.error = file + ": " + error.code().message();
  }
  return reading;
}

// Separates two degrees of failure: a reading without a stage logs its own error, while a stage
// that was read but has a problem is logged and dropped here. Either way the caller gets nothing
// and the log one entry.
std::optional<Stage> Playable(StageReading reading) {
  if (!reading.stage) {
    Debug::LogError(reading.error);
  } else if (const auto problem = reading.stage->FindProblem()) {
    Debug::LogError("{}: {}", reading.file, *problem);
    reading.stage.reset();
  }
  return std::move(reading.stage);
}

// A missing resource gives nothing without a log entry; only malformed content is logged.
template <class T>
std::optional<T> LoadShipped(std::string_view name) {
  try {
    return DataManager::LoadFromResource<T>(ShippedPath(name));
  } catch (const ContentError& error) {
    Debug::LogException(error);
    return std::nullopt;
  }
}

template <class T>
SaveError SaveForDevelopment(std::string_view name, const T& record, int set) {
  if (set < 0 || set >= DataManager::kSetCount) return fmt::format("there is no set {}", set);
  const fs::path file = DevelopmentPath(name, set);
  try {
    // Comes first because opening a file for writing does not create its folders.
    JFileMgr::Directory_Create(file.parent_path().string());
    DataManager::SaveToFile(file.string(), record);
  } catch (const fs::filesystem_error& error) {
    return fmt::format("{}: {}", file.string(), error.code().message());
  }
  return std::nullopt;
}

}  // namespace

// The set is ignored: play always looks in set A, then at the shipped stage.
std::optional<Stage> DataManager::LoadStage(int stage, int /*set*/) {
  return Playable(ReadStage(stage, kPlayedSet));
}

std::optional<Stage> DataManager::LoadStageFile(const std::string& file) {
  return Playable(ReadStageFile(file));
}

StageReading DataManager::ReadStage(int stage, int set) {
  // An edited file that exists is final: if it is malformed, its error is returned and the shipped
  // stage does not stand in for it.
  if (const std::string edited = StagePath(stage, set); Exists(edited)) return ReadStageFile(edited);
  const std::string shipped = ShippedPath(std::to_string(stage));
  const std::optional<std::string> file = Resources::Locate(shipped);
  return file ? ReadStageFile(*file) : MissingStage(shipped);
}

SaveError DataManager::SaveStage(int stage, const Stage& csd, int set) {
  return SaveForDevelopment(std::to_string(stage), csd, set);
}

std::string DataManager::StagePath(int stage, int set) { return DevelopmentPath(std::to_string(stage), set); }

std::optional<WorldData> DataManager::LoadWorld(int /*set*/) { return LoadShipped<WorldData>(kWorld); }

std::optional<MysteryData> DataManager::LoadMysteryData(int /*set*/) {
  return LoadShipped<MysteryData>(kMystery);
}

std::optional<S_TreeData> DataManager::LoadSTreeData(int /*set*/) {
  try {
    return LoadFromResource<S_TreeData>(ShippedPath(kTree));
  } catch (const ContentError& error) {
    Debug::LogWarning(error.what());
    Debug::LogError("S_TreeData.txt 파일이 존재하지 않습니다.");
    return std::nullopt;
  }
}

SaveError DataManager::SaveGame(const WorldData& cgd, int set) {
  return SaveForDevelopment(kWorld, cgd, set);
}

SaveError DataManager::SaveGame_Mission(int stage, MissionType type) {
  std::optional<WorldData> world = LoadWorld();
  // The save below writes the whole table, so going on without the loaded one would lose the
  // entries of all other stages.
  if (!world) return ShippedPath(kWorld) + ": cannot be read";
  world->m_DicMissionType[std::to_string(stage)] = type;
  return SaveGame(*world, kPlayedSet);
}

SaveError DataManager::SaveMysteryData(const MysteryData& info, int set) {
  return SaveForDevelopment(kMystery, info, set);
}

SaveError DataManager::SaveSTreeData(const S_TreeData& info, int set) {
  return SaveForDevelopment(kTree, info, set);
}

}  // namespace velmorra
