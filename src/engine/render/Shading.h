// The plain values from which a vertex gets its colour: the light of a scene and the surface that a
// material describes.
#pragma once

#include "engine/math/Color.h"

namespace engine {

// One warm sun, and a fill that runs from the sky's colour on what faces up to the ground's below.
// The defaults show a face that looks up in about its own colour.
struct Lighting {
  Vec3 up = kUp;
  Vec3 towardsSun{-0.45f, 0.72f, -0.52f};  // of any length
  Color sun{0.55f, 0.48f, 0.35f};
  Color sky{0.62f, 0.67f, 0.76f};
  Color ground{0.56f, 0.55f, 0.62f};

  // The same light for a world that is turned, such as one whose up is -z.
  Lighting Turned(const Quat& rotation) const {
    return {rotation * up, rotation * towardsSun, sun, sky, ground};
  }
};

enum class Blend {
  Opaque,    // ignores alpha
  Blended,   // lets what is behind show through
  Additive,  // only brightens
};

struct Surface {
  Color color = kWhite;  // of Paint::Main; its alpha fades the whole mesh
  Color trim = kWhite;   // of Paint::Trim
  Color emission = kBlack;
  Blend blend = Blend::Opaque;
  bool isLit = true;
  // What is not opaque is drawn by rising order. Within one order meshes come first, grouped by mesh,
  // then sprites, texts, lines and particles from back to front.
  int order = 0;
};

}  // namespace engine
