/*
 * Builds the one face that all cards share, and dresses it anew whenever its UI_Card shows a card.
 * The layout is made once, with plain colours and empty texts as placeholders; Dress then swaps
 * the sprites and colours. Colours follow KinOf, which prefers the card's own number to its deck.
 */
#include "content/cards/CardFace.h"

#include "content/theme/Palette.h"
#include "content/theme/Skins.h"
#include "content/theme/Widgets.h"
#include "match/offer/UI_Card.h"

namespace game {

using namespace theme;

namespace {

constexpr Color kParchment = Color::Hex(0xFFF6E0);
constexpr float kTextHeight = 45, kTitleHeight = 21;
// The mark of what a card makes sits on a round badge over the frame's corner, clear of the picture.
constexpr int kBadgeSize = 26;

struct FaceParts {
  Ref<Image> frame, sky, picture, ribbon, badge, mark;
};

// A unit is tested for first; what is neither unit nor building counts as an upgrade.
const char* MarkOf(const CardTable& card) {
  if (card.isUnit) return "icons/mark_unit";
  return card.typeBuild != TypeBuild::not_ ? "icons/mark_building" : "icons/mark_upgrade";
}

// The models are the player's blue, so none of these is.
Color SkyOf(TypeFraction fraction) {
  switch (fraction) {
    case TypeFraction::Human: return Color::Hex(0xFFCF8F);
    case TypeFraction::Elf: return Color::Hex(0xA5E07C);
    case TypeFraction::Orc: return Color::Hex(0xF08F7A);
    case TypeFraction::Greed: return Color::Hex(0xFFE270);
    default: return Color::Hex(0xC1B7E1);
  }
}

void Dress(const FaceParts& parts, const CardTable& card) {
  const TypeFraction kin = KinOf(card.typeCard, card.typeFraction);
  const Color color = ColorOf(kin);
  parts.frame->sprite = PanelSkin(color, 11);
  parts.sky->color = SkyOf(kin);
  parts.ribbon->sprite = PanelSkin(Lerp(color, kInk, 0.25f), 6);
  // A corner of 13, half the badge's 26, makes the square panel round.
  parts.badge->sprite = PanelSkin(Lerp(color, kInk, 0.25f), kBadgeSize / 2);
  parts.picture->sprite = card.picture;
  parts.mark->sprite = Sprite::Load(MarkOf(card));
}

TextStyle Print() {
  TextStyle style = Body(12, Align::Center, kNavy);
  style.outline = 0;
  // Lines break only where the text itself has a break.
  style.wrap = false;
  style.lineHeight = 1.15f;
  return style;
}

void BuildFace(Node& face) {
  auto& card = face.Add<UI_Card>();
  card.RT = UiRect::Of(face).PlaceCentered(Align::Center, kCardSize);

  FaceParts parts;
  parts.frame = Panel(face, Fill(), kSlate, 11);
  // The sky's lower edge, 57 up, lies behind the ribbon, which spans 48 to 69, so no gap shows
  // between them.
  parts.sky = Plate(face, Fill({5, 5, 5, kTextHeight + 12}), kMist, 7);
  Icon(parts.sky->node(), Fill(), "effects/glow", kWhite.WithAlpha(0.9f));
  parts.picture = Icon(face, Put(Align::Top, {82, 76}, {0, -5}));

  Node& page = Plate(face, Strip(Align::Bottom, kTextHeight + 4, {4, 0, 4, 5}), kParchment, 7).node();
  card.tmpDescription = Label(page, Fill({1, 5, 1, 0}), "", Print());
  parts.ribbon = Panel(face, Strip(Align::Bottom, kTitleHeight, {0, 0, 0, kTextHeight + 3}), kNavy, 6);
  card.tmpTitle = Label(parts.ribbon->node(), Fill({4, 0, 4, 1}), "", Heading(13.5f));
  parts.badge = Panel(face, Around(Align::TopLeft, Vec2(kBadgeSize), {10, -10}), kNavy, kBadgeSize / 2);
  parts.mark = Icon(parts.badge->node(), Mid({18, 18}));

  // The parts are captured by value, as the local struct is gone by the time a card is shown.
  card.onShowCard.Add(card, [parts](const CardTable& shown) { Dress(parts, shown); });
}

}  // namespace

TypeFraction KinOf(TypeCard card, TypeFraction deck) {
  // Whole hundreds name the fraction: a card numbered 203 gives 2. That value counts only if it is
  // among the playable fractions.
  const auto kin = static_cast<TypeFraction>(static_cast<int>(card) / 100);
  return std::ranges::find(kPlayableFractions, kin) != kPlayableFractions.end() ? kin : deck;
}

Template CardFace() { return {"Card", BuildFace}; }

}  // namespace game
