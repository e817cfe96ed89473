/*
 * Checks that an enum's values and names can be listed, looked up and printed.
 */
#include <gmock/gmock.h>

#include "engine/base/NamedEnum.h"

namespace engine {
namespace {

// Pear becomes 121, and the negative Rotten comes last, so order of declaration differs from order
// of value. The name of not_ is "not", without the underscore.
NAMED_ENUM(Fruit, not_ = 0, Red_Apple = 120, Pear, Rotten = -3);

TEST(NamedEnum, KnowsItsEnumeratorsInTheOrderOfDeclaration) {
  EXPECT_THAT(kEnumValues<Fruit>,
              testing::ElementsAre(Fruit::not_, Fruit::Red_Apple, Fruit::Pear, Fruit::Rotten));
  EXPECT_EQ(EnumNamed<Fruit>("Pear"), Fruit::Pear);
  EXPECT_EQ(EnumNamed<Fruit>("not"), Fruit::not_);
  EXPECT_EQ(EnumNamed<Fruit>("Red"), std::nullopt);
}

TEST(NamedEnum, PrintsByNameAndAStrayValueByNumber) {
  EXPECT_EQ(fmt::format("{} {} {}", Fruit::not_, Fruit::Red_Apple, Fruit{7}), "not Red_Apple 7");
}

}  // namespace
}  // namespace engine
