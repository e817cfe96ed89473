// A pool of scene elements by type. Their originals stand below the service, built by Instantiate, and
// an element hands itself back.
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "framework/pools/KindPools.h"
#include "framework/services/AbstractService.h"

namespace Kernova {

struct ConfigElement {
  enum class TypeElement { not_ = 0, CasinoItemBuyCanvas = 20 };
};

class AbstractElement;

class IElementManager {
 public:
  // Placed, active and shown. A type without an original is a KeyNotFoundError.
  virtual AbstractElement& Get_element(ConfigElement::TypeElement typeElement, const Vec3& posMir) = 0;
  // A second give-back of one lending does nothing.
  virtual void DoHide(AbstractElement& element) = 0;

 protected:
  ~IElementManager() = default;
};

class AbstractElement : public AbstractBehaviour {
 public:
  ConfigElement::TypeElement typeElement{};
  // Copies made in advance.
  int count = 10;

  virtual void OnShow() = 0;
  virtual void OnHide() = 0;
  virtual void Do1() = 0;
  void DoHide() { elementManager->DoHide(*this); }

 private:
  friend class KindPools<ConfigElement::TypeElement, AbstractElement>;

  int countPool() const { return count; }
  void Init() {}
  Node& GetNode() const { return node(); }

  Inject<IElementManager> elementManager{this};
};

class OneElement : public AbstractElement {
 public:
  void OnShow() override {}
  void OnHide() override {}
  void Do1() override {}
};

class ElementPartic8 : public OneElement {
 public:
  void OnCreate() override { myParticleSystem = node().GetBelow<ParticleEmitter>(); }
  void OnShow() override { myParticleSystem->Play(); }
  void OnHide() override { myParticleSystem->Stop(); }

 private:
  Ref<ParticleEmitter> myParticleSystem;
};

// Keeps its material from one lending to the next.
class MaterialElement : public OneElement {
 public:
  void OnCreate() override { myRenderer = node().GetBelow<MeshRenderer>(); }
  void Set_Material(SharedMaterial newMaterial) { myRenderer->SetMaterial(std::move(newMaterial)); }

 private:
  Ref<MeshRenderer> myRenderer;
};

class ElementManager : public AbstractService<IElementManager>, public IElementManager {
 public:
  AbstractElement& Get_element(ConfigElement::TypeElement typeElement, const Vec3& posMir) override;
  void DoHide(AbstractElement& element) override;

  void OnCreate() override;

 private:
  KindPools<ConfigElement::TypeElement, AbstractElement> pools;
};

}  // namespace Kernova
