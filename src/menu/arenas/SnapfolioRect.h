// A scroll view of pages that always comes to rest with one of them, the selected page, at its reference
// point. A drag or a tap near the side of the screen turns the pages. Positions are canvas units.
#pragma once

#include "engine/flow/Waits.h"
#include "engine/ui/Ui.h"
#include "framework/Namespaces.h"

namespace game {

enum class SnapType { ELASTIC = 0, CLAMPED = 1 };
enum class SnapTowards { CLOSEST = 0, PREVIOUS = 1, NEXT = 2 };
enum class ScrollAxis { HORIZONTAL = 0, VERTICAL = 1 };
enum class EndOfScrollBehaviour { STOP = 0, ELASTIC = 1 };

struct PageElement {
  Ref<UiRect> rectTransform;
  // How far the content must move for this page to reach the reference point.
  Vec2 distanceToCenter;
};

class SnapfolioRect : public Component, public IDragHandler, public IPointerClickHandler {
 public:
  game::SnapType SnapType{};
  game::SnapTowards SnapTowards{};
  game::EndOfScrollBehaviour EndOfScrollBehaviour{};
  game::ScrollAxis ScrollAxis{};
  float MinimumSnapDistance = 0.01f;
  float _layoutElementSpacing = 0;
  Ref<UiRect> Content, ViewPort;
  Ref<LinearLayout> HorizontalOrVerticalLayoutGroup;

  Listeners<int> OnSelectedPageChanged, OnPageAmountChanged;
  Listeners<> OnStartDrag, onPageArrivedAtSnappingPoint, OnClickCenter;

  // The pages are children of the content. The start page is in place one frame later.
  void Init(int iStartArena, std::vector<Ref<UiRect>> listRectTransform);

  // These ignore a page that is not there.
  void GotoPage(int pageIndex);
  void NextPage() { GotoPage(_selectedPageIndex + 1); }
  void PreviousPage() { GotoPage(_selectedPageIndex - 1); }

  void PageChanged();
  void SelectedPageChanged() { OnSelectedPageChanged.Notify(_selectedPageIndex); }

  float SnapSpeed() const { return _snapSpeed; }
  void SetSnapSpeed(float speed) { _snapSpeed = std::clamp(speed, 1.f, 100.f); }
  int IndexToSnapTowards() const { return _selectedPageIndex; }
  void SetIndexToSnapTowards(int index) { _selectedPageIndex = std::max(0, std::min(index, Count() - 1)); }
  bool Dragging() const { return _dragging; }
  bool SnappedPageReachedDestination() const { return _snappedPageReachedDestination; }
  Vec2 PreviousContentPosition() const { return _previousContentPosition; }
  Ref<Button> NextButton() const { return _nextButton.button; }
  Ref<Button> PreviousButton() const { return _previousButton.button; }
  void SetNextButton(Ref<Button> button) { Replace(_nextButton, button); }
  void SetPreviousButton(Ref<Button> button) { Replace(_previousButton, button); }
  const PageElement& operator[](int index) const { return At(_pageElements, index); }
  int Count() const { return static_cast<int>(_pageElements.size()); }

  void OnCreate() override { _canvas = node().GetAbove<Canvas>(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  struct TurnButton {
    int step;
    Ref<Button> button;
    ListenerId listener{};
  };

  Task SetUp(int iStartArena, std::vector<Ref<UiRect>> pages);
  void PrepareLayout();
  void GetChildren(const std::vector<Ref<UiRect>>& pages);
  void UpdateDistances();
  void MoveToCenter();
  const PageElement& SnapTarget();
  void FollowNewAxis();
  void MoveContentBy(float distance);
  Axis PageAxis() const { return ScrollAxis == game::ScrollAxis::HORIZONTAL ? kHorizontal : kVertical; }
  bool HasPage(int index) const { return index >= 0 && index < Count(); }

  void Replace(TurnButton& turn, Ref<Button> button);
  void Listen(TurnButton& turn);
  static void StopListening(TurnButton& turn);

  float _snapSpeed = 10;
  int _selectedPageIndex = 0;
  bool _dragging = false;
  bool _snappedPageReachedDestination = false;
  Vec2 _previousContentPosition;
  TurnButton _nextButton{1}, _previousButton{-1};
  std::vector<PageElement> _pageElements;
  game::ScrollAxis _previousScrollAxis{};
  Ref<Canvas> _canvas;
  bool isInit = false;
};

}  // namespace game
