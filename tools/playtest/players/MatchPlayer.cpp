/*
 * Plays a match through the Seat: Play waits a tenth of a second between turns, and a turn does at
 * most one thing, such as watching a fight, choosing a law, shopping or dealing with a card.
 * Before the policy is asked, SeePosition turns the board into plain values and refreshes cells_.
 * SeeChoice and the drop in PlayCard index that same list, so the position has to be taken before
 * choices are built. Counts gather in record_ on the way, and the result joins them at the end.
 */
#include "playtest/players/MatchPlayer.h"

#include "battle/units/UnitMM.h"
#include "data/Scenes.h"
#include "framework/windows/WindManager.h"
#include "match/flow/GameSettingMM.h"
#include "match/offer/StoreCardMM.h"
#include "match/windows/WindLaw.h"
#include "match/windows/WindShop.h"
#include "playtest/Look.h"

namespace playtest {

using namespace game;
using enum DataMainPeremen;

namespace {

constexpr double kGlanceSeconds = 0.1;
// Cards and windows have come to rest by then.
constexpr double kReadingSeconds = 0.7;

template <class Window>
Window& WindowOf(Seat& seat) {
  return seat.runtime().tree().CurrentScene()->GetBelow<Window>();
}

}  // namespace

MatchRecord MatchPlayer::Play() {
  record_.arena = seat_.Progress(GAME_numberArena);
  do {
    seat_.Wait(kGlanceSeconds);
    TakeTurn();
  } while (!seat_.Progress<bool>(GAME_isPlayEnd));

  // Read while the match scene is still current, because services are resolved from the current
  // scene and the loop below leaves it.
  const auto& match = seat_.Service<GameSettingMM>();
  record_.mainFraction = match.MainFraction();
  record_.laws = match.lawsCurrent_my;
  record_.isWon = seat_.Progress<bool>(GAME_isHaveReward_win);
  while (seat_.SceneIndex() == kMatchScene) {
    if (!seat_.Press("continue")) seat_.Wait(kReadingSeconds);
  }
  return record_;
}

void MatchPlayer::TakeTurn() {
  auto& windows = seat_.Service<IWindManager>();
  // A fight comes before the windows and the windows before the cards. A turn that finds none of
  // them returns at once and leaves the waiting to Play.
  if (seat_.Service<GameSettingMM>().GOB_gameColliders->IsActive()) return WatchFight();
  if (windows.IsOpenWind(TypeWind::Game_Law)) return AdoptLaw();
  if (windows.IsOpenWind(TypeWind::Game_Shop)) return VisitShop();
  if (!ReachableCards().empty()) PlayCard();
}

void MatchPlayer::WatchFight() {
  const UnitMM& units = seat_.Service<UnitMM>();
  const auto hearts = [this] { return seat_.Progress(GameHeart_my) + seat_.Progress(GameHeart_enemy); };
  const double start = seat_.Now();
  // The sum of both sides' hearts changes whichever side loses one, so the end is noticed at the
  // first glance after it.
  for (const int before = hearts(); hearts() == before; seat_.Wait(kGlanceSeconds)) {
    const auto fighters = units.UnitsOf(true).size() + units.UnitsOf(false).size();
    record_.mostUnits = std::max(record_.mostUnits, static_cast<int>(fighters));
  }
  record_.fightSeconds.push_back(seat_.Now() - start);

  // Returning while the colliders are still active would let the next turn enter WatchFight again,
  // record a second fight and wait for another change of hearts.
  const Node& walls = *seat_.Service<GameSettingMM>().GOB_gameColliders;
  while (walls.IsActive() && !seat_.Progress<bool>(GAME_isPlayEnd)) seat_.Wait(kGlanceSeconds);
}

void MatchPlayer::AdoptLaw() {
  seat_.Wait(kReadingSeconds);
  std::vector<TypeLaw> laws;
  for (const Ref<LawOne>& law : WindowOf<WindLaw>(seat_).lawOneS) laws.push_back(law->typeLawACTIV);
  // The answer is a place in `laws`, which follows lawOneS: an answer of 1 presses law1.
  seat_.Press(fmt::format("law{}", policy_.ChooseLaw(SeePosition(), laws)));
}

void MatchPlayer::VisitShop() {
  seat_.Wait(kReadingSeconds);
  const Position position = SeePosition();
  std::vector<Choice> wares;
  for (const Ref<ShopOne>& slot : WindowOf<WindShop>(seat_).ShopOneS) {
    wares.push_back(SeeChoice(slot->typeCardACTIV));
    // Counted by slot, bought or not, so a card lying in two slots counts twice.
    ++record_.offered[slot->typeCardACTIV];
  }
  for (const int ware : policy_.ChooseWares(position, wares)) seat_.Press(fmt::format("shop{}", ware));
  seat_.Press("close");
}

void MatchPlayer::PlayCard() {
  seat_.Wait(kReadingSeconds);
  const Look look = TakeLook(seat_.runtime());
  const Position position = SeePosition();
  // While typeCard_forShop holds cards the row is not counted as offered, which keeps wares
  // already counted in VisitShop from counting twice.
  const bool isDelivery = !seat_.Service<GameSettingMM>().typeCard_forShop.empty();
  std::vector<Choice> offer;
  for (const SeenCard& seen : look.cards) {
    offer.push_back(SeeChoice(EnumNamed<TypeCard>(seen.card).value()));
    if (!isDelivery) ++record_.offered[offer.back().card->typeCard];
  }
  if (offer.empty() || TryReroll(position, offer)) return;

  const Move move = policy_.ChooseMove(position, offer);
  // A move without a plot drops the card on the demolition yard and is not counted as played.
  const Node& target = move.plot ? cells_[*move.plot]->node() : *seat_.Service<CellMM>().GOB_DemolitionYard;
  seat_.DropCard(look.cards[move.choice].at, PixelOf(target));
  if (move.plot) ++record_.played[offer[move.choice].card->typeCard];
}

// True only if the button was pressed; PlayCard then stops, since its offer is out of date. The
// price starts at kPriceStep in a new stage and grows by one step with each reroll paid in a row:
// with a step of 1 that is 1, 2, 3. The policy is not asked about a price above the gold.
bool MatchPlayer::TryReroll(const Position& position, const std::vector<Choice>& offer) {
  if (std::exchange(rerollStage_, position.stage) != position.stage) rerollPrice_ = kPriceStep;
  const int price = seat_.Service<GameSettingMM>().countFreeReroll > 0 ? 0 : rerollPrice_;
  if (price > position.gold || !policy_.WantsReroll(position, offer, price)) return false;
  rerollPrice_ = price + kPriceStep;
  return seat_.Press("reroll");
}

Position MatchPlayer::SeePosition() {
  const auto& match = seat_.Service<GameSettingMM>();
  cells_ = seat_.Service<CellMM>().CellsOf(true);
  Position position{
      &seat_.Service<CardSaver>(), {}, match.lawsCurrent_my, match.nEtap012, seat_.Progress(Game_Gold)};
  for (const Ref<CellOne>& cell : cells_) {
    Plot plot{.card = &cell->Get_cardTableActiv(),
              .isOpen = cell->isOpen,
              .level = cell->Get_HodCell().Get_LvL(),
              .units = static_cast<float>(cell->Stat_countUnit),
              .health = cell->statCurent_HP,
              .damage = cell->statCurent_Damage,
              .hitRate = cell->statCurent_HitsSecond,
              .upgrades = cell->statCurent_listTypeBetter};
    // Neighbours are kept as places in cells_, which are also places in position.plots.
    for (const Ref<CellOne>& neighbour : cell->friendS)
      plot.neighbours.push_back(
          static_cast<int>(std::find(cells_.begin(), cells_.end(), neighbour) - cells_.begin()));
    position.plots.push_back(std::move(plot));
  }
  return position;
}

Choice MatchPlayer::SeeChoice(TypeCard card) {
  Choice choice{&seat_.Service<CardSaver>().Get_CardTable(card), {}};
  // The list stays empty when no cell takes the card, and then it can only be sold.
  for (int plot = 0; plot < std::ssize(cells_); ++plot) {
    if (cells_[plot]->isCanUseCard(card)) choice.plots.push_back(plot);
  }
  return choice;
}

}  // namespace playtest
