// A scene's windows by identity. It registers the active ones on and below its node when it is
// created; an identity that the scene does not hold is a KeyNotFoundError.
#pragma once

#include <map>

#include "framework/windows/AbstractWind.h"

namespace Kernova {

// UpdateParam(typeWind, value, indexParam) reaches a window whether it is open or not.
class IWindManager : public IParamForwarder<TypeWind> {
 public:
  virtual void OpenWind(TypeWind typeWind) = 0;
  // At once for 0, otherwise after that much unscaled time, whatever happens meanwhile.
  virtual void CloseWind(TypeWind typeWind, float time) = 0;
  virtual bool IsOpenWind(TypeWind typeWind) const = 0;
  virtual bool IsOpenAnyWind() const = 0;

 protected:
  ~IWindManager() = default;
};

class WindManager : public AbstractService<IWindManager>, public IWindManager {
 public:
  void OpenWind(TypeWind typeWind) override { Wind(typeWind).DoOpenWind(); }
  void CloseWind(TypeWind typeWind, float time) override;
  bool IsOpenWind(TypeWind typeWind) const override { return Wind(typeWind).IsOpenWind(); }
  bool IsOpenAnyWind() const override;

  void OnCreate() override;

 private:
  AbstractWind& Wind(TypeWind typeWind) const { return *Lookup(Dictionary_Type_Wind, typeWind); }
  IUIElemExtension* ParamReceiver(TypeWind typeWind) override { return &Wind(typeWind); }

  std::map<TypeWind, Ref<AbstractWind>> Dictionary_Type_Wind;
};

}  // namespace Kernova
