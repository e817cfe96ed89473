// The windows that reveal, row by row, what a won or a lost match brings. They only show it: the menu
// grants the rewards when it next starts.
#pragma once

#include "engine/flow/Task.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/windows/AbstractWind.h"

namespace game {

class DataArenaMM;
class DataChestMM;
class IDataMainManager;
struct ArenaTable;

// One row of a result window.
struct UI_winRewardOne : Component {
  Ref<Node> myCont;
  // A note beside the reward.
  Ref<Node> myContText;
  Ref<Image> myImage;
  Ref<Text> myText;
};

class ResultWind : public AbstractWind {
 public:
  Ref<UI_winRewardOne> winRewardOne_exes, winRewardOne_key, winRewardOne_cup;

 protected:
  void OnCloseWind() override {}
  const ArenaTable& Arena() const;
  // A completed arena gives half.
  int Experience(int full) const;
  Task Reveal(std::vector<Ref<UI_winRewardOne>> rows);

 private:
  Inject<DataArenaMM> dataArenaMM{this};
  Inject<IDataMainManager> dataMainManager{this};
};

class UI_WindLoss2 : public ResultWind {
  void OnOpenWind() override;
};

class UI_WindWin2 : public ResultWind {
 public:
  Ref<UI_winRewardOne> winRewardOne_gem, winRewardOne_hamer, winRewardOne_chest;

 private:
  void OnOpenWind() override;
  void ShowChest(int lvlChest);

  Inject<DataChestMM> dataChestMM{this};
};

}  // namespace game
