#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/enum.h"
#include "engine/base/math.h"

namespace velmorra {

class Node;

/// Content that cannot be used. The text names the file and the field.
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Carries a record to or from JSON. The record lists its fields once, for both directions:
///
///     struct Goal {
///       MissionKind kind{};
///       int count = 0;
///       void Describe(Fields& f) { f("kind", kind)("count", count); }
///     };
///
/// A member that the text lacks keeps its value. Any other type joins in with an overload of `Transfer`.
class Fields {
 public:
  enum class Kind { Null, Bool, Number, Text, List, Object };

  virtual ~Fields() = default;

  template <class T>
  Fields& operator()(std::string_view name, T& value) {
    if (EnterMember(name)) {
      Transfer(*this, value);
      Leave();
    }
    return *this;
  }

  virtual bool Reading() const = 0;
  /// Throws a `ContentError` that names the file and the field in hand.
  [[noreturn]] virtual void Fail(std::string_view problem) const = 0;

  // The rest is for overloads of `Transfer`.

  /// What the text holds here, while reading.
  virtual Kind Peek() const = 0;
  virtual void Value(bool& value) = 0;
  virtual void Value(int64_t& value) = 0;
  virtual void Value(double& value) = 0;
  virtual void Value(std::string& value) = 0;
  virtual void WriteNull() = 0;
  /// Starts an object; while reading, returns its members' names.
  virtual std::vector<std::string> BeginMap() = 0;
  virtual void BeginRecord() = 0;
  virtual void EndRecord() = 0;
  /// Starts a list of `size` elements; while reading, returns the size it has in the text.
  virtual size_t BeginList(size_t size) = 0;
  virtual bool EnterMember(std::string_view name) = 0;
  virtual void EnterElement(size_t index) = 0;
  virtual void Leave() = 0;
  /// The object whose component is being read from a template; null for a plain record.
  virtual Node* Owner() const { return nullptr; }
};

inline void Transfer(Fields& f, bool& value) { f.Value(value); }
inline void Transfer(Fields& f, int64_t& value) { f.Value(value); }
inline void Transfer(Fields& f, double& value) { f.Value(value); }
/// Reads null as the empty text.
inline void Transfer(Fields& f, std::string& value) { f.Value(value); }
void Transfer(Fields& f, int& value);
void Transfer(Fields& f, float& value);
/// [x, y], or one number for both.
void Transfer(Fields& f, Vec2& value);
/// [x, y, z], [x, y], or one number for x and y; a z that is not given stays.
void Transfer(Fields& f, Vec3& value);
void Transfer(Fields& f, Color& value);
/// Written by name; read by name, or by the number of a member.
void TransferEnum(Fields& f, int& value, std::span<const EnumMember> members);

template <NamedEnum E>
void Transfer(Fields& f, E& value) {
  int number = static_cast<int>(value);
  TransferEnum(f, number, MembersOf(value));
  value = static_cast<E>(number);
}

template <class T>
requires requires(T& record, Fields& f) { record.Describe(f); }
void Transfer(Fields& f, T& record) {
  f.BeginRecord();
  record.Describe(f);
  f.EndRecord();
}

/// Reads null as the empty list.
template <class T>
void Transfer(Fields& f, std::vector<T>& list) {
  const size_t size = f.BeginList(list.size());
  if (f.Reading()) list = std::vector<T>(size);
  for (size_t i = 0; i < size; ++i) {
    f.EnterElement(i);
    if constexpr (std::is_same_v<T, bool>) {
      bool flag = list[i];
      Transfer(f, flag);
      list[i] = flag;
    } else {
      Transfer(f, list[i]);
    }
    f.Leave();
  }
}

template <class T, size_t N>
void Transfer(Fields& f, std::array<T, N>& list) {
  if (f.BeginList(N) != N) f.Fail("needs " + std::to_string(N) + " entries");
  for (size_t i = 0; i < N; ++i) {
    f.EnterElement(i);
    Transfer(f, list[i]);
    f.Leave();
  }
}

template <class T>
void Transfer(Fields& f, std::optional<T>& value) {
  if (f.Reading()) {
    if (f.Peek() == Fields::Kind::Null) return value.reset();
    if (!value) value.emplace();
  } else if (!value) {
    return f.WriteNull();
  }
  Transfer(f, *value);
}

/// Keys are texts or the names of an enumeration.
template <class Key, class T, class Less>
void Transfer(Fields& f, std::map<Key, T, Less>& map) {
  if (f.Reading()) map.clear();
  for (const std::string& name : f.BeginMap()) {
    if constexpr (NamedEnum<Key>) {
      const std::optional<Key> key = ParseEnum<Key>(name);
      if (!key) f.Fail("unknown name \"" + name + "\"");
      map[*key];
    } else {
      map[name];
    }
  }
  for (auto& [key, value] : map) {
    if constexpr (NamedEnum<Key>) {
      f(NameOf(key), value);
    } else {
      f(key, value);
    }
  }
}

}  // namespace velmorra
