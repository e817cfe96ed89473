// Pooled labels in the world that face the camera, rise under their parent and are taken back. A label
// keeps the colour and size that it was last given.
#pragma once

#include "engine/render/WorldSprite.h"
#include "framework/services/AbstractService.h"
#include "framework/states/ISceneState.h"
#include "kits/pooling/KitObject.h"
#include "kits/pooling/LiveSet.h"

namespace Kernova {

class AbstractText : public KitObject<> {
 public:
  struct Factory : PooledFactory<AbstractText> {};

  virtual void GoToUp(std::string textToUp) = 0;
  virtual void GoToUp(std::string textToUp, const Color& color) = 0;
  virtual void GoToUp(std::string textToUp, float sizeText, float HightAnim) = 0;
};

using TextFactory = KitInstaller<AbstractText, 100>;

class ITextManager {
 public:
  // How far a label rises, in its parent's units, for how many seconds, and whether it fades meanwhile.
  virtual float hightAnim() const = 0;
  virtual float timeAmin() const = 0;
  virtual bool isFade() const = 0;

  // `look` is nothing, a colour, or a font size and a height to rise.
  void Creat(Node& parent, const Vec3& posMir, std::string textToUp, auto... look) {
    Lend(parent, posMir).GoToUp(std::move(textToUp), look...);
  }
  virtual void Del(AbstractText& text) = 0;

 protected:
  ~ITextManager() = default;

  virtual AbstractText& Lend(Node& parent, const Vec3& posMir) = 0;
};

class TextManager : public AbstractService<ITextManager>, public ITextManager {
 public:
  float _hightAnim = 2;
  float _timeAmin = 4;
  bool _isFade = false;

  float hightAnim() const override { return _hightAnim; }
  float timeAmin() const override { return _timeAmin; }
  bool isFade() const override { return _isFade; }
  void Del(AbstractText& text) override { ListText.Del(text); }

 private:
  AbstractText& Lend(Node& parent, const Vec3& posMir) override;

  Inject<AbstractText::Factory> textFactory{this};
  LiveSet<AbstractText> ListText;
};

class TextStd : public AbstractText, public IOnUpdate {
 public:
  void GoToUp(std::string textToUp) override { Rise(std::move(textToUp), textManager->hightAnim()); }
  void GoToUp(std::string textToUp, const Color& color) override;
  void GoToUp(std::string textToUp, float sizeText, float HightAnim) override;

  void OnCreate() override;
  void OnEnable() override { Observe(sceneState->OnUpdate); }
  void Do(On<IOnUpdate>, float) override { FaceCamera(); }

 private:
  void Rise(std::string textToUp, float height);
  void FaceCamera() { node().LookAt(TFM_cameraMain->Position()); }
  void Reset() override;

  Inject<ITextManager> textManager{this};
  Inject<ISceneState> sceneState{this};
  Ref<WorldText> label;
  Ref<Node> TFM_cameraMain;
};

}  // namespace Kernova
