// The progress store as its users see it: typed values by key, with a notice of every change. It
// lives for the whole run, and reaches the disk only when a caller asks.
//
//   if (progress->Get<int>(DataMainPeremen::Meta_Gem) >= fee)
//     progress->MinusDataMain(DataMainPeremen::Meta_Gem, fee, true);
#pragma once

#include "data/progress/DataMain.h"
#include "engine/base/Errors.h"
#include "framework/services/ObserverList.h"

namespace game {

// Do(key, oldValue, newValue), after every accepted set, also one that changed nothing.
struct IOnChangeDataMain
    : Observer<IOnChangeDataMain, DataMainPeremen, const DataMainValue&, const DataMainValue&> {};

// Throws InvalidCastError for a value of another type.
template <class T>
T Unbox(const DataMainValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw InvalidCastError("a progress value is of another type");
}

class IDataMainManager {
 public:
  ObserverList<IOnChangeDataMain> OnChangeDataMain;

  // The key's default until it is set, and when its stored value fails the check. Nothing for `not_`.
  virtual DataMainValue GetDataMain(DataMainPeremen dataMainPeremen) const = 0;

  // These two ignore `not_`, and a value that is not exactly of the key's type. The result is clamped
  // to the key's range; whole numbers saturate.
  virtual void SetDataMain(DataMainPeremen dataMainPeremen, DataMainValue value, bool isSave) = 0;
  virtual void PlusDataMain(DataMainPeremen dataMainPeremen, const DataMainValue& plusValue, bool isSave) = 0;
  // Throws KeyNotFoundError and InvalidCastError in those two cases.
  virtual void MinusDataMain(DataMainPeremen dataMainPeremen, const DataMainValue& minusValue,
                             bool isSave) = 0;

  virtual void Save() = 0;

  // T is int, bool, std::string, float or std::int64_t.
  template <class T>
  T Get(DataMainPeremen key) const {
    return Unbox<T>(GetDataMain(key));
  }

 protected:
  ~IDataMainManager() = default;
};

}  // namespace game
