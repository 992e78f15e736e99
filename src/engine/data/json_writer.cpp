/*
 * Builds a JSON document in memory from a describer, then turns it into text or CBOR. The writer
 * keeps a path of pointers to the values being filled. Entering a member or element creates it if
 * needed, and `Value` assigns to the last pointer.
 */
#include <nlohmann/json.hpp>

#include "engine/data/json_reader.h"

namespace velmorra {
namespace {

class JsonWriter final : public Fields {
 public:
  explicit JsonWriter(Json& json) : path_{&json} {}

  bool Reading() const override { return false; }
  [[noreturn]] void Fail(std::string_view problem) const override {
    throw ContentError(std::string(problem));
  }
  Kind Peek() const override { return Kind::Null; }
  void Value(bool& value) override { Here() = value; }
  void Value(int64_t& value) override { Here() = value; }
  void Value(double& value) override { Here() = value; }
  void Value(std::string& value) override { Here() = value; }
  void WriteNull() override { Here() = nullptr; }
  void BeginRecord() override { Here() = Json::object(); }
  void EndRecord() override {}
  // Indexing one past the end appends a null to fill in. That may move earlier elements, so the
  // pointer to one must be popped by `Leave` before the next is entered.
  void EnterElement(size_t index) override { path_.push_back(&Here()[index]); }
  void Leave() override { path_.pop_back(); }

  std::vector<std::string> BeginMap() override {
    BeginRecord();
    return {};
  }

  size_t BeginList(size_t size) override {
    Here() = Json::array();
    return size;
  }

  bool EnterMember(std::string_view name) override {
    path_.push_back(&Here()[std::string(name)]);
    return true;
  }

 private:
  Json& Here() { return *path_.back(); }
  std::vector<Json*> path_;
};

Json Document(const Describer& describe) {
  Json json;
  JsonWriter writer(json);
  describe(writer);
  return json;
}

}  // namespace

std::string WriteJson(const Describer& describe) {
  // Invalid UTF-8 is written as a replacement character instead of throwing.
  return Document(describe).dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

std::vector<uint8_t> WriteBytes(const Describer& describe) { return Json::to_cbor(Document(describe)); }

}  // namespace velmorra
