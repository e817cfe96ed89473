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

struct FaceParts {
  Ref<Image> frame, sky, picture, ribbon, mark;
  Ref<Text> description;
};

const char* MarkOf(const CardTable& card) {
  if (card.isUnit) return "icons/mark_unit";
  return card.typeBuild != TypeBuild::not_ ? "icons/mark_building" : "icons/mark_upgrade";
}

// A text whose two lines are too long for the card runs on in three, rather than getting smaller.
void Reflow(Text& text) {
  if (text.PreferredSize(kHorizontal) <= text.rect().Size().x) return;
  std::string words = text.GetText();
  std::ranges::replace(words, '\n', ' ');
  text.SetText(words);
}

void Dress(const FaceParts& parts, const CardTable& card) {
  const Color color = ColorOf(card.typeFraction);
  parts.frame->sprite = PanelSkin(color, 11);
  parts.sky->color = Lerp(color, kWhite, 0.45f);
  parts.ribbon->sprite = PanelSkin(Lerp(color, kInk, 0.45f), 6);
  parts.picture->sprite = card.picture;
  parts.mark->sprite = Sprite::Load(MarkOf(card));
  Reflow(*parts.description);
}

TextStyle Print() {
  TextStyle style = Body(12.3f, Align::Center, kNavy);
  style.outline = 0;
  style.lineHeight = 1.04f;
  return style;
}

void BuildFace(Node& face) {
  auto& card = face.Add<UI_Card>();
  card.RT = UiRect::Of(face).PlaceCentered(Align::Center, kCardSize);

  FaceParts parts;
  parts.frame = Panel(face, Fill(), kSlate, 11);
  parts.sky = Plate(face, Fill({5, 5, 5, kTextHeight + 12}), kMist, 7);
  Icon(parts.sky->node(), Fill(), "effects/glow", kWhite.WithAlpha(0.9f));
  parts.picture = Icon(face, Put(Align::Top, {82, 76}, {0, -5}));

  Node& page = Plate(face, Strip(Align::Bottom, kTextHeight + 4, {4, 0, 4, 5}), kParchment, 7).node();
  parts.description = card.tmpDescription = Label(page, Fill({1, 5, 1, 0}), "", Print());
  parts.ribbon = Panel(face, Strip(Align::Bottom, kTitleHeight, {0, 0, 0, kTextHeight + 3}), kNavy, 6);
  card.tmpTitle = Label(parts.ribbon->node(), Fill({4, 0, 4, 1}), "", Heading(13.5f));
  parts.mark = Icon(face, Put(Align::TopLeft, {24, 24}, {2, -2}));

  card.onShowCard.Add(card, [parts](const CardTable& shown) { Dress(parts, shown); });
}

}  // namespace

Template CardFace() { return {"Card", BuildFace}; }

}  // namespace game
