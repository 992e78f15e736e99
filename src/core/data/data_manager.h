#pragma once

#include "core/base/debug.h"
#include "core/data/file_manager.h"
#include "core/data/stage.h"
#include "core/data/weights.h"
#include "core/data/world_data.h"
#include "core/save/security_prefs.h"
#include "engine/data/resources.h"

namespace velmorra {

/// How the reading of a stage file went.
struct StageReading {
  enum class Status { Read, Missing, Unreadable };

  Status status = Status::Missing;
  std::optional<Stage> stage;
  /// The file that was read, or sought.
  std::string file;
  /// Names the file and the field; empty when the stage was read.
  std::string error;
};

/// Why a file was not written; nothing when it was.
using SaveError = std::optional<std::string>;

/// Reads and writes stage, world and weight files, and keeps records as JSON in the protected store.
///
/// The writers fill the development folder, "Assets/Data/Stage/" in the player's folder, which has a folder
/// for each `set` (0 is "A"). A stage saved in set A takes the shipped stage's place.
class DataManager {
 public:
  /// A to Z.
  static constexpr int kSetCount = 26;

  /// The stage that is played under a number. One that is missing, malformed or impossible logs one error.
  static std::optional<Stage> LoadStage(int stage, int set = 0);
  /// The same for any file.
  static std::optional<Stage> LoadStageFile(const std::string& file);
  /// For editing: the set's own file, or else the shipped stage. It logs nothing, and also yields a stage
  /// that cannot be played yet.
  static StageReading ReadStage(int stage, int set);
  [[nodiscard]] static SaveError SaveStage(int stage, const Stage& csd, int set);
  static std::string StagePath(int stage, int set);

  // These readers give nothing for a missing file, and log an error as well for a bad one.

  static std::optional<WorldData> LoadWorld(int set = 0);
  static std::optional<MysteryData> LoadMysteryData(int set = 0);
  static std::optional<S_TreeData> LoadSTreeData(int set = 0);
  [[nodiscard]] static SaveError SaveGame(const WorldData& cgd, int set);
  [[nodiscard]] static SaveError SaveGame_Mission(int stage, MissionType type);
  [[nodiscard]] static SaveError SaveMysteryData(const MysteryData& info, int set);
  [[nodiscard]] static SaveError SaveSTreeData(const S_TreeData& info, int set);

  template <class T>
  static std::string Serialize(const T& obj) {
    return ToJson(obj);
  }

  /// Throws `ContentError`.
  template <class T>
  static T Deserialize(std::string_view data) {
    return FromJson<T>(data, "text");
  }

  /// Nothing for a missing resource; a malformed one throws `ContentError`.
  template <class T>
  static std::optional<T> LoadFromResource(std::string_view path) {
    const std::optional<std::string> text = Resources::Read(path);
    return text ? std::optional(FromJson<T>(*text, path)) : std::nullopt;
  }

  /// Nothing for a malformed file; errors of the file system are thrown.
  template <class T>
  static std::optional<T> LoadFromFile(std::string_view path) {
    try {
      return FromJson<T>(JFileMgr::File_Read_String(path), path);
    } catch (const ContentError&) {
      return std::nullopt;
    }
  }

  /// Errors of the file system are thrown.
  template <class T>
  static void SaveToFile(std::string_view path, const T& obj) {
    JFileMgr::File_Create_String(path, Serialize(obj));
  }

  /// Nothing for a missing key, and with an error for a text that does not parse.
  template <class T>
  static std::optional<T> LoadFromPrefs(std::string_view key) {
    constexpr std::string_view kAbsent = "-1";
    const std::string text = SecurityPrefs::GetString(key, kAbsent);
    if (text == kAbsent) return std::nullopt;
    try {
      return FromJson<T>(text, key);
    } catch (const ContentError& error) {
      Debug::LogError("LoadFromPrefs : {}", error.what());
      return std::nullopt;
    }
  }

  template <class T>
  static void SaveToPrefs(std::string_view key, const T& obj) {
    SecurityPrefs::SetString(key, Serialize(obj));
  }
};

}  // namespace velmorra
