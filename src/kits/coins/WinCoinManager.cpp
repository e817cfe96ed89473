/*
 * Flies pooled coins across the canvas and keeps the coin count in step with them. The manager
 * turns world and screen points into canvas units and lends out coins; each coin reads its timings
 * and the counter's place from the manager, runs its own tween and disposes of itself at the end.
 * The count is changed by the manager's own timers, not by the coins' arrival. OnStart has to come
 * first, as it finds the camera and the counter.
 */
#include "kits/coins/WinCoinManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "framework/utilities/Matt.h"

namespace Kernova {

void WinCoin::ShowGo(Vec2 posStartCanvas) {
  _rectTransform->SetAnchoredPosition(posStartCanvas).node().SetActive(false);
  // The scatter is only for show: it draws from the runtime's generator itself, not through Rand.
  Random& random = TheRuntime().random();
  const float radius = random.Float(0, winCoinManager->HieghtRect_2());
  const auto degrees = static_cast<float>(random.Int(0, 360));
  const Vec2 scattered = posStartCanvas + Matt::Get_posOnCirkl(radius, degrees);
  // The times and the goal are read while the chain is built, so a counter located again later
  // does not redirect a coin already under way.
  Sequence(*this)
      .AppendInterval(winCoinManager->TimeWait_1())
      .AppendCallback([this] { node().SetActive(true); })
      .Append(tween::AnchoredMove(*_rectTransform, scattered, winCoinManager->TimeGo_2()))
      .AppendInterval(winCoinManager->TimeWait_3())
      .Append(
          tween::AnchoredMove(*_rectTransform, winCoinManager->PosCanTarget_4(), winCoinManager->TimeGo_4()))
      .AppendCallback([this] { Dispose(); });
}

void WinCoin::Target4_to_posCan(Vec2 posFinishCanvas, float TimeGo) {
  tween::AnchoredMove(*_rectTransform, posFinishCanvas, TimeGo)
      .From(winCoinManager->PosCanTarget_4())
      .OwnedBy(*this)
      .OnComplete([this] { Dispose(); });
}

void WinCoinManager::ShowWinCoin(const Vec3& posMir, int countCoin, std::function<void()> callback) {
  const Vec2 start = Vec2(cameraMain->WorldToScreen(posMir)) / canvas->ScaleFactor();
  for (int coin = 0; coin < countCoin; ++coin) winCoinFactory->Create().ShowGo(start);
  // One timer serves the whole burst and adds up the same beats as a coin's chain: 0 + 0.5 + 0.2 +
  // 1 = 1.7 seconds with the default settings.
  tween::DelayedCall(*this, timeWait_1 + timeGo_2 + timeWait_3 + timeGo_4, std::move(callback));
}

void WinCoinManager::PayCoins(const Vec3& posMir, int countCoin) {
  ShowWinCoin(posMir, countCoin, [this, countCoin] {
    dataMainManager->PlusDataMain(game::DataMainPeremen::countCoinLong, std::int64_t{countCoin}, true);
  });
}

void WinCoinManager::Target4_to_posCan(Vec2 posCan, int countCoin, float TimeGo) {
  constexpr float kBetweenCoins = 0.1f;
  const auto sendOne = [this, posCan, TimeGo] {
    winCoinFactory->Create().Target4_to_posCan(posCan, TimeGo);
    dataMainManager->PlusDataMain(game::DataMainPeremen::countCoinLong, std::int64_t{-1}, false);
  };
  // Three coins leave at 0, 0.1 and 0.2 seconds, each taking one off the count, and a single save
  // follows at 0.3.
  const Sequence payment(*this);
  for (int coin = 0; coin < countCoin; ++coin) payment.AppendCallback(sendOne).AppendInterval(kBetweenCoins);
  payment.AppendCallback([this] { dataMainManager->Save(); });
}

void WinCoinManager::OnStart() {
  // A layout may still move the counter in the first frames.
  constexpr float kLayoutSettled = 2;
  cameraMain = Camera::Main();
  // Pixels are divided by the canvas scale: a share of 0.1 on a screen 1080 high at scale 2 gives
  // a radius of 54.
  hieghtRect_2 = hieghtProcent_2 * ScreenSize().y / canvas->ScaleFactor();
  FindCounter();
  tween::DelayedCall(
      *this, kLayoutSettled, [this] { FindCounter(); }, TimeBase::Unscaled);
}

}  // namespace Kernova
