// The numbers of the MS-NRBF format, shared by the stream's writer and reader.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "engine/save/ObjectGraph.h"

namespace engine::stream {

static_assert(std::endian::native == std::endian::little, "numbers are copied as they lie in memory");

enum class Record : std::uint8_t {
  Header = 0,
  ClassLikeEarlier = 1,
  Class = 5,
  String = 6,
  Boxed = 8,
  Reference = 9,
  Null = 10,
  End = 11,
  Library = 12,
  Array = 16,
};

enum class Category : std::uint8_t { Primitive = 0, String = 1, Object = 2, Array = 5 };
enum class Primitive : std::uint8_t { None = 0, Bool = 1, Int16 = 7, Int32 = 8, Int64 = 9, Float = 11 };

// What follows the root's id in the header: no message headers, format version 1.0.
inline constexpr std::array<std::int32_t, 3> kHeaderTail{-1, 1, 0};

// A string's length is written seven bits at a time, low bits first.
inline constexpr int kLengthBits = 7;
inline constexpr std::uint8_t kMoreLength = 1 << kLengthBits;

struct TypeCode {
  Category category;
  Primitive primitive = Primitive::None;
  bool operator==(const TypeCode&) const = default;
};

// In the order of ObjectGraph::MemberType.
inline constexpr std::array<TypeCode, 8> kTypeCodes{{
    {Category::Primitive, Primitive::Bool},
    {Category::Primitive, Primitive::Int16},
    {Category::Primitive, Primitive::Int32},
    {Category::Primitive, Primitive::Int64},
    {Category::Primitive, Primitive::Float},
    {Category::String},
    {Category::Object},
    {Category::Array},
}};

constexpr TypeCode CodeOf(ObjectGraph::MemberType type) { return kTypeCodes[static_cast<std::size_t>(type)]; }

}  // namespace engine::stream
