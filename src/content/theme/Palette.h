// The game's colours and text styles. A screen takes them from here and invents none of its own.
#pragma once

#include "data/Kinds.h"
#include "engine/picture/TextLayout.h"
#include "framework/Namespaces.h"

namespace game::theme {

inline constexpr Color kInk = Color::Hex(0x10152B);
inline constexpr Color kNavy = Color::Hex(0x1B2340);
inline constexpr Color kSlate = Color::Hex(0x2A3560);
inline constexpr Color kSlateLight = Color::Hex(0x3D4C85);
inline constexpr Color kMist = Color::Hex(0xB9C6F0);

// Buttons: the main action, confirming, the rest, and the way out.
inline constexpr Color kGold = Color::Hex(0xFFC53D);
inline constexpr Color kGreen = Color::Hex(0x4CC552);
inline constexpr Color kBlue = Color::Hex(0x3B8CF5);
inline constexpr Color kCoral = Color::Hex(0xF0564F);
inline constexpr Color kViolet = Color::Hex(0xA56BF2);

inline constexpr Color kPlayer = Color::Hex(0x2F80ED);
inline constexpr Color kOpponent = Color::Hex(0xEB5757);

constexpr Color ColorOf(TypeFraction fraction) {
  switch (fraction) {
    case TypeFraction::Human: return Color::Hex(0x4C8DFF);
    case TypeFraction::Elf: return Color::Hex(0x43B868);
    case TypeFraction::Orc: return Color::Hex(0xD9534F);
    case TypeFraction::Greed: return Color::Hex(0xF2B632);
    default: return Color::Hex(0x8E7CC9);
  }
}

// One line in the heavy face.
constexpr TextStyle Heading(float size, Align align = Align::Center, Color color = kWhite) {
  return {.size = size, .color = color, .align = align};
}

// Running text, which wraps.
constexpr TextStyle Body(float size = 14, Align align = Align::Center, Color color = kMist) {
  return {
      .size = size, .color = color, .align = align, .wrap = true, .weight = FontWeight::Bold, .shadow = 0};
}

// What a player typed: never read for tags.
constexpr TextStyle PlayerName(float size, Align align = Align::Left) {
  return {.size = size, .align = align, .plain = true};
}

}  // namespace game::theme
