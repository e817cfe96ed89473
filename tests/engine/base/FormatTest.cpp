/*
 * Pins down the texts that Format writes and the errors it throws.
 */
#include <gtest/gtest.h>

#include "engine/base/Errors.h"
#include "engine/base/Format.h"

namespace engine {
namespace {

TEST(Format, WritesTheGamesTexts) {
  // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. As a float, 2.675 lies slightly
  // below its decimal value and still has to give 2.68. A negative number that rounds to zero
  // loses its sign. The smallest 64-bit integer is included because its positive counterpart
  // doesn't fit the type.
  const std::pair<std::string, const char*> cases[] = {
      {Format("{0}h {1:00}m", 3, 7), "3h 07m"},
      {Format("{1}{0} {{x}}", "a", std::string("b")), "ba {x}"},
      {Format("{0} {1} {2}", 0.5f, 1.f, 0.1f), "0.5 1 0.1"},
      {Format("{0:F}", 3.14159f), "3.14"},
      {Format("{0:F1} K", 12), "12.0 K"},
      {Format("{0:F0} {1:F0} {2:F0}", 0.5f, 2.5f, -2.5), "1 3 -3"},
      {Format("{0:F2} {1:F1}", 2.675f, 99.95f), "2.68 100.0"},
      {Format("{0:F1}", -0.04f), "0.0"},
      {Format("{0:0 000} {1:0 000} {2:0 000}", 1234, 999, 123456), "1 234 0 999 123 456"},
      {Format("{0:#.##}|{1:#.##}|{2:#.##}|{3:#.##}", 0.f, 0.5f, 12.f, -1.256f), "|.5|12|-1.26"},
      {Format("{0:00}", std::numeric_limits<std::int64_t>::min()), "-9223372036854775808"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
}

TEST(Format, RefusesABrokenPattern) {
  EXPECT_THROW(Format("{1}", 0), OutOfRangeError);
  EXPECT_THROW(Format("{0", 0), InvalidOperationError);
  EXPECT_THROW(Format("{x}", 0), InvalidOperationError);
}

}  // namespace
}  // namespace engine
