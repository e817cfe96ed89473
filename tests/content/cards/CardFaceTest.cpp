#include "content/cards/CardFace.h"

namespace game {
namespace {

// A card that no deal hands out with its fraction still looks like the cards it is numbered among.
TEST(CardFaces, WearTheColoursOfTheFractionTheirKindIsNumberedIn) {
  using enum TypeCard;
  const struct {
    TypeCard card;
    TypeFraction deck, kin;
  } cases[] = {{Elf_Build_Mycelium, TypeFraction::Elf, TypeFraction::Elf},
               {Elf_Better_PoisonVial, TypeFraction::Dop, TypeFraction::Elf},
               {Orc_Better_Vampirism, TypeFraction::Dop, TypeFraction::Orc},
               {Greed_Better_Mortage, TypeFraction::Greed, TypeFraction::Greed},
               {Additional_Expand, TypeFraction::Dop, TypeFraction::Dop}};
  for (const auto& [card, deck, kin] : cases) EXPECT_EQ(KinOf(card, deck), kin) << NameOf(card);
}

}  // namespace
}  // namespace game
