/*
 * Feeds text commands to a live session through Drive and checks the JSON that comes back, one
 * answer for each command line. The session outlives each Run, so clock, network and error count
 * carry over to the next script or finger tap within a test.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "engine/ui/Ui.h"
#include "playtest/Drive.h"

namespace playtest {
namespace {

using namespace engine;
using Json = nlohmann::json;

// A field at the bottom; a button at the top, its right two thirds covered; another wholly covered.
void BuildScreen(Node& scene) {
  scene.Add<Canvas>();
  Node& field = UiRect::Add(scene, "name_field").Dock(Align::Bottom, 100).node();
  field.Add<TextField>().SetParts(field.Add<Text>());
  Node& ok = UiRect::Add(scene, "ok").Dock(Align::Top, 100).node();
  ok.Add<Text>("<color=green>OK</color>");
  ok.Add<Button>().onClick.Add(ok, [] { throw Error("an expected failure"); });
  UiRect::Add(scene, "covered").Place(Align::TopRight, {50, 50}).node().Add<Button>();
  // Added last, so it lies over both buttons: on a screen 375 wide it spans x 125 to 375.
  UiRect::Add(scene, "cover").Place(Align::TopRight, {250, 100}).CatchTouches();
}

class DriveTest : public testing::Test {
 protected:
  std::vector<Json> Run(const std::string& script) {
    std::istringstream commands(script);
    std::stringstream lines;
    Drive(session, commands, lines);
    std::vector<Json> answers;
    for (std::string line; std::getline(lines, line);) answers.push_back(Json::parse(line));
    return answers;
  }

  Session session{{.screenSize = {375, 812}}, [](Runtime& runtime) {
                    runtime.tree().AddScene({"Screen", BuildScreen});
                    runtime.tree().LoadScene(0);
                  }};
};

TEST_F(DriveTest, AScriptTypesAndSeesWhatItCanReach) {
  // y counts up from the bottom, so 100 50 lands in the field docked there.
  const auto answers = Run("step 0.5\ndown 100 50\nup\ntype Иван  <color=red>ы\nerase 1\nlook\n");
  ASSERT_EQ(answers.size(), 6u);
  EXPECT_EQ(answers[0], Json::object());
  const Json& look = answers.back();
  EXPECT_EQ(look["scene"], 0);
  // 35 frames at 60 a second: 30 for step 0.5, the rest for the start and the other commands.
  EXPECT_NEAR(look["time"], 35 / 60.0, 0.001);
  // erase takes the whole letter ы, two bytes in UTF-8; the double space and the tag stay as
  // typed, while the label below loses its tags.
  EXPECT_EQ(look["texts"][0]["text"], "Иван  <color=red>");
  EXPECT_EQ(look["texts"][1]["text"], "OK");
  EXPECT_GT(look["texts"][1]["box"][1], 750);
  ASSERT_EQ(look["buttons"].size(), 2u);
  EXPECT_EQ(look["buttons"][1]["name"], "ok");
  EXPECT_LT(look["buttons"][1]["at"][0], 125);
  EXPECT_TRUE(session.Finish());
}

TEST_F(DriveTest, ABadCommandIsAnsweredAndTakesNoTime) {
  const auto answers =
      Run("\njump\nstep\nstep -1\nstep nan\ndown 1\nmove 1 2 3\nerase 0.5\nnetwork maybe\n\xff\nup 1\n");
  // The empty first line counts too, and the byte 0xff, which is not valid UTF-8, must still get
  // an answer that parses.
  ASSERT_EQ(answers.size(), 11u);
  for (const Json& answer : answers) EXPECT_TRUE(answer.contains("error")) << answer;
  EXPECT_EQ(session.runtime().clock().Frame(), 1u);
}

TEST_F(DriveTest, SetsTheClockAndTheNetworkAndCountsTheGamesErrors) {
  const std::int64_t before = UtcTicks();
  Run("clock -3600\nnetwork off\n");
  EXPECT_EQ(UtcTicks(), before - 3600 * kTicksPerSecond);
  EXPECT_FALSE(session.platform().IsNetworkReachable());

  EXPECT_FALSE(session.finger().TapButton("covered"));
  EXPECT_TRUE(session.finger().TapButton("ok"));
  // The one error is the throw in ok's click handler, and it makes Finish return false.
  EXPECT_EQ(Run("look").at(0)["errors"], 1);
  EXPECT_FALSE(session.Finish());
}

}  // namespace
}  // namespace playtest
