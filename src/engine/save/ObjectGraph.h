// The content of one binary object stream (MS-NRBF), and the two functions that turn it into bytes
// and back. Objects lie in a flat list and point at each other by position, so that no stream,
// however deep it nests, makes the code recurse. Records.h maps plain structs onto this.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Errors.h"

namespace engine {

// The bytes are not a stream, or not a stream of what was asked for.
struct StreamError : Error {
  using Error::Error;
};

// A hundred times the largest save. It bounds the memory that reading a hostile file can take.
inline constexpr std::size_t kMaxStreamBytes = 1 << 20;

struct ObjectGraph {
  // A position in `objects`.
  struct Link {
    std::size_t object;
    bool operator==(const Link&) const = default;
  };
  using Value =
      std::variant<std::monostate, bool, std::int16_t, std::int32_t, std::int64_t, float, std::string, Link>;

  // An `Any` member takes every value; a `Text` or `Array` member may also be empty.
  enum class MemberType { Bool, Int16, Int32, Int64, Float, Text, Any, Array };
  struct Member {
    std::string name;
    MemberType type;
    bool operator==(const Member&) const = default;
  };
  struct Class {
    std::string name;
    std::vector<Member> members;
    bool operator==(const Class&) const = default;
  };

  struct Object {
    std::optional<std::size_t> type;  // a position in `classes`; none for an array
    std::vector<Value> values;        // one for each member, or the array's items
  };

  std::vector<Class> classes;
  std::vector<Object> objects;
  Link root{0};
};

// Throws StreamError rather than give a stream too long to be read again.
std::string WriteObjectStream(const ObjectGraph& graph);

// Takes any bytes, and throws StreamError unless they are exactly one stream. What hangs from the
// root of the result is a tree: an object that is shared, or part of a cycle, is refused.
ObjectGraph ReadObjectStream(std::string_view bytes);

}  // namespace engine
