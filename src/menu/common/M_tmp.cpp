/*
 * Writes a progress value into its label, passing whole numbers through M_ActMM first so that
 * amounts held back stay out.
 */
#include "menu/common/M_tmp.h"

#include "engine/base/Format.h"
#include "menu/results/M_ActMM.h"

namespace game {
namespace {

struct PlainText {
  std::string operator()(std::monostate) const { return {}; }
  std::string operator()(bool flag) const { return flag ? "True" : "False"; }
  std::string operator()(const auto& value) const { return Format("{0}", value); }
};

}  // namespace

void M_tmp::Do(On<IOnChangeDataMain>, DataMainPeremen key, const DataMainValue&,
               const DataMainValue& newValue) {
  // A change under the lock is dropped, not queued, so the label keeps its old text until a later
  // change of this key.
  if (key == dataMainPeremen && !m_ActMM->isLockUpdateInfoRes) Show(newValue);
}

void M_tmp::Show(const DataMainValue& value) {
  // Only an int can have a part held back; other kinds are printed as they are, and an unset value
  // as blank.
  const int* number = std::get_if<int>(&value);
  text->SetText(number ? Format("{0}", m_ActMM->Shown(dataMainPeremen, *number))
                       : std::visit(PlainText{}, value));
}

}  // namespace game
