/*
 * Turns stored progress values into what the player sees. A view redraws from the store through
 * UPDATE_UI, and a change event only tells it when to do so.
 */
#include "match/display/ProgressViews.h"

#include "data/config/ConfigMM.h"
#include "engine/base/Format.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/widgets/Image.h"

namespace game {

namespace {

constexpr float kHeartLossTime = 1.5f;

struct PlainText {
  // A key without a value shows as empty text.
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  std::string operator()(const auto& value) const { return Format("{0}", value); }
};

}  // namespace

void ProgressView::OnEnable() {
  Observe(dataMainManager->OnChangeDataMain);
  UPDATE_UI();
}

void ProgressView::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&,
                      const DataMainValue&) {
  if (key == dataMainPeremen) UPDATE_UI();
}

void UI_tmp::Show(const DataMainValue& value) {
  node().GetBelow<Text>().SetText(std::visit(PlainText{}, value));
}

void UI_ShowAvatar::Show(const DataMainValue& value) {
  node().GetBelow<Image>().sprite = At(configMM->spriteAvatarS, Unbox<int>(value));
}

void UI_Heart::Show(const DataMainValue& value) {
  const int hearts = Unbox<int>(value);
  // Enabling and starting both call this, and without the check the second call would restart the
  // shrinking.
  if (std::exchange(last_countGameHeart, hearts) == hearts) return;
  for (int i = 0; i < std::ssize(GOB_HeartS); ++i) {
    Node& heart = *GOB_HeartS[i];
    tween::Kill(heart);
    // The heart at index hearts is the one just lost, and stays active so that it can shrink. With
    // 2 left of 3, hearts 0 and 1 stand and heart 2 shrinks.
    heart.SetLocalScale(kOne).SetActive(i <= hearts);
    if (i == hearts) tween::Scale(heart, kZero, kHeartLossTime).SetEase(Ease::InBack);
  }
}

void UI_nLevel::OnStart() {
  node().Get<Text>().SetText(Format("{0} Level", dataMainManager->Get<int>(DataMainPeremen::nLevel)));
}

}  // namespace game
