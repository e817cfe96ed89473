/*
 * Runs a tour of the game in a session of its own and adds up what went wrong in the album. Make
 * starts the game, lets the caller prepare it, runs the tour and closes the session; the tour
 * alternates between arranging, awaiting and shooting.
 */
#include "playtest/gallery/Album.h"

#include "content/Game.h"
#include "engine/ui/UiQueries.h"
#include "framework/scenes/LoadingScreen.h"

namespace playtest {

using namespace game;

void SetUpThePlayer(Node& run) {
  using enum DataMainPeremen;
  auto& progress = *run.Resolve<IDataMainManager>();
  const std::initializer_list<std::pair<DataMainPeremen, DataMainValue>> profile{
      {isTutorialNeed, false}, {Meta_namePL, "Rowan"}, {nLevel, 12},           {Meta_Gem, 245},
      {Meta_hamer, 380},       {Meta_key, 27},         {Meta_Experience, 460}, {Meta_CupCurent, 104},
      {Meta_lvlLiga, 2},       {STAT_countWin, 8},     {STAT_countLost, 3}};
  for (const auto& [key, value] : profile) progress.SetDataMain(key, value, false);
}

void Visit::Make(Album& album, const std::function<void(Node&)>& prepare,
                 const std::function<void(Visit&)>& tour) {
  Session session(album.options, [&](Runtime& runtime) {
    StartGame(runtime);
    if (prepare) prepare(runtime.tree().Root());
  });
  Visit visit(album, session);
  tour(visit);
  // Adds one fault at most for each visit, however many errors it logged. If the tour throws, this
  // is not reached.
  album.faults += !session.Finish();
}

void Visit::Shoot(std::string_view name) {
  session_.SaveScreenshot(album_.folder / fmt::format("{}.png", name));
  for (const VisibleText& seen : VisibleTexts()) {
    // Only the left and right edges of the screen are checked here.
    if (!seen.isCut && seen.box.min.x >= 0 && seen.box.max.x <= ScreenSize().x) continue;
    LogWarning(fmt::format("{}: \"{}\" is cut", name, seen.text));
    ++album_.faults;
  }
  NoteProgress();
}

void Visit::Set(DataMainPeremen key, DataMainValue value) {
  Service<IDataMainManager>().SetDataMain(key, std::move(value), false);
}

void Visit::Tap(std::initializer_list<std::string_view> buttons) {
  for (const std::string_view button : buttons) {
    if (!Press(button)) throw Error(fmt::format("the button {} cannot be reached", button));
  }
}

bool Visit::Shows(std::string_view text) const {
  // Compares whole texts: "Continue" does not match a longer text that contains it.
  return std::ranges::count(VisibleTexts(), text, &VisibleText::text) > 0;
}

// Tests before the first wait, then every 0.05 seconds of game time. It sets no time limit itself.
void Visit::Await(const std::function<bool()>& condition, double thenSeconds) {
  constexpr double kGlanceSeconds = 0.05;
  while (!condition()) Wait(kGlanceSeconds);
  Wait(thenSeconds);
}

void Visit::AwaitText(std::string_view text, double thenSeconds) {
  Await([&] { return Shows(text); }, thenSeconds);
}

void Visit::AwaitScene(int index) {
  // Looked up once and held by reference, so the curtain has to outlive the change of scene.
  const auto& curtain = runtime().tree().Root().GetBelow<LoadingScreen>();
  Await([&] { return SceneIndex() == index && !curtain.image->blocksInput; });
}

}  // namespace playtest
