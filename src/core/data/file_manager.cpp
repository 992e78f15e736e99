/*
 * Reads, writes and manages plain files by way of C streams and `std::filesystem`. Each path first
 * passes through `PathOf`, and failed stream calls are turned into the exception type that the
 * file system functions throw. Writing goes through a draft beside the target, which takes the
 * target's name only once it is complete on disk.
 */
#include "core/data/file_manager.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace velmorra {
namespace {

namespace fs = std::filesystem;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// On POSIX systems a backslash is an ordinary character in a file name, so without this "a\b"
// would name one file instead of `b` in the folder `a`.
fs::path PathOf(std::string_view path) {
  std::string slashed(path);
  std::ranges::replace(slashed, '\\', '/');
  return slashed;
}

// Takes the cause from `errno`, so it must be called before anything else can overwrite that.
[[noreturn]] void ThrowLastError(const std::string& action, const fs::path& path) {
  throw fs::filesystem_error(action, path, std::error_code(errno, std::generic_category()));
}

File Open(const fs::path& path, const char* mode) {
  File file(std::fopen(path.c_str(), mode), std::fclose);
  if (!file) ThrowLastError("cannot open", path);
  return file;
}

void WriteToDisk(const fs::path& path, std::span<const uint8_t> bytes) {
  const File file = Open(path, "wb");
  // The bytes are written as one item, so the result is 1 only if all of them went out. An empty
  // span is let through first, since `fwrite` returns 0 for it.
  const bool whole = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
  // `fflush` hands the stream's buffer to the system and `fsync` then waits for the disk. Both
  // must precede the rename, or a crash could leave the final name on incomplete contents.
  if (!whole || std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
    ThrowLastError("cannot write", path);
  }
}

}  // namespace

bool JFileMgr::File_Exist(std::string_view path) {
  std::error_code unreachable;
  return fs::is_regular_file(PathOf(path), unreachable);
}

void JFileMgr::File_Create(std::string_view path, std::span<const uint8_t> bytes) {
  const fs::path target = PathOf(path);
  const fs::path draft = target.string() + ".part";
  try {
    WriteToDisk(draft, bytes);
    // The draft lies in the target's folder, hence on the same file system, where a rename
    // replaces the old file in one step.
    fs::rename(draft, target);
  } catch (const fs::filesystem_error&) {
    // An error in the clean-up is dropped so that the first failure is the one that reaches the
    // caller.
    std::error_code never_made;
    fs::remove(draft, never_made);
    throw;
  }
}

void JFileMgr::File_Create_String(std::string_view path, std::string_view text) {
  File_Create(path, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

std::string JFileMgr::File_Read_String(std::string_view path) {
  const File file = Open(PathOf(path), "rb");
  std::string text;
  char block[16'384];
  while (const size_t count = std::fread(block, 1, sizeof block, file.get())) text.append(block, count);
  // `fread` returns 0 both at the end and on an error; only `ferror` tells them apart.
  if (std::ferror(file.get())) ThrowLastError("cannot read", PathOf(path));
  return text;
}

// A file that does not exist is no error here; `fs::remove` just returns false.
void JFileMgr::File_Delete(std::string_view path) { fs::remove(PathOf(path)); }

void JFileMgr::File_Move(std::string_view from, std::string_view to) { fs::rename(PathOf(from), PathOf(to)); }

bool JFileMgr::Directory_Exist(std::string_view path) {
  std::error_code unreachable;
  return fs::is_directory(PathOf(path), unreachable);
}

void JFileMgr::Directory_Create(std::string_view path) { fs::create_directories(PathOf(path)); }

}  // namespace velmorra
