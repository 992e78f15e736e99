/*
 * Parses JSON or CBOR into a document and lets a describer read it through `JsonReader`. The
 * reader keeps a path of steps from the root to the value in hand: `EnterMember` and
 * `EnterElement` push a step, `Leave` pops it, and the other reading methods work on the last one.
 * `Fail` spells out the same path in its message. When unknown members are rejected, a step also
 * records which keys were taken from it, and `EndRecord` compares them with the keys present.
 */
#include "engine/data/json_reader.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace velmorra {
namespace {

/// Builds a document, but gives up on nesting deep enough to overflow the stack of whatever walks it.
class ShallowBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
 public:
  using json_sax_dom_parser::json_sax_dom_parser;

  // Counts the level before building it, so 100 levels pass and the 101st returns false, which
  // stops the parser.
  bool start_object(size_t size) { return ++depth_ <= kDeepest && json_sax_dom_parser::start_object(size); }
  bool start_array(size_t size) { return ++depth_ <= kDeepest && json_sax_dom_parser::start_array(size); }
  bool end_object() { return --depth_ >= 0 && json_sax_dom_parser::end_object(); }
  bool end_array() { return --depth_ >= 0 && json_sax_dom_parser::end_array(); }

 private:
  static constexpr int kDeepest = 100;
  int depth_ = 0;
};

Json Parse(std::string_view input, Json::input_format_t format, std::string_view source) {
  Json json;
  ShallowBuilder builder(json);
  try {
    // Syntax errors arrive as exceptions, so a plain false means that the builder gave up on the
    // depth.
    if (Json::sax_parse(input, &builder, format, /*strict=*/true, /*ignore_comments=*/true)) return json;
  } catch (const Json::exception& error) {
    const std::string_view message = error.what();
    // The library's messages begin with a tag such as "[json.exception.parse_error.101] ", which
    // is cut off here.
    throw ContentError(fmt::format("{}: {}", source, message.substr(message.find("] ") + 2)));
  }
  throw ContentError(fmt::format("{}: is nested too deeply", source));
}

// CBOR strings of open length nest by recursion, out of the builder's sight. We never write them.
bool MayNestStringsDeeply(std::span<const uint8_t> bytes) {
  constexpr uint8_t kOpenBytes = 0x5f, kOpenText = 0x7f;
  constexpr long kHarmless = 4000;
  // Counts these byte values wherever they occur, inside texts and numbers too, so the result is
  // an upper bound on the nesting and not its depth.
  return std::ranges::count(bytes, kOpenBytes) > kHarmless ||
         std::ranges::count(bytes, kOpenText) > kHarmless;
}

}  // namespace

Json ParseJson(std::string_view text, std::string_view source) {
  return Parse(text, Json::input_format_t::json, source);
}

void ReadJson(std::string_view text, std::string_view source, UnknownMembers unknown,
              const Describer& describe) {
  const Json json = ParseJson(text, source);
  JsonReader reader(json, std::string(source), unknown);
  describe(reader);
}

void ReadBytes(std::span<const uint8_t> bytes, std::string_view source, const Describer& describe) {
  if (MayNestStringsDeeply(bytes)) throw ContentError(fmt::format("{}: is nested too deeply", source));
  const std::string_view input(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  const Json json = Parse(input, Json::input_format_t::cbor, source);
  JsonReader reader(json, std::string(source), UnknownMembers::Ignore);
  describe(reader);
}

JsonReader::JsonReader(const Json& json, std::string source, UnknownMembers unknown, Node* owner)
    : path_{{&json}}, source_(std::move(source)), unknown_(unknown), owner_(owner) {}

void JsonReader::Fail(std::string_view problem) const {
  std::string field;
  // The root has no name and is skipped. Member `goals`, element 2 and member `count` come out as
  // `goals[2].count`.
  for (const Step& step : std::span(path_).subspan(1)) {
    field += step.member ? (field.empty() ? "" : ".") + *step.member : fmt::format("[{}]", step.index);
  }
  throw ContentError(fmt::format("{}: {}{}{}", source_, field, field.empty() ? "" : ": ", problem));
}

Fields::Kind JsonReader::Peek() const {
  const Json& json = Here();
  if (json.is_boolean()) return Kind::Bool;
  if (json.is_number()) return Kind::Number;
  if (json.is_string()) return Kind::Text;
  if (json.is_array()) return Kind::List;
  return json.is_object() ? Kind::Object : Kind::Null;
}

void JsonReader::Value(bool& value) {
  if (!Here().is_boolean()) Fail("must be true or false");
  value = Here().get<bool>();
}

void JsonReader::Value(int64_t& value) {
  const Json& json = Here();
  // A number written as 2.0 is parsed as floating point and is refused here.
  if (!json.is_number_integer()) Fail("must be a whole number");
  // Larger values are held as unsigned and would turn negative in the conversion below.
  if (json.is_number_unsigned() && json.get<uint64_t>() > INT64_MAX) Fail("is out of range");
  value = json.get<int64_t>();
}

void JsonReader::Value(double& value) {
  if (!Here().is_number()) Fail("must be a number");
  value = Here().get<double>();
}

void JsonReader::Value(std::string& value) {
  if (Here().is_null()) return value.clear();
  if (!Here().is_string()) Fail("must be a text");
  value = Here().get_ref<const std::string&>();
}

std::vector<std::string> JsonReader::BeginMap() {
  std::vector<std::string> names;
  if (Here().is_null()) return names;
  BeginRecord();
  for (const auto& [name, value] : Here().get_ref<const Json::object_t&>()) names.push_back(name);
  return names;
}

void JsonReader::BeginRecord() {
  if (!Here().is_object()) Fail("must be an object");
}

// Must run before the `Leave` that closes the record, because the taken keys are stored in its
// step.
void JsonReader::EndRecord() {
  if (unknown_ == UnknownMembers::Ignore) return;
  const auto& taken = path_.back().taken;
  for (const auto& [name, value] : Here().get_ref<const Json::object_t&>()) {
    // Comparing addresses is enough, since `taken` points at the document's own keys.
    if (std::ranges::find(taken, &name) == taken.end()) Fail(fmt::format("unknown field \"{}\"", name));
  }
}

size_t JsonReader::BeginList(size_t /*size*/) {
  if (!Here().is_array() && !Here().is_null()) Fail("must be a list");
  // Null has size 0 in this library, so it passes as a list without elements.
  return Here().size();
}

bool JsonReader::EnterMember(std::string_view name) {
  if (!Here().is_object()) return false;
  for (const auto& [key, value] : Here().get_ref<const Json::object_t&>()) {
    if (key != name) continue;
    // Recorded before the push, after which `back()` is the member and no longer the object that
    // holds it.
    if (unknown_ == UnknownMembers::Reject) path_.back().taken.push_back(&key);
    path_.push_back({&value, &key});
    return true;
  }
  return false;
}

void JsonReader::EnterElement(size_t index) { path_.push_back({&Here()[index], nullptr, index}); }

}  // namespace velmorra
