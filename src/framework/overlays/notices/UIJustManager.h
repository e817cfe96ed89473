// A scene's service for pop-up notices, such as the banner after a battle. It finds them below its node,
// shows and hides them by type, and keeps its layer on the stack while any may be visible.
#pragma once

#include <map>

#include "framework/overlays/AbstractOverlay.h"
#include "framework/windows/IUIElemExtension.h"

namespace Kernova {

enum class TypeUIJust {
  not_ = 0,
  Win_Battle = 11,
  Win_Arena = 12,
  Win_Continue = 13,
  Lost_Battle = 14,
  Lost_Continue = 15,
  Lost_Arena = 16,
  newTier = 17,
  Notion_Build = 301,
  Notion_Battle = 302,
  Notion_Wave = 303,
  Notion_Text = 304,
  Home_cup = 500,
};

class IJustElem : public virtual IUIElemExtension {
 public:
  virtual TypeUIJust typeUIJust() const = 0;
  // False from the moment it begins to hide.
  virtual bool IsShow() const = 0;
  virtual void DoShow() = 0;
  virtual void DoHide() = 0;

 protected:
  ~IJustElem() = default;
};

// A type that the scene has no notice for is a KeyNotFoundError, in UpdateParam too.
class IUIJustManager : public IParamForwarder<TypeUIJust> {
 public:
  virtual void ShowUIJust(TypeUIJust typeUIJust) = 0;
  virtual void HideUIJust(TypeUIJust typeUIJust) = 0;

 protected:
  ~IUIJustManager() = default;
};

class UIJustManager : public AbstractOverlay<IUIJustManager>, public IUIJustManager {
 public:
  void ShowUIJust(TypeUIJust typeUIJust) override;
  void HideUIJust(TypeUIJust typeUIJust) override;

  void OnCreate() override;

 private:
  IJustElem& Notice(TypeUIJust typeUIJust) const { return *Lookup(Dictionary_Type_IJust, typeUIJust); }
  IUIElemExtension* ParamReceiver(TypeUIJust typeUIJust) override { return &Notice(typeUIJust); }
  void HideOverlayIfUnused();

  std::map<TypeUIJust, Ref<IJustElem>> Dictionary_Type_IJust;
};

}  // namespace Kernova
