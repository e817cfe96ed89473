// Two debugging aids that no shipped scene holds: one asks for a time scale while it is enabled, the
// other shows the scale in force on the text of its node.
#pragma once

#include "engine/base/Format.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/widgets/Text.h"
#include "framework/time/TimeScaleManager.h"

namespace Kernova {

// Starts disabled.
class TimeScaleDebug : public Component {
 public:
  float scale = 0.5f;

  void OnCreate() override { SetEnabled(false); }
  void OnEnable() override { timeScaleManager->BeginTimeScale(timeScaleHandle, scale); }
  void OnDisable() override {
    if (timeScaleHandle.IsValid()) timeScaleManager->EndTimeScale(timeScaleHandle);
  }

 private:
  Inject<ITimeScaleManager> timeScaleManager{this};
  TimeScaleHandle timeScaleHandle;
};

class TimeScaleDebugIndicator : public Component {
 public:
  void OnCreate() override { text = node().Get<Text>(); }
  void OnFrame() override { text->SetText(Format("TimeScale: {0}", TheRuntime().clock().timeScale)); }

 private:
  Ref<Text> text;
};

}  // namespace Kernova
