/*
 * Builds a clip track by track; the calls return the clip itself, so they chain.
 */
#include "engine/animation/Clip.h"

namespace engine {

Clip::Clip(float seconds, bool isLooping) : seconds_(seconds), isLooping_(isLooping) {
  // Written as a negation so that NaN is refused too; playback divides by this length.
  if (!(seconds > 0)) throw OutOfRangeError("a clip needs a length");
}

Clip& Clip::Move(std::string path, Channel offset) {
  tracks_.push_back({std::move(path), Property::Offset, std::move(offset)});
  return *this;
}

Clip& Clip::Turn(std::string path, Channel degrees) {
  tracks_.push_back({std::move(path), Property::Angles, std::move(degrees)});
  return *this;
}

Clip& Clip::Scale(std::string path, Channel factor) {
  tracks_.push_back({std::move(path), Property::Scale, std::move(factor)});
  return *this;
}

}  // namespace engine
