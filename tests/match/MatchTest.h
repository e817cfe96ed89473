// The fixture of the match's tests: the real scene, with a finger on it.
#pragma once

#include "data/Scenes.h"
#include "data/arenas/DataArenaMM.h"
#include "engine/base/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldSprite.h"
#include "framework/scenes/SceneManager.h"
#include "framework/windows/WindManager.h"
#include "match/board/CellMM.h"
#include "match/flow/GameSettingMM.h"
#include "match/offer/StoreCardMM.h"
#include "match/offer/UserAction_Card.h"
#include "match/opponent/EnemyMM.h"
#include "playtest/Finger.h"
#include "playtest/Look.h"
#include "support/CardLevel.h"
#include "support/GameTest.h"
#include "support/Screenshot.h"

namespace game {

// Both kinds have a `not_`, so they cannot be spelled out in one scope.
inline namespace keys {
using enum DataMainPeremen;
}
using enum TypeCard;
using testing::Contains;
using testing::ElementsAre;

class MatchTest : public GameTest {
 protected:
  // Up to the offer of the base card.
  void StartTutorial() {
    Launch();
    AwaitFirstOffer();
  }
  // With an opponent that does nothing by itself.
  void StartAlone() {
    Launch();
    AwaitFirstOfferAlone();
  }
  void StartMatch(int arena, int winsThere = 0, bool isAlone = true) {
    StartTutorial();
    Set(isTutorialNeed, false);
    Set(GAME_numberArena, arena);
    Service<DataArenaMM>().Get_ArenaSave(arena)->countWin = winsThere;
    Reload();
    isAlone ? AwaitFirstOfferAlone() : AwaitFirstOffer();
  }
  void AwaitFirstOffer() {
    AwaitScene(kMatchScene);
    Seconds(0.6);
  }
  void AwaitFirstOfferAlone() {
    ASSERT_TRUE(RunUntil(
        [&] { return runtime->tree().CurrentSceneIndex() == kMatchScene && IsOpen(TypeWind::top); }));
    // Its loop has not begun yet, and will find no stage left.
    Opponent().nEtap012 = static_cast<int>(kStages.size());
    AwaitFirstOffer();
    Seconds(1);
  }
  void Reload() {
    const Ref<Node> old = Scene();
    Service<ISceneManager>().LoadSceneAsync(kMatchScene);
    ASSERT_TRUE(RunUntil([&] { return !old; }));
  }
  // Sells what is on offer, with the player's loop moved on so that `stage` comes next.
  void SkipTo(int stage) {
    Match().nEtap012 = stage - 1;
    Offer().DelCard(Offer().TFM_Bottom->GetBelow<UI_Card>());
    AwaitStage(stage);
    Set(Game_Gold, 0);
  }
  void AwaitStage(int stage) {
    ASSERT_TRUE(RunUntil([&] { return Match().nEtap012 == stage; }, 120));
    Seconds(0.6);
  }

  GameSettingMM& Match() { return Service<GameSettingMM>(); }
  CellMM& Board() { return Service<CellMM>(); }
  StoreCardMM& Offer() { return Service<StoreCardMM>(); }
  EnemyMM& Opponent() { return Service<EnemyMM>(); }
  bool IsOpen(TypeWind window) { return Service<IWindManager>().IsOpenWind(window); }
  void Set(DataMainPeremen key, DataMainValue value) { Progress().SetDataMain(key, std::move(value), false); }
  int Gold() { return Progress().Get<int>(Game_Gold); }
  CardLevel Row(TypeCard card, int level = 1) {
    return LevelOf(Service<CardSaver>().Get_CardTable(card), level);
  }

  // From the middle of a half.
  CellOne& Cell(int x, int y, bool isMy = true) {
    for (const Ref<CellOne>& cell : Board().CellsOf(isMy)) {
      if (cell->node().LocalPosition() == Vec3(x, y, 0)) return *cell;
    }
    throw OutOfRangeError("cell");
  }
  CellOne& Put(TypeCard card, int x, int y, int level = 1, bool isMy = true) {
    CellOne& cell = Cell(x, y, isMy);
    while (level-- > 0) cell.UseCard(card);
    return cell;
  }
  static TypeCard CardOn(const CellOne& cell) { return cell.Get_cardTableActiv().typeCard; }
  int CountOpen(bool isMy) {
    return static_cast<int>(
        std::ranges::count_if(Board().CellsOf(isMy), [](auto& cell) { return cell->isOpen; }));
  }
  void Await(Task task) {
    ASSERT_TRUE(RunUntil([&] { return task.IsCompleted(); }));
  }

  playtest::Look Look() { return playtest::TakeLook(*runtime); }
  playtest::Finger Finger() { return {platform, *runtime}; }
  std::vector<std::string> Offered() {
    std::vector<std::string> cards;
    for (const playtest::SeenCard& card : Look().cards) cards.push_back(card.card);
    return cards;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const VisibleText& text : Look().texts) texts.push_back(text.text);
    return texts;
  }
  void TapButton(std::string_view name) {
    EXPECT_TRUE(Finger().TapButton(name)) << name;
    Seconds(0.6);
  }
  static Vec2 PixelOf(const Node& node) { return Camera::Main().WorldToScreen(node.Position()); }
  // Where the finger is while the card hovers over that point.
  static Vec2 Under(Vec2 point) { return point - Vec2(0, ScreenSize().y * UserAction_Card::kLift); }
  void DragCard(int index, const Node& target) {
    Finger().Drag(At(Look().cards, index).at, Under(PixelOf(target)));
    Frames();
  }

  // One move of a plain player, by sight and touch alone: the first card that fits somewhere, else a sale.
  void MakeAMove() {
    const playtest::Look look = Look();
    const auto isReachable = [&](const char* name) {
      return std::ranges::count(look.buttons, name, &playtest::SeenButton::name) > 0;
    };
    if (isReachable("law0")) return Seconds(0.6), TapButton("law0");
    if (isReachable("shop0")) return Seconds(0.6), TapButton("shop0"), TapButton("shop1"), TapButton("close");
    if (look.cards.empty()) return Seconds(0.5);

    Seconds(0.6);
    std::vector<playtest::SeenCard> cards = Look().cards;
    std::ranges::stable_partition(
        cards, [](const auto& card) { return card.card.find("_Unit_") != card.card.npos; });
    for (const playtest::SeenCard& card : cards) {
      Press(card.at);
      const playtest::Look held = Look();
      const auto lit = std::ranges::find_if(held.cells, &playtest::SeenCell::isLit);
      if (lit != held.cells.end()) {
        MoveTo(Under(lit->at));
      } else if (&card == &cards.back()) {
        MoveTo(Under(held.yard.value()));
      } else {
        Release();
        continue;
      }
      return Release();
    }
  }
};

}  // namespace game
