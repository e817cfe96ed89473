#include "data/Scenes.h"
#include "data/arenas/DataArenaMM.h"
#include "framework/scenes/SceneManager.h"
#include "framework/windows/WindManager.h"
#include "match/board/CellMM.h"
#include "match/flow/GameSettingMM.h"
#include "match/offer/StoreCardMM.h"
#include "match/offer/UserAction_Card.h"
#include "match/opponent/EnemyMM.h"
#include "playtest/Look.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {
namespace {

using namespace game;
using enum DataMainPeremen;

// Places in kStages.
constexpr int kMidMatch = 17, kBattle = 20, kLaw = 24, kShop = 29, kExpansion = 31, kLastBattle = 35;

// A match in which the opponent does nothing by itself, so that any stage can be set up.
class StagedMatch {
 public:
  // On the first arena of the fraction.
  StagedMatch(Visit& visit, TypeFraction fraction) : StagedMatch(visit, fraction, 0) {}
  // On that arena, with its fraction.
  StagedMatch(Visit& visit, int arena) : StagedMatch(visit, TypeFraction::not_, arena) {}

  GameSettingMM& match() { return visit_.Service<GameSettingMM>(); }

  // Ends the stage at hand by selling what is on offer.
  void SkipTo(int stage) {
    auto& offer = visit_.Service<StoreCardMM>();
    visit_.Await([] { return !ReachableCards().empty(); });
    match().nEtap012 = stage - 1;
    offer.DelCard(offer.TFM_Bottom->GetBelow<UI_Card>());
    AwaitStage(stage);
  }
  void AwaitStage(int stage) {
    visit_.Await([&] { return match().nEtap012 == stage; }, 1.6);
  }

  void BeginBattle() { match().typeProcessGame_enemy = GameSettingMM::TypeProcessGame::ready_Battle; }

  // So that this side is sure to win.
  void Reinforce(bool isMy) {
    for (const Ref<CellOne>& cell : visit_.Service<CellMM>().CellsOf(isMy)) {
      if (!cell->isOpen) cell->UseCard(TypeCard::Additional_Expand);
      while (cell->isCanUseCard(TypeCard::Human_Unit_Knight)) cell->UseCard(TypeCard::Human_Unit_Knight);
    }
  }

  // Picks up the first card that has somewhere to go, and holds it there.
  void HoldCard() {
    for (const SeenCard& card : ReachableCards()) {
      visit_.finger().Down(card.at);
      const Look look = TakeLook(visit_.runtime());
      if (const auto lit = std::ranges::find_if(look.cells, &SeenCell::isLit); lit != look.cells.end()) {
        visit_.finger().Move(lit->at - Vec2(0, ScreenSize().y * UserAction_Card::kLift));
        return visit_.Wait(0.4);
      }
      visit_.finger().Up();
    }
    throw Error("no card on offer can be played");
  }
  void PutCardBack() {
    visit_.finger().Move({});
    visit_.finger().Up();
    visit_.Wait(0.5);
  }

 private:
  // The arena, unless 0, else the fraction's first.
  StagedMatch(Visit& visit, TypeFraction fraction, int arena) : visit_(visit), fraction_(fraction) {
    Enter(arena);
    for (const bool isMy : {true, false}) Furnish(isMy);
    visit_.Set(GameHeart_my, 4);
    visit_.Set(GameHeart_enemy, 3);
    const std::vector<TypeLaw> laws = match().AllowedLaws();
    match().AdoptLaw(true, laws.front());
    match().AdoptLaw(false, laws.back());
    match().UpdateMiniLaw();
    SkipTo(kMidMatch);
    visit_.Wait(2);
  }

  void Enter(int arena) {
    visit_.AwaitScene(kMenuScene);
    const auto& arenas = visit_.Service<DataArenaMM>();
    if (arena == 0) {
      arena = 1;
      while (arenas.Get_ArenaTable(arena).mainTypeFraction != fraction_) ++arena;
    }
    fraction_ = arenas.Get_ArenaTable(arena).mainTypeFraction;
    visit_.Set(GAME_numberArena, arena);
    visit_.Service<ISceneManager>().LoadSceneAsync(kMatchScene);
    visit_.Await([&] {
      return visit_.SceneIndex() == kMatchScene && visit_.Service<IWindManager>().IsOpenWind(TypeWind::top);
    });
    // Its loop has not begun yet, and will find no stage left.
    visit_.Service<EnemyMM>().nEtap012 = static_cast<int>(kStages.size());
    visit_.AwaitScene(kMatchScene);
  }

  // The fraction's buildings at the back and its units at the front, with one cell left free.
  void Furnish(bool isMy) {
    std::vector<Vec2> forBuildings{{0, -1}, {-1, -1}, {1, -1}, {0, -2}};
    std::vector<Vec2> forUnits{{0, 1}, {-1, 1}, {-1, 0}, {1, 0}, {0, 0}, {-2, 0}};
    std::vector<TypeCard> units;
    int count = isMy ? 1 : 0;
    const auto put = [&](TypeCard card, Vec2 place) {
      CellOne& cell = CellAt(isMy, isMy ? place : -place);
      if (!cell.isOpen) cell.UseCard(TypeCard::Additional_Expand);
      for (int level = count++ % 3; level >= 0; --level) cell.UseCard(card);
    };
    for (int next = 0; const CardTable* card : visit_.Service<CardSaver>().Get_CardTableS(fraction_)) {
      if (card->isUnit) units.push_back(card->typeCard);
      if (card->typeBuild != TypeBuild::not_) put(card->typeCard, At(forBuildings, next++));
    }
    for (std::size_t next = 0; const Vec2& place : forUnits) put(units[next++ % units.size()], place);
  }

  CellOne& CellAt(bool isMy, Vec2 place) {
    for (const Ref<CellOne>& cell : visit_.Service<CellMM>().CellsOf(isMy)) {
      if (Vec2(cell->node().LocalPosition()) == place) return *cell;
    }
    throw OutOfRangeError("place");
  }

  Visit& visit_;
  TypeFraction fraction_;
};

// Where: a fraction, for its first arena, or an arena's number.
template <typename Where>
void Stage(Album& album, Where where, const std::function<void(Visit&, StagedMatch&)>& tour) {
  Visit::Make(album, SetUpThePlayer, [&](Visit& visit) {
    StagedMatch staged(visit, where);
    tour(visit, staged);
  });
}

void ShootFirstLaunch(Visit& visit) {
  visit.Shoot("start_curtain");
  visit.AwaitScene(kMatchScene);
  // Halfway along the hand's way from the card to its cell.
  visit.Wait(2.9);
  visit.Shoot("start_tutorial");
}

void ShootBoardAndBattle(Visit& visit, StagedMatch& staged) {
  visit.Shoot(fmt::format("board_{}", staged.match().MainFraction()));
  staged.SkipTo(kBattle);
  staged.BeginBattle();
  visit.Await([&] { return staged.match().GOB_gameColliders->IsActive(); }, 1.1);
  visit.Shoot(fmt::format("battle_{}", staged.match().MainFraction()));
}

void ShootStages(Visit& visit, StagedMatch& staged) {
  staged.HoldCard();
  visit.Shoot("match_drag");
  staged.PutCardBack();
  const Look look = TakeLook(visit.runtime());
  visit.finger().Down(
      std::ranges::find_if(look.cells, [](const SeenCell& cell) { return cell.isMy && cell.units > 0; })->at);
  visit.Wait(0.5);
  visit.Shoot("match_info");
  visit.finger().Up();

  staged.SkipTo(kLaw);
  visit.Shoot("match_law");
  staged.match().nEtap012 = kShop - 1;
  visit.Tap({"law0"});
  visit.Await([&] { return staged.match().nEtap012 == kShop || !ReachableCards().empty(); });
  staged.match().typeCard_forShop.clear();
  staged.AwaitStage(kShop);
  visit.Set(Game_Gold, 85);
  visit.Tap({"shop1"});
  visit.Shoot("match_shop");
  visit.Tap({"shop2", "shop4", "close"});
  visit.Shoot("match_delivery");

  staged.match().nEtap012 = kExpansion - 1;
  staged.match().typeCard_forShop.clear();
  staged.AwaitStage(kExpansion);
  staged.HoldCard();
  visit.Shoot("match_expand");
}

void ShootWin(Visit& visit, StagedMatch& staged) {
  staged.Reinforce(true);
  staged.SkipTo(kBattle);
  visit.Shoot("match_waiting");
  staged.BeginBattle();
  visit.AwaitText("Battle won!", 0.6);
  visit.Shoot("match_battle_won");
  staged.AwaitStage(kBattle + 1);
  visit.Shoot("match_damage");

  visit.Set(GameHeart_enemy, 1);
  staged.SkipTo(kLastBattle);
  staged.BeginBattle();
  visit.AwaitText("Continue", 0.6);
  visit.Shoot("match_victory");
}

void ShootLoss(Visit& visit, StagedMatch& staged) {
  staged.Reinforce(false);
  staged.SkipTo(kBattle);
  staged.BeginBattle();
  visit.AwaitText("Battle lost", 0.6);
  visit.Shoot("match_battle_lost");

  visit.Set(GameHeart_my, 1);
  staged.SkipTo(kLastBattle);
  staged.BeginBattle();
  visit.AwaitText("Continue", 0.6);
  visit.Shoot("match_defeat");
}

}  // namespace

void TourMatches(Album& album) {
  Visit::Make(album, {}, ShootFirstLaunch);
  for (const TypeFraction fraction : kPlayableFractions) Stage(album, fraction, ShootBoardAndBattle);
  Stage(album, TypeFraction::Human, ShootStages);
  // The results of a match on the menu's arena, for the rewards to match its page and info window.
  Stage(album, kPlayersArena, ShootWin);
  Stage(album, kPlayersArena, ShootLoss);
}

}  // namespace playtest
