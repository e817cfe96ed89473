// What all models are made with: the paints, the scale they are drawn in, and the way from a mesh onto
// the board. Only the files of this folder use it.
#pragma once

#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "framework/Namespaces.h"

namespace game::workshop {

using Brush = const MeshBuilder&;

inline constexpr Paint kSide = Paint::Main(), kSideLight = Paint::Main(1.2f), kSideDark = Paint::Main(0.7f);
inline constexpr Paint kTrim = Paint::Trim();

inline constexpr Color kInk = Color::Hex(0x1E1B2E);
inline constexpr Color kSkin = Color::Hex(0xFFCFA3);
inline constexpr Color kSteel = Color::Hex(0xD5DEEA);
inline constexpr Color kIron = Color::Hex(0x4A4F66);
inline constexpr Color kGold = Color::Hex(0xFFC72E);
inline constexpr Color kWood = Color::Hex(0xB9793F);
inline constexpr Color kBark = Color::Hex(0x7A4A2B);
inline constexpr Color kStone = Color::Hex(0xE2DED8);
inline constexpr Color kBasalt = Color::Hex(0x66607A);
inline constexpr Color kIvory = Color::Hex(0xFFF4DC);
inline constexpr Color kLeaf = Color::Hex(0x55BE45);
inline constexpr Color kPine = Color::Hex(0x279A55);
inline constexpr Paint kFire = Paint::Glow(Color::Hex(0xFF7A1F)), kLamp = Paint::Glow(Color::Hex(0xFFE36B));

// Models are measured in hundredths of a cell, with +y up and their front to +z.
inline constexpr float kMeasure = 0.01f;
inline MeshBuilder NewModel() { return MeshBuilder().Scaled(kMeasure).Bottomless(); }

// How far the land lies below the tiles' tops, in that measure.
inline constexpr float kGroundDepth = 11;

// An upright rectangle about the brush's origin, seen from the front: an eye, a window, a slit.
inline void Patch(Brush at, const Paint& paint, Vec2 size) { at.With(paint).Turned(90, 0, 0).Quad(size); }
// An upright figure seen from both sides, for a fraction of what it costs with a thickness.
void Sheet(Brush at, const Paint& paint, const MeshBuilder::Outline& outline);
void Flame(Brush at, float size);
// A pole with a swallow-tailed flag.
void Flag(Brush at, float height, const Paint& cloth = kSide);
void Conifer(Brush at, const Paint& needles);                 // 60 tall
void Broadleaf(Brush at, const Paint& leaves, int seed = 0);  // 55 tall
void Toadstool(Brush at, const Paint& cap);                   // 34 tall
void Coins(Brush at, int count);

// A child in which a model's up is the board's, and its front the parent's +y.
Node& AddUpright(Node& parent, std::string name);
// A soft shadow at the height of the tiles' tops; the radius is in cells.
void AddShadow(Node& parent, float radius);

}  // namespace game::workshop
