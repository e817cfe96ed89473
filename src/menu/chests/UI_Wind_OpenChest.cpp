/*
 * Plays the opening of a chest as a row of steps driven by taps. ShowGranted drops the chest in,
 * fills the rewards and sets nEtap to 0; each tap then clears the last reward and reveals the
 * next, until a summary shows them together and a last tap closes the window. Tweens still running
 * are completed before a new step starts, so positions are read and set at rest.
 */
#include "menu/chests/UI_Wind_OpenChest.h"

#include "data/files/SaveJournal.h"
#include "engine/runtime/Runtime.h"
#include "match/offer/UI_Card.h"

namespace game {
namespace {

constexpr float kRevealSeconds = 0.5f;

void ScaleIn(Node& node) {
  node.SetActive(true);
  tween::Scale(node, kOne, kRevealSeconds).From(kZero);
}

}  // namespace

void UI_Wind_OpenChest::OnStart() {
  butonMain->onClick.Add(*this, [this] { ClickbutonMain(); });
  // The resting places are kept once, because the reveal and the summary both move the groups.
  for (Reward& reward : rewards) reward.startPosition = reward.rect().AnchoredPosition();
}

// Rolls and grants on every call. For a prize that is booked already use ShowGranted, or it would
// be paid twice.
void UI_Wind_OpenChest::UpdateParam(int have_lvlChest, int) {
  const ChestPrize prize = DrawChest(RollChest(dataChestMM->Get_ChestTable(have_lvlChest)), *cardSaver);
  {
    SaveTogether together;
    GrantChest(prize, *dataMainManager, *cardSaver);
    cardSaver->Save();
    dataMainManager->Save();
  }
  ShowGranted(have_lvlChest, prize);
}

void UI_Wind_OpenChest::ShowGranted(int lvlChest, const ChestPrize& prize) {
  vibroManager->Vibro(HapticPreset::Success);
  DropChest(dataChestMM->Get_ChestTable(lvlChest));
  nEtap = 0;
  PutRewardsAway();
  ShowRewards(prize);
}

void UI_Wind_OpenChest::DropChest(const ChestTable& chest) {
  constexpr float kDropSeconds = 1.5f;
  // The drop ends at the position read below, so an earlier drop must be finished first, or the
  // chest would come to rest in mid-air.
  StillChest();
  imageMainChest->sprite = chest.sprite;
  spriteOpen = chest.spriteOpen;
  UiRect& rect = imageMainChest->rect();
  tween::AnchoredMove(rect, rect.AnchoredPosition(), kDropSeconds)
      .From(Vec2(0, 300))
      .SetEase(Ease::OutBounce);
  tween::Fade(*imageMainChest, 1, kDropSeconds).From(0.f);
}

void UI_Wind_OpenChest::ShowRewards(const ChestPrize& prize) {
  rewards[kGems].amount = prize.roll.gems;
  rewards[kHammers].amount = prize.roll.hammers;
  for (int k = 0; k < ChestRoll::kParcels; ++k) {
    Reward& parcel = rewards[kFirstParcel + k];
    parcel.amount = prize.roll.parcels[k];
    // An empty parcel has no card to show, and its step is skipped later by IsDropped.
    if (parcel.amount == 0) continue;
    // The holder may still have the card of the chest opened before.
    EmptyHolder(*parcel.cardHolder);
    UI_Card::Create(cardSaver->Get_CardTable(prize.cards[k]), *parcel.cardHolder)
        .node()
        .SetLocalScale(Vec3(0.5f))
        .SetLocalPosition(kOne);
  }
  for (const Reward& reward : rewards) ShowNumber(*reward.text, reward.amount);
}

void UI_Wind_OpenChest::ClickbutonMain() {
  constexpr int kSummarySeconds = 2;
  if (nEtap == kClosingStep) {
    // Rounded, so the tap counts from about 1.5 seconds: 1.4 gives 1 and is ignored, 1.6 gives 2
    // and closes.
    if (RoundToInt(SecondsSince(date_nEtap5)) < kSummarySeconds) return;
    PutRewardsAway();
    DoCloseWind();
    nEtap = 0;
    return;
  }
  if (nEtap >= 0) {
    PutRewardsAway();
    while (nEtap < kSummaryStep && IsDropped(nEtap)) ++nEtap;
    // Empty parcels were stepped over above, so a tap never reveals a blank. If all the parcels
    // are empty, the tap after the hammers goes straight to the summary.
    nEtap == kSummaryStep ? ShowSummary() : Reveal(rewards[nEtap]);
  }
  ++nEtap;
}

void UI_Wind_OpenChest::Reveal(const Reward& reward) {
  ScaleIn(reward.group->node());
  tween::AnchoredMove(reward.rect(), reward.startPosition, kRevealSeconds).From(Vec2(0, -200));
  tween::Fade(*reward.group, 1, kRevealSeconds).From(0.f);
  ShakeChest();
}

void UI_Wind_OpenChest::ShowSummary() {
  for (int index = 0, place = 0; index < kRewards; ++index) {
    // Only rewards that are kept take a place, which leaves no gaps: with the first parcel empty,
    // the next one kept goes to endPos[2].
    if (!IsDropped(index)) ScaleIn(rewards[index].group->node().SetPosition(endPos[place++]->Position()));
  }
  date_nEtap5 = UtcTicks();
}

// Quick taps come while a reward is still on its way in.
void UI_Wind_OpenChest::PutRewardsAway() {
  for (const Reward& reward : rewards) {
    // The slide, the fade and the scale run on three different targets, so each is completed on
    // its own.
    tween::Complete(reward.rect());
    tween::Complete(*reward.group);
    tween::Complete(reward.group->node());
    reward.rect().SetAnchoredPosition(reward.startPosition).node().SetActive(false);
  }
}

void UI_Wind_OpenChest::StillChest() {
  tween::Complete(*imageMainChest);
  tween::Complete(imageMainChest->rect());
  tween::Complete(imageMainChest->node());
}

void UI_Wind_OpenChest::ShakeChest() {
  // Shaking starts from rest, so quick taps do not add one tilt to another.
  StillChest();
  imageMainChest->sprite = spriteOpen;
  tween::ShakeRotation(imageMainChest->node(), {.duration = kRevealSeconds, .strength = Vec3(10)});
  tween::ShakeScale(imageMainChest->node(), {.duration = kRevealSeconds, .strength = Vec3(0.2f)});
}

}  // namespace game
