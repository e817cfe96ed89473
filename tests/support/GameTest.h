// The fixture of tests that play the real game: its scenes, tables and save files, on a virtual platform.
#pragma once

#include "content/Game.h"
#include "data/Scenes.h"
#include "data/progress/IDataMainManager.h"
#include "engine/ui/UiQueries.h"
#include "framework/scenes/LoadingScreen.h"
#include "support/RuntimeTest.h"

namespace game {

class GameTest : public RuntimeTest {
 protected:
  // Starts the game anew on the same files. No frame has run yet, so a test can still set progress.
  void Launch() {
    Restart();
    StartGame(*runtime);
  }

  // Runs until that scene is loaded and the curtain is clear.
  void AwaitScene(int index) {
    const auto isShown = [&] {
      return runtime->tree().CurrentSceneIndex() == index &&
             !runtime->tree().Root().GetBelow<LoadingScreen>().image->blocksInput;
    };
    if (!RunUntil(isShown, 30)) throw Error("scene " + KeyText(index) + " did not come up");
  }

  Node& Scene() { return *Ref(runtime->tree().CurrentScene()); }

  // A service of the scene or of the run.
  template <class T>
  T& Service() {
    Node* scene = runtime->tree().CurrentScene();
    return *Ref((scene ? *scene : runtime->tree().Root()).Resolve<T>());
  }

  IDataMainManager& Progress() { return Service<IDataMainManager>(); }

  // The line that the game shows, whole, while the disk has no room for a save.
  static bool SaysTheDiskIsFull() { return Shows("The disk is full: the game is not saved"); }
  // The line that it shows while the disk refuses a save for another reason.
  static bool SaysTheGameCannotSave() { return Shows("The game cannot save: the disk refuses to write"); }
  static bool Shows(std::string_view text) {
    return std::ranges::any_of(VisibleTexts(),
                               [&](const VisibleText& seen) { return seen.text == text && !seen.isCut; });
  }
};

}  // namespace game
