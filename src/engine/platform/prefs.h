#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace velmorra {

using PrefValue = std::variant<int64_t, std::string>;
using PrefMap = std::map<std::string, PrefValue, std::less<>>;

/// Where the settings store lasts between runs.
class StoreBackend {
 public:
  /// By key; no value deletes the key.
  using Changes = std::map<std::string, std::optional<PrefValue>, std::less<>>;

  virtual ~StoreBackend() = default;
  virtual PrefMap Load() = 0;
  /// Writes all of the changes or none, and returns the reason when it fails. A durable commit, and all
  /// before it, survive a loss of power.
  virtual std::optional<std::string> Commit(const Changes& changes, bool durable) = 0;
};

/// The plain key-value settings store. All that one frame writes is committed together when the frame ends.
class Prefs {
 public:
  explicit Prefs(StoreBackend& backend);

  /// The running engine's.
  static Prefs& Get();

  bool HasKey(std::string_view key) const { return values_.contains(key); }
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int value) { Set(key, int64_t{value}); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();
  /// Makes this frame's commit durable.
  void Save() { durable_ = true; }

  /// For the engine. A commit that fails is logged once and tried again a little later; `force` tries now.
  void Commit(bool force = false);

 private:
  void Set(std::string_view key, PrefValue value);

  StoreBackend& backend_;
  PrefMap values_;
  StoreBackend::Changes changes_;
  bool durable_ = false;
  /// Set while commits fail.
  std::optional<double> retry_at_;
};

}  // namespace velmorra
