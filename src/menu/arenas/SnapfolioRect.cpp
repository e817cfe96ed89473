/*
 * Keeps one selected index and lets the frames do the moving: unless a drag is under way, each
 * frame measures how far the pages are from the reference point and shifts the content towards the
 * selected one. Buttons and side taps only change the index, through GotoPage. A drag moves the
 * content itself and on release selects the nearest page. Set-up is a coroutine that spans a
 * frame, and isInit holds the frame step off until it has ended.
 */
#include "menu/arenas/SnapfolioRect.h"

#include "engine/runtime/Runtime.h"

namespace game {

void SnapfolioRect::Init(int iStartArena, std::vector<Ref<UiRect>> listRectTransform) {
  SetUp(iStartArena, std::move(listRectTransform)).Forget();
}

Task SnapfolioRect::SetUp(int iStartArena, std::vector<Ref<UiRect>> pages) {
  // A second set-up holds the snapping still until its start page is in place.
  isInit = false;
  // Noted before the first frame step, which would otherwise take the configured axis for a change
  // and build the layout a second time.
  _previousScrollAxis = ScrollAxis;
  _pageElements.clear();
  if (!Content) co_return;
  PrepareLayout();
  Content->RebuildLayout();
  GetChildren(pages);
  co_await NextFrame();

  SelectedPageChanged();
  _previousContentPosition = Content->AnchoredPosition();
  GotoPage(iStartArena);
  // The distances taken in GetChildren date from before the wait, so they are measured again. The
  // whole distance is then moved at once, and the start page does not glide in.
  UpdateDistances();
  MoveContentBy(SnapTarget().distanceToCenter[PageAxis()]);
  isInit = true;
}

void SnapfolioRect::PrepareLayout() {
  LinearLayout* found = Content->node().Find<LinearLayout>();
  HorizontalOrVerticalLayoutGroup = found ? *found : Content->node().Add<LinearLayout>(PageAxis());
  LineUp lineUp = HorizontalOrVerticalLayoutGroup->Settings();
  lineUp.align = Align::Center;
  lineUp.spacing = _layoutElementSpacing;
  lineUp.controlsWidth = lineUp.controlsHeight = false;
  HorizontalOrVerticalLayoutGroup->SetSettings(lineUp);
}

void SnapfolioRect::GetChildren(const std::vector<Ref<UiRect>>& pages) {
  for (const Ref<UiRect>& page : pages) _pageElements.push_back({page});
  UpdateDistances();
  OnPageAmountChanged.Notify(Count());
}

void SnapfolioRect::UpdateDistances() {
  for (PageElement& page : _pageElements)
    page.distanceToCenter = node().LocalPosition() - node().ToLocal(page.rectTransform->node().Position());
}

void SnapfolioRect::GotoPage(int pageIndex) {
  if (!HasPage(pageIndex)) return;
  _selectedPageIndex = pageIndex;
  PageChanged();
}

void SnapfolioRect::PageChanged() {
  _snappedPageReachedDestination = false;
  SelectedPageChanged();
}

void SnapfolioRect::OnFrame() {
  if (!isInit) return;
  if (!_dragging) {
    UpdateDistances();
    MoveToCenter();
  }
  if (ScrollAxis != _previousScrollAxis) FollowNewAxis();
}

// Arrival is notified once: the flag it sets ends the later calls at the top until a page is
// chosen through GotoPage or a drag begins.
void SnapfolioRect::MoveToCenter() {
  if (_snappedPageReachedDestination) return;
  if (HasPage(_selectedPageIndex) &&
      std::abs(_pageElements[_selectedPageIndex].distanceToCenter[PageAxis()]) < MinimumSnapDistance) {
    _snappedPageReachedDestination = true;
    return onPageArrivedAtSnappingPoint.Notify();
  }
  // The elastic snap covers a share of what is left, so it slows down as it nears. At speed 10 and
  // a frame of 0.02 s the share is 0.2, and a page 100 units away comes 20 closer, then 16, then
  // 12.8. The clamp keeps a long frame from overshooting.
  const float share = SnapType == game::SnapType::CLAMPED ? 1 : Clamp01(DeltaTime() * _snapSpeed);
  MoveContentBy(SnapTarget().distanceToCenter[PageAxis()] * share);
}

// More than a read: with NEXT or PREVIOUS it can move the selected index by one. A positive
// distance means that the page lies before the reference point, so NEXT goes on to the following
// page; PREVIOUS goes back on a negative one. At either end of the list the index stays.
const PageElement& SnapfolioRect::SnapTarget() {
  const float ahead = (*this)[_selectedPageIndex].distanceToCenter.x;
  if (SnapTowards == game::SnapTowards::NEXT && ahead > 0 && HasPage(_selectedPageIndex + 1))
    ++_selectedPageIndex;
  if (SnapTowards == game::SnapTowards::PREVIOUS && ahead < 0 && _selectedPageIndex > 0) --_selectedPageIndex;
  return (*this)[_selectedPageIndex];
}

void SnapfolioRect::FollowNewAxis() {
  // Read before the old layout is destroyed, so that the new one keeps its alignment and spacing.
  const LineUp lineUp = HorizontalOrVerticalLayoutGroup->Settings();
  HorizontalOrVerticalLayoutGroup->Destroy();
  HorizontalOrVerticalLayoutGroup = Content->node().Add<LinearLayout>(PageAxis(), lineUp);
  Content->RebuildLayout();
  // MoveContentBy touches the current axis only, so an offset left on the old axis would never be
  // undone.
  Content->SetAnchoredPosition({});
  GotoPage(_selectedPageIndex);
  _previousScrollAxis = ScrollAxis;
}

void SnapfolioRect::MoveContentBy(float distance) {
  Vec2 position = Content->AnchoredPosition();
  position[PageAxis()] += distance;
  Content->SetAnchoredPosition(position);
}

void SnapfolioRect::OnBeginDrag(const PointerEvent&) {
  _dragging = true;
  // Without this a drag that ends on the page it started from would not be snapped back.
  _snappedPageReachedDestination = false;
  OnStartDrag.Notify();
}

void SnapfolioRect::OnDrag(const PointerEvent& event) {
  constexpr float kSlack = 5;
  UpdateDistances();
  _previousContentPosition = Content->AnchoredPosition();
  // The pointer's movement is turned into canvas units: 30 at a scale factor of 1.5 moves the
  // content by 20.
  const float step = event.delta[PageAxis()] / _canvas->ScaleFactor();
  const float position = _previousContentPosition[PageAxis()];
  const float limit = Content->Size()[PageAxis()] / 2 + kSlack;
  const bool isAtEnd = (step > 0 && position >= limit) || (step < 0 && position <= -limit);
  const bool stops = isAtEnd && EndOfScrollBehaviour == game::EndOfScrollBehaviour::STOP;
  // Past an end, STOP replaces the step by the way back to the limit. For content 1000 long the
  // limit is 505: at 520 a further step of 20 becomes 505 - 520 = -15. A step towards the middle
  // is left as it is.
  MoveContentBy(stops ? std::copysign(limit, step) - position : step);
}

void SnapfolioRect::OnEndDrag(const PointerEvent&) {
  _dragging = false;
  // The last step of a quick swipe can be most of its length.
  UpdateDistances();
  // Of two pages equally near, the earlier one is taken.
  const auto nearest = std::ranges::min_element(_pageElements, {}, [this](const PageElement& page) {
    return std::abs(page.distanceToCenter[PageAxis()]);
  });
  _selectedPageIndex = _pageElements.empty() ? -1 : static_cast<int>(nearest - _pageElements.begin());
  SelectedPageChanged();
}

void SnapfolioRect::OnPointerClick(const PointerEvent& event) {
  // The gap between the two values is a dead zone: 50 units from the middle counts as the centre,
  // 90 does nothing and 120 turns the page.
  constexpr float kCentreBand = 80, kSideZone = 100;
  if (_dragging) return;
  const float fromMiddle = (event.position.x - ScreenSize().x / 2) / _canvas->ScaleFactor();
  if (fromMiddle < -kSideZone) PreviousPage();
  if (fromMiddle > kSideZone) NextPage();
  if (std::abs(fromMiddle) < kCentreBand) OnClickCenter.Notify();
}

void SnapfolioRect::OnEnable() {
  Listen(_previousButton);
  Listen(_nextButton);
}

void SnapfolioRect::OnDisable() {
  StopListening(_previousButton);
  StopListening(_nextButton);
}

void SnapfolioRect::Replace(TurnButton& turn, Ref<Button> button) {
  // Must come before the new button is stored, since the old one is reached through the same
  // field. A component that is not running leaves the listening to OnEnable.
  StopListening(turn);
  turn.button = button;
  if (IsRunning()) Listen(turn);
}

void SnapfolioRect::Listen(TurnButton& turn) {
  if (!turn.button) return;
  turn.listener =
      turn.button->onClick.Add(*this, [this, step = turn.step] { GotoPage(_selectedPageIndex + step); });
}

void SnapfolioRect::StopListening(TurnButton& turn) {
  if (turn.button) turn.button->onClick.Remove(std::exchange(turn.listener, {}));
}

}  // namespace game
