/*
 * Declares the parser for JSON text and a `Fields` that reads by walking the parsed document. The
 * reader holds pointers into that document instead of a copy. The document must therefore outlive
 * the reader and stay unchanged while it is in use.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/data/json.h"

namespace velmorra {

using Json = nlohmann::ordered_json;

/// Throws `ContentError`, naming `source`.
Json ParseJson(std::string_view text, std::string_view source);

/// Reads fields from parsed JSON. For the engine's own use; everyone else calls `FromJson`.
class JsonReader final : public Fields {
 public:
  JsonReader(const Json& json, std::string source, UnknownMembers unknown, Node* owner = nullptr);

  bool Reading() const override { return true; }
  [[noreturn]] void Fail(std::string_view problem) const override;
  Kind Peek() const override;
  void Value(bool& value) override;
  void Value(int64_t& value) override;
  void Value(double& value) override;
  void Value(std::string& value) override;
  void WriteNull() override {}
  std::vector<std::string> BeginMap() override;
  void BeginRecord() override;
  void EndRecord() override;
  size_t BeginList(size_t size) override;
  bool EnterMember(std::string_view name) override;
  void EnterElement(size_t index) override;
  void Leave() override { path_.pop_back(); }
  Node* Owner() const override { return owner_; }

 private:
  struct Step {
    const Json* json;
    /// Null for an element of a list.
    const std::string* member = nullptr;
    size_t index = 0;
    // Keys of this object that a field has entered; filled only when unknown members are rejected.
    std::vector<const std::string*> taken;
  };

  // Relies on a path that is never empty: the constructor puts the root there, and each `Leave`
  // must match one successful enter.
  const Json& Here() const { return *path_.back().json; }

  std::vector<Step> path_;
  std::string source_;
  UnknownMembers unknown_;
  Node* owner_;
};

}  // namespace velmorra
