/*
 * Initialises and lists every state before entering the first, so that an Enter can already switch
 * to another one.
 */
#include "framework/turns/HodManager.h"

namespace Kernova {

void Hod::Init(HodManager& hodManager1) { hodManager = hodManager1; }

void HodManager::OnStart() {
  for (Hod* hod : node().FindAllBelow<Hod>()) {
    hod->Init(*this);
    list_Hod.emplace_back(hod);
  }
  current_Hod = First([](const Hod& hod) { return hod.isFirst(); });
  current_Hod->Enter();
}

void HodManager::OnDestroy() {
  if (current_Hod) current_Hod->Exit();
  for (const Ref<Hod>& hod : list_Hod) hod->Dispose();
}

Hod& HodManager::First(bool (*matches)(const Hod&)) const {
  for (const Ref<Hod>& hod : list_Hod) {
    if (matches(*hod)) return *hod;
  }
  throw InvalidOperationError("the scene holds no such turn state");
}

void HodManager::SwitchTo(Hod& target) {
  current_Hod->Exit();
  current_Hod = target;
  target.Enter();
  // A switch made inside Enter finishes and notifies first; this outer notice then names the state
  // that is current by now, not `target`.
  OnChangeHod.Notify(*current_Hod);
}

}  // namespace Kernova
