/*
 * Works out a template's JSON into a plain tree. Expand handles one node: it fills in the `with`
 * values, merges in `use` templates until none is left, and passes the children to AppendExpanded,
 * which makes the repeated copies and calls Expand on them. A node's own members win over those of
 * the template it uses.
 */
#include "engine/scene/template_expansion.h"

#include <nlohmann/json.hpp>

#include "engine/data/resources.h"

namespace velmorra {
namespace {

constexpr int kDeepestUse = 64;

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path is the name.
std::string LastName(std::string_view path) { return std::string(path.substr(path.rfind('/') + 1)); }

Json Take(Json& object, const char* member) {
  Json value = object.value(member, Json());
  object.erase(member);
  return value;
}

/// A text that is just "$name" becomes the value, of whatever type; inside a longer text it is spelt out.
Json SubstitutedText(const std::string& text, const Json& values) {
  std::string result;
  for (size_t i = 0; i < text.size();) {
    size_t end = i + 1;
    while (text[i] == '$' && end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    const auto value = text[i] == '$' ? values.find(text.substr(i + 1, end - i - 1)) : values.end();
    // A name without a value stays as written, so `$i` gets through a `with` pass and
    // AppendExpanded can fill it in later.
    if (value == values.end()) {
      result.append(text, i, end - i);
    } else if (end - i == text.size()) {
      return *value;
    } else {
      result += value->is_string() ? value->get<std::string>() : value->dump();
    }
    i = end;
  }
  return result;
}

void Substitute(Json& json, const Json& values) {
  if (json.is_string()) {
    const auto& text = json.get_ref<const std::string&>();
    if (text.find('$') != text.npos) json = SubstitutedText(text, values);
  } else if (json.contains("repeat") && values.contains("i")) {
    // An inner repeat counts for itself.
    Json outer = values;
    // Without "i" the call below cannot come back to this branch; it goes on into the node's
    // parts.
    outer.erase("i");
    outer.erase("n");
    Substitute(json, outer);
  } else if (json.is_structured()) {
    for (Json& part : json) Substitute(part, values);
  }
}

void Merge(Json& base, const Json& over);

void MergeChildren(Json& base, const Json& over) {
  for (const Json& child : over) {
    const auto same = std::find_if(base.begin(), base.end(), [&](const Json& other) {
      return child.contains("name") && other.contains("name") && other["name"] == child["name"];
    });
    // Base children [A, B] under [B, C] give A, the merged B, then C.
    if (same == base.end()) {
      base.push_back(child);
    } else {
      Merge(*same, child);
    }
  }
}

// Nulls are kept until the end, since what they remove may come from a `use` further down.
void Merge(Json& base, const Json& over) {
  for (const auto& [name, value] : over.items()) {
    Json& member = base[name];
    if (name == "children" && member.is_array() && value.is_array()) {
      MergeChildren(member, value);
    } else if (member.is_object() && value.is_object()) {
      Merge(member, value);
    } else {
      member = value;
    }
  }
}

void DropNulls(Json& json) {
  // Arrays are left alone, so a null inside one keeps its place.
  if (!json.is_object()) return;
  for (auto member = json.begin(); member != json.end();) {
    DropNulls(*member);
    member = member->is_null() ? json.erase(member) : std::next(member);
  }
}

void ResolveUse(Json& node) {
  const auto path = Take(node, "use").get<std::string>();
  Json base = Resources::Cached<Json>(path, [&] { return ParseJson(Resources::Require(path), path); });
  if (!base.contains("name")) base["name"] = LastName(path);
  const Json given = Take(node, "with");
  // Given values replace the template's defaults key by key. The result stays in base, so a
  // further `use` receives it too.
  if (!given.is_null()) base["with"].update(given);
  if (base.contains("with")) Substitute(base, Json(base["with"]));
  Merge(base, node);
  node = std::move(base);
}

void Expand(Json& node, int depth);

void AppendExpanded(Json& children, Json child, int depth) {
  // Taken off before Substitute, which would otherwise see an inner repeat and leave this child's
  // `$i` alone.
  const Json repeat = Take(child, "repeat");
  const Json step = Take(child, "step");
  for (int i = 0; i < (repeat.is_null() ? 1 : repeat.get<int>()); ++i) {
    Json copy = child;
    if (!repeat.is_null()) Substitute(copy, {{"i", i}, {"n", i + 1}});
    Expand(copy, depth);
    // Added after Expand, since `pos` may come from a `use`. With pos [5, 2], step [10] and repeat
    // 3, x becomes 5, 15 and 25.
    for (size_t axis = 0; axis < step.size(); ++axis) {
      if (!copy.contains("pos")) copy["pos"] = {0, 0};
      Json& coordinate = copy["pos"][axis];
      coordinate = (coordinate.is_null() ? 0 : coordinate.get<double>()) + i * step[axis].get<double>();
    }
    children.push_back(std::move(copy));
  }
}

void Expand(Json& node, int depth) {
  if (node.contains("with")) Substitute(node, Json(node["with"]));
  while (node.contains("use")) {
    // depth is a copy handed down to the children, so it counts uses along one branch; siblings do
    // not add up.
    if (++depth > kDeepestUse) throw ContentError(node["use"].dump() + " uses itself");
    ResolveUse(node);
  }
  node.erase("with");
  // A name of just `$n` has become a number by now, and 2 turns back into "2".
  if (node.contains("name") && node["name"].is_number()) node["name"] = node["name"].dump();
  Json written = Take(node, "children");
  DropNulls(node);
  Json children = Json::array();
  for (Json& child : written) AppendExpanded(children, std::move(child), depth);
  node["children"] = std::move(children);
}

}  // namespace

Json ExpandTemplate(std::string_view text, std::string_view path) {
  Json root = ParseJson(text, path);
  try {
    if (!root.contains("name")) root["name"] = LastName(path);
    Expand(root, 0);
  } catch (const std::exception& error) {
    throw ContentError(std::string(path) + ": " + error.what());
  }
  return root;
}

}  // namespace velmorra
