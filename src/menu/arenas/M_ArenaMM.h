// The arena carousel. It builds a page for each arena that may be seen, knows which page is in view and
// tells its observers when that page, or its state, changes.
#pragma once

#include "menu/arenas/M_Arena.h"
#include "menu/arenas/SnapfolioRect.h"

namespace game {

// Do(indexArenaCurent, isOpen); the flag is also false when a drag starts.
struct IOnChangeArana : Observer<IOnChangeArana, int, bool> {};

class M_ArenaMM : public AbstractService<M_ArenaMM> {
 public:
  Template pageTemplate;
  Ref<Node> contentForArena;
  Ref<SnapfolioRect> snapfolioRect;
  int indexArenaCurent = -1;
  // A page's place here is its arena's index, since hidden pages come last.
  std::vector<Ref<M_Arena>> list_M_Arena;
  ObserverList<IOnChangeArana> OnChangeArana;

  // Once a scene.
  void Init(int indexArenaCurent_SET);
  M_Arena& Get_MArenaCurent() const { return Get_MArena(indexArenaCurent); }
  M_Arena& Get_MArena(int indexArena) const { return *At(list_M_Arena, indexArena); }
  void WasOpenArena_current();

  void OnCreate() override;

 private:
  bool IsHidden(const ArenaTable& row) const;
  void OnSelectedPageChanged(int iArena);
  void OnStartDrag();
  void OnClickCenter() const { Get_MArenaCurent(); }

  Inject<DataArenaMM> dataArenaMM{this};
  std::vector<Ref<UiRect>> list_RectTransform;
  bool isInit = false;
};

}  // namespace game
