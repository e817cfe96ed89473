/*
 * Keeps the message formatting out of the header's At template.
 */
#include "engine/base/Errors.h"

#include <fmt/format.h>

namespace engine {

void ThrowIndexOutOfRange(long long index, std::size_t size) {
  throw OutOfRangeError(fmt::format("index {} is outside a list of {}", index, size));
}

}  // namespace engine
