// The fixed data that several scenes share, and the flag that tells whether the run has passed its
// start-up scene. A service of the run.
#pragma once

#include <string>
#include <vector>

#include "engine/picture/Sprite.h"
#include "framework/services/AbstractService.h"

namespace game {

class ConfigMM : public AbstractService<ConfigMM> {
 public:
  static constexpr int X_gemToHamer = 4;

  ConfigMM(std::string nicknames, std::vector<Sprite> avatars)
      : NickS(std::move(nicknames)), spriteAvatarS(std::move(avatars)) {}

  // For generated players; SplitNicknames makes a list of it.
  const std::string NickS;
  // An avatar is known everywhere by its index here.
  const std::vector<Sprite> spriteAvatarS;
  bool PROGRAM_isInit = false;
};

// Every piece between commas, empty ones too, without the white space around it.
std::vector<std::string> SplitNicknames(std::string_view list);

}  // namespace game
