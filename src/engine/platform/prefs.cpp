/*
 * Answers reads from a map loaded at construction, and records changes by key for the backend. Set
 * and the deletes update both maps together. Commit sends the batch and clears it only on success,
 * so after a failure newer writes merge into the waiting ones.
 */
#include "engine/platform/prefs.h"

#include "engine/base/log.h"
#include "engine/base/time.h"
#include "engine/engine.h"

namespace velmorra {
namespace {

constexpr double kRetrySeconds = 1;

}  // namespace

Prefs::Prefs(StoreBackend& backend) : backend_(backend), values_(backend.Load()) {}

Prefs& Prefs::Get() { return Engine::Get().prefs(); }

int Prefs::GetInt(std::string_view key, int fallback) const {
  const auto entry = values_.find(key);
  const int64_t* value = entry == values_.end() ? nullptr : std::get_if<int64_t>(&entry->second);
  // A number beyond the range of int, such as 5,000,000,000, gives the fallback.
  return value && *value == static_cast<int>(*value) ? static_cast<int>(*value) : fallback;
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) const {
  const auto entry = values_.find(key);
  const std::string* value = entry == values_.end() ? nullptr : std::get_if<std::string>(&entry->second);
  return value ? *value : std::string(fallback);
}

void Prefs::Set(std::string_view key, PrefValue value) {
  const auto [entry, added] = values_.try_emplace(std::string(key));
  // A new entry starts as the number 0, so without the test of added a first write of 0 would be
  // lost.
  if (!added && entry->second == value) return;
  entry->second = value;
  changes_[entry->first] = std::move(value);
}

void Prefs::DeleteKey(std::string_view key) {
  const std::string name(key);
  if (values_.erase(name) > 0) changes_[name] = std::nullopt;
}

void Prefs::DeleteAll() {
  for (const auto& [key, value] : values_) changes_[key] = std::nullopt;
  values_.clear();
}

void Prefs::Commit(bool force) {
  // Save alone is enough for a commit: with no changes it still makes the earlier ones durable.
  if (changes_.empty() && !durable_) return;
  if (!force && retry_at_ && Time::Real() < *retry_at_) return;
  if (const std::optional<std::string> failure = backend_.Commit(changes_, durable_)) {
    if (!retry_at_) Log::Error("The game could not be saved, and will try again: " + *failure);
    retry_at_ = Time::Real() + kRetrySeconds;
    return;
  }
  changes_.clear();
  durable_ = false;
  retry_at_.reset();
}

}  // namespace velmorra
