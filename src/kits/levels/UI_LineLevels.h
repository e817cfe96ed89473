// Shows, when it starts, where the player's level stands in its group of five: a row of circles with
// connectors between them, and the group's prize at the end.
#pragma once

#include <vector>

#include "data/progress/IDataMainManager.h"
#include "engine/ui/widgets/Image.h"
#include "engine/ui/widgets/Text.h"
#include "framework/services/AbstractBehaviour.h"

namespace Kernova {

class UI_LineLevels : public AbstractBehaviour {
 public:
  // Four texts, five circles and four connectors.
  std::vector<Ref<Text>> levelText;
  std::vector<Ref<Image>> cirkl;
  std::vector<Ref<Image>> mesh;
  // Of a passed circle, the current one, and a passed connector.
  Color colorBack, colorNow, colorGrey;
  // By group; the last one serves all later groups.
  std::vector<Sprite> targetSprite;
  Ref<Image> ImageTarget;

  void OnStart() override;

 private:
  Inject<game::IDataMainManager> dataMainManager{this};
};

}  // namespace Kernova
