/*
 * Gathers one snapshot of the running game by querying its node tree, UI, camera and progress
 * store, and changes none of them. TakeLook fills the scene number, texts, buttons and cards at
 * once, then adds progress, windows and board cells only if their sources exist. Buttons and cards
 * both start from the nodes that catch touches and are kept only if ReachablePoint finds a pixel
 * where Reaches confirms that a tap would arrive.
 */
#include "playtest/Look.h"

#include "data/progress/IDataMainManager.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "framework/windows/AbstractWind.h"
#include "match/board/CellMM.h"
#include "match/offer/UI_Card.h"

namespace playtest {

using namespace game;

namespace {

// Climbs from the node hit at the point and succeeds only on meeting this very node. A click
// handler or canvas met earlier ends the climb, as the tap would not pass beyond it. The identity
// test comes first, so the node may itself be a handler.
bool Reaches(Vec2 point, const Node& node) {
  const Node* touched = UiNodeAt(point);
  while (touched && touched != &node && !touched->Find<IPointerClickHandler>() && !touched->Find<Canvas>()) {
    touched = touched->Parent();
  }
  return touched == &node;
}

std::vector<std::string> OpenWindows(Node& scene) {
  std::vector<std::string> names;
  for (const AbstractWind* window : scene.FindAllBelow<AbstractWind>()) {
    if (window->IsOpenWind()) names.emplace_back(NameOf(window->typeWind));
  }
  return names;
}

void LookAtBoard(CellMM& board, Look& look) {
  for (const CellOne* cell : board.node().SceneRoot().FindAllBelow<CellOne>()) {
    // The board is not set up yet.
    if (!cell->hodCellCC) return;
    const HodCell& state = cell->Get_HodCell();
    look.cells.push_back({cell->isMy, cell->isOpen, std::string(NameOf(state.Get_typeCardActiv())),
                          state.Get_LvL(), cell->Stat_countUnit, state.IsLit(), PixelOf(cell->node())});
  }
  // An empty yard means that it is not showing now.
  if (board.GOB_DemolitionYard->IsActive()) look.yard = PixelOf(*board.GOB_DemolitionYard);
}

// ProgressValue has no empty alternative, so an unset value becomes an empty string.
struct AsProgressValue {
  ProgressValue operator()(std::monostate) const { return std::string(); }
  ProgressValue operator()(const auto& value) const { return value; }
};

std::map<std::string, ProgressValue> ProgressIn(const IDataMainManager& store) {
  std::map<std::string, ProgressValue> progress;
  for (const auto& row : DataMain::dictionary())
    progress.emplace(NameOf(row.first), std::visit(AsProgressValue{}, store.GetDataMain(row.first)));
  return progress;
}

}  // namespace

std::optional<Vec2> ReachablePoint(const Node& node) {
  constexpr float kFromTheMiddleOut[] = {0.5f, 0.3f, 0.7f, 0.15f, 0.85f, 0.05f, 0.95f};
  // Clipped first, so that the fractions below spread over the part on the screen: a button half
  // outside is probed around the middle of its visible half.
  const Rect box = Placement::Of(node.LocalToWorld()).Around(AreaOf(node)).Intersection({{}, ScreenSize()});
  if (box.Size().x <= 0 || box.Size().y <= 0) return std::nullopt;
  // Height varies slowest: all seven points at mid-height are tried before any at 0.3, up to 49 in
  // all.
  for (float y : kFromTheMiddleOut) {
    for (float x : kFromTheMiddleOut) {
      // Rounded before the test, so that the point returned is exactly the one tested.
      const Vec2 point = glm::round(PointIn(box, {x, y}));
      if (Reaches(point, node)) return point;
    }
  }
  return std::nullopt;
}

std::vector<SeenButton> ReachableButtons() {
  std::vector<SeenButton> buttons;
  for (const Node* node : TouchCatchers()) {
    const Control* control = node->Find<Button>();
    if (!control) control = node->Find<TextField>();
    if (!control || !control->IsRunning()) continue;
    if (const auto at = ReachablePoint(*node)) buttons.push_back({node->name, *at, control->Answers()});
  }
  return buttons;
}

std::vector<SeenCard> ReachableCards() {
  std::vector<SeenCard> cards;
  for (const Node* node : TouchCatchers()) {
    const auto* face = node->Find<UI_Card>();
    if (!face || !face->IsActivCard()) continue;
    if (const auto at = ReachablePoint(*node)) cards.push_back({std::string(NameOf(face->typeCard)), *at});
  }
  return cards;
}

Vec2 PixelOf(const Node& node) { return glm::round(Vec2(Camera::Main().WorldToScreen(node.Position()))); }

Look TakeLook(Runtime& runtime) {
  Look look{.scene = runtime.tree().CurrentSceneIndex(),
            .time = runtime.clock().Time(TimeBase::Unscaled),
            .errors = runtime.ErrorCount(),
            .texts = VisibleTexts(),
            .buttons = ReachableButtons(),
            .cards = ReachableCards()};
  if (const auto* store = runtime.tree().Root().Resolve<IDataMainManager>())
    look.progress = ProgressIn(*store);
  if (Node* scene = runtime.tree().CurrentScene()) {
    look.windows = OpenWindows(*scene);
    if (auto* board = scene->Resolve<CellMM>()) LookAtBoard(*board, look);
  }
  return look;
}

}  // namespace playtest
