// What the two sides of one match share: the stages and their fractions, where each side stands, and the
// laws it holds. A service of the match scene; the player's loop and the opponent's meet only here.
#pragma once

#include <algorithm>
#include <vector>

#include "data/Kinds.h"
#include "engine/render/Material.h"
#include "framework/services/AbstractService.h"
#include "match/flow/Stages.h"

namespace engine {
class MeshRenderer;
}

namespace Kernova {
class HodManager;
}

namespace game {

class CardSaver;
class ConfigMM;
class DataArenaMM;
class EnemyMM;
class IDataMainManager;
class LawMiniOne;
class LawSaver;
struct CardTable;

class GameSettingMM : public AbstractService<GameSettingMM> {
 public:
  enum class TypeProcessGame { not_ = 0, process_buyCard = 1, ready_Battle = 2, process_Battel = 3 };

  static constexpr auto allTypeEtapS = kStages;
  // Every interval between hits is divided by it.
  static constexpr float speedGameX = 3;

  // One for each playable fraction, in their order.
  std::array<SharedMaterial, kPlayableFractions.size()> materialGroundS;
  std::array<Template, kPlayableFractions.size()> sceneryS;
  Ref<MeshRenderer> groundMeshRenderer;
  // The walls of the battlefield, active only while a fight lasts.
  Ref<Node> GOB_gameColliders;

  Ref<EnemyMM> enemyMM;
  Ref<HodManager> hodManager;
  bool isTutorial = false;
  std::vector<TypeFraction> allTypeEtapS_Fraction;
  // The player's stage.
  int nEtap012 = 0;
  TypeProcessGame typeProcessGame_my{}, typeProcessGame_enemy{};

  // Bought or granted, and still to be placed or sold by the player.
  std::vector<TypeCard> typeCard_forShop;
  int countFreeReroll = 0;
  std::vector<TypeLaw> lawsCurrent_my, lawsCurrent_enemy;
  bool isLaw_Overwork_my = false, isLaw_Overwork_enemy = false;
  bool isLaw_Populate_my = false, isLaw_Populate_enemy = false;

  // Before any other service of the match is set up.
  void Init(HodManager& hodManager1);

  // The main fraction first. One that stands twice is drawn twice as often.
  const std::vector<TypeFraction>& typeFraction_Action() const { return fractionsInPlay; }
  TypeFraction MainFraction() const { return fractionsInPlay.front(); }
  // Only the main fraction's base is ever drawn.
  bool IsForeignBase(const CardTable& card) const;
  // The cards of every fraction in play, and the one that opens a cell.
  std::vector<const CardTable*> ShopStock() const;
  std::vector<TypeLaw> AllowedLaws() const;

  const std::vector<TypeLaw>& LawsOf(bool isMy) const { return isMy ? lawsCurrent_my : lawsCurrent_enemy; }
  bool HoldsLaw(bool isMy, TypeLaw law) const { return std::ranges::count(LawsOf(isMy), law) > 0; }
  bool IsOverworked(bool isMy) const { return isMy ? isLaw_Overwork_my : isLaw_Overwork_enemy; }
  bool IsPopulated(bool isMy) const { return isMy ? isLaw_Populate_my : isLaw_Populate_enemy; }
  // Records the law and raises its flag, if it has one. What it gives at once is up to the caller.
  void AdoptLaw(bool isMy, TypeLaw law);
  void UpdateMiniLaw();

  const SharedMaterial& GetMaterialGround() const { return materialGroundS[GroundIndex()]; }
  Vec2 GetPixelForRay(Vec2 posPixel) const { return {posPixel.x, posPixel.y + pixel_7_procent}; }

 private:
  void DrawFractionsInPlay();
  void DrawExtraFraction(int numberArena);
  void DrawStageFractions();
  void DrawOpponent();
  void DressGround();
  std::size_t GroundIndex() const;

  Inject<IDataMainManager> dataMainManager{this};
  Inject<ConfigMM> configMM{this};
  Inject<DataArenaMM> dataArenaMM{this};
  Inject<CardSaver> cardSaver{this};
  Inject<LawSaver> lawSaver{this};
  std::vector<TypeFraction> fractionsInPlay{TypeFraction::Human};
  std::vector<Ref<LawMiniOne>> LawMiniOneS;
  float pixel_7_procent = 0;
};

}  // namespace game
