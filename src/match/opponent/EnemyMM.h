// The computer opponent. It walks the same stages as the player in a loop of its own, at most one ahead,
// and plays its half of the board through the same cell rules. A service of the match scene, with which
// its loop ends.
#pragma once

#include "framework/services/AbstractService.h"
#include "match/board/CellOne.h"
#include "match/flow/Stages.h"

namespace game {

class CellMM;
class LawSaver;
class UnitMM;

class EnemyMM : public AbstractService<EnemyMM> {
 public:
  // Its own stage.
  int nEtap012 = 0;

  void Init();
  void ProcessGame();

  // Every income is scaled by the difficulty. The gold is kept from one match to the next.
  void PlusGold(float plusGold);
  void MinusGold(float minusGold);

  // How long it thinks: briefly while the player is waiting for it.
  float GetSecondDelay() const;

  void ProcessGame_Start();
  void ProcessGame_Card();
  void ProcessGame_More();
  Task ProcessGame_Law();
  Task ProcessGame_Shop();
  Task ProcessGame_Battle();
  bool BuildRandom_LAW(TypeCard typeCardVIBOR);

 private:
  Task ProcessGame1();
  Task PlayStage(TypeEtap stage);
  void CatchUp();
  Task Think();
  // The player's hearts less its own.
  int HeartsLead() const;

  void FillCardPool();
  const CardTable* CardToTry(const CardTable& drawn);
  TypeLaw ChooseLaw() const;

  Inject<GameSettingMM> gameSettingMM1{this};
  Inject<CellMM> cellMM{this};
  Inject<UnitMM> unitMM{this};
  Inject<CardSaver> cardSaver{this};
  Inject<LawSaver> lawSaver{this};
  Inject<IDataMainManager> dataMainManager{this};
  CancellationSource cts;
  // As of its last card turn.
  CellList listOpenCell;
  // Grows with every card turn, so that the fractions met before keep their weight.
  std::vector<const CardTable*> cardTableS;
};

}  // namespace game
