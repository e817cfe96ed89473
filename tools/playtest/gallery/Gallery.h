// `playtest gallery`: a picture of every screen and window, of each fraction's board and battle, and
// sheets of all cards and models, for judging the look by eye.
#pragma once

#include "playtest/gallery/Album.h"

namespace playtest {

// It never touches the options' data folder. False if a text was cut or the game logged an error.
bool TakeGallery(const std::filesystem::path& folder, Options options);

// The arena that the menu's player has reached. The menu shows its page, and the won and the lost match
// are played on it, so that their result windows show the rewards that the page promises.
constexpr int kPlayersArena = 2;

void TourMenu(Album& album);
void TourMatches(Album& album);

}  // namespace playtest
