/*
 * Dresses a building for its side and level, and picks the state in which it fights. Init binds it
 * to its cell, starts its state machine and then shows the level. GoFight takes fresh stats from
 * the cell before it switches state, and StopFight returns the machine to rest.
 */
#include "battle/buildings/BuildOne.h"

#include "battle/buildings/HodBuild_Growths.h"
#include "battle/buildings/HodBuild_Summoners.h"
#include "engine/tween/Tweens.h"
#include "match/board/CellOne.h"

namespace game {
namespace {

constexpr Color kUnlit{0, 0, 0, 1};
constexpr Color ColorEmissionColor{0.35f, 0.35f, 0.35f, 1};
constexpr float kBunker = 2;

}  // namespace

void BuildOne::Init(bool isMy1, int nLevel1, TypeCard typeCard1, CellOne& cellOne1) {
  Bind(isMy1, nLevel1, typeCard1, cellOne1);
  hodBuildCC = node().GetBelow<HodBuildCC>();
  hodBuildCC->Init(*this);
  SetLvL(nLevel1);
}

void BuildOne::SetLvL(int nLvL) {
  nLevel = nLvL;
  for (const auto* looks : {&GOB_vizualS_my, &GOB_vizualS_enemy}) {
    for (const Ref<Node>& look : *looks) look->SetActive(false);
  }
  const std::vector<SharedMaterial>& materials = MaterialsOf(isMy);
  // Materials are worn only when there is one for each level. Level 1 wears entry 0, and a level
  // above kCellLevels wears the last entry.
  if (materials.size() == kCellLevels) Wear(At(materials, std::min(nLvL, kCellLevels) - 1));
  const std::vector<Ref<Node>>& looks = isMy ? GOB_vizualS_my : GOB_vizualS_enemy;
  if (!looks.empty()) At(looks, nLvL - 1)->SetActive(true);

  // Gathered last, once this level's look is switched on, so that DoEmission flashes the renderers
  // that show now.
  const std::vector<MeshRenderer*> shown = node().FindAllBelow<MeshRenderer>();
  meshRendererS.assign(shown.begin(), shown.end());
}

void BuildOne::DoEmission(float time) {
  for (const Ref<MeshRenderer>& renderer : meshRendererS) {
    Material& material = renderer->OwnMaterial();
    // Without this, the previous flash would go on writing the same colour.
    tween::Kill(material);
    // The yoyo returns to the colour it starts from, so starting unlit makes the flash end unlit.
    material.SetColor(kEmissionProperty, kUnlit);
    // Two loops of half the time each: a flash of 1 second brightens for 0.5 and fades for 0.5.
    tween::MaterialColor(material, kEmissionProperty, ColorEmissionColor, time / 2).SetLoops(2, Loop::Yoyo);
  }
}

void BuildOne::SetStats() {
  // Starting again from the cell's value keeps the law's bonus from piling up over several
  // battles.
  damage = cellOneActiv->statCurent_Damage;
  SharpenBlades();
  SetHitRate(cellOneActiv->statCurent_HitsSecond);
  // Has to follow SetHitRate, which overwrites the interval. An interval of 0.5 seconds becomes
  // 0.25.
  if (HoldsLaw(TypeLaw::All_Bunker)) betweenHit /= kBunker;
}

void BuildOne::GoFight() {
  // The stats have to be ready before the switch, since a fighting state starts its loop on entry
  // with its attack timer at zero.
  SetStats();
  switch (cardTable->typeBuild) {
    using enum TypeBuild;
    case Human_Tower:
    case Greed_Tower_Dispenser: return hodBuildCC->SwitchHod<HodBuild_FightTower>();
    case Orc_Tower_Mangler: return hodBuildCC->SwitchHod<HodBuild_FightMangler>();
    case Elf_Tower_Orchard: return hodBuildCC->SwitchHod<HodBuild_FightOrchard>();
    case Elf_Build_Mycelium: return hodBuildCC->SwitchHod<HodBuild_FightMycelium>();
    case Orc_Build_Cemetery: return hodBuildCC->SwitchHod<HodBuild_FightCemetery>();
    case Orc_Tower_DemonsAltar: return hodBuildCC->SwitchHod<HodBuild_DemonsAltar>();
    case Human_Castle:
    case Human_Barrack:
    case Human_Blacksmith:
    case Elf_Base_Treant:
    case Elf_Build_Forest:
    case Orc_Base_Pagoda:
    case Greed_Base_Palace:
    case Greed_Build_Beacon:
    // These kinds have no fighting state and stay in the one they are in.
    case Greed_Build_Vault: return;
    // A kind that is not listed above fails loudly instead of standing idle, so a new kind needs a
    // case here.
    default: throw OutOfRangeError();
  }
}

}  // namespace game
