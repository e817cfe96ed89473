// The playtest tool: plays the real game on a virtual clock, as fast as it can and without a display.
#include <CLI/CLI.hpp>

#include <iostream>
#include <regex>

#include "content/Game.h"
#include "playtest/Campaign.h"
#include "playtest/Drive.h"
#include "playtest/Monkey.h"
#include "playtest/gallery/Gallery.h"

namespace {

constexpr int kGameFailed = 1;

// The pattern must match the whole text and allows two to four digits a side with no leading zero,
// so a side runs from 10 to 9999 and std::stoi cannot overflow. 540x1170 gives {540, 1170}, while
// 0x500 throws a ValidationError, which CLI11 reports like its own parse errors.
engine::Vec2i ParseSize(const std::string& text) {
  std::smatch sides;
  if (!std::regex_match(text, sides, std::regex("([1-9][0-9]{1,3})x([1-9][0-9]{1,3})"))) {
    throw CLI::ValidationError("--size", "expected WxH, such as 540x1170");
  }
  return {std::stoi(sides[1]), std::stoi(sides[2])};
}

// Reads the command line into the options and the one thing to play.
class CommandLine {
 public:
  using Play = std::function<void(playtest::Session&)>;

  CLI::App app{"Plays Gridhold without a person."};
  playtest::Options options;
  std::function<void(engine::Runtime&)> start = game::StartGame;
  // Stays empty for the gallery, which is how main tells it apart.
  Play play;

  CommandLine() {
    app.require_subcommand(1);
    // Lets the shared options stand after the subcommand too, as in play --seed 3. Subcommands
    // inherit this when they are added, so it has to be set before Add is called.
    app.fallthrough();
    app.add_option("--data-dir", options.dataFolder, "Folder of the saves (default: a fresh temporary one)");
    app.add_option("--seed", options.seed, "The same seed and input give the same run");
    app.add_option_function<std::string>(
        "--size", [this](const std::string& text) { options.screenSize = ParseSize(text); },
        "Screen in pixels (default: 540x1170)");
  }

  // The callback runs during parsing, for the chosen subcommand, and just stores the action; main
  // plays it once parsing is over.
  CLI::App& Add(const std::string& name, const std::string& help, Play action) {
    return *app.add_subcommand(name, help)->callback([this, action] { play = action; });
  }
};

void AddPlay(CommandLine& line) {
  struct Settings {
    playtest::CampaignLength length;
    int winsThere = 2;
    std::string policy = "sensible";
  };
  // The options write into these settings after AddPlay has returned, so the action shares their
  // ownership to keep them alive.
  const auto settings = std::make_shared<Settings>();
  CLI::App& command = line.Add("play", "Play on through menu and matches, with a line of JSON for each match",
                               [settings](playtest::Session& session) {
                                 const auto policy = settings->policy == "sensible"
                                                         ? playtest::SensiblePolicy()
                                                         : playtest::CarelessPolicy(session.platform().seed);
                                 playtest::PlayCampaign(session, *policy, settings->length, std::cout);
                               });
  command.add_option("--until-arena", settings->length.lastArena, "Stop after the first match there");
  command.add_option("--matches", settings->length.matches, "How many (default: 1)")
      ->check(CLI::PositiveNumber);
  command.add_option("--policy", settings->policy, "Who plays (default: sensible)")
      ->check(CLI::IsMember({"sensible", "careless"}));

  const auto skipToHardest = [&line, settings](const std::string& name) {
    // The number of wins is read when the game starts and not here, so --arena-wins counts
    // wherever it stands on the command line. The fraction is looked up at once, after the
    // IsMember check below has let the name through.
    line.start = [settings,
                  fraction = engine::EnumNamed<game::TypeFraction>(name).value()](engine::Runtime& runtime) {
      game::StartGame(runtime);
      playtest::SkipToHardest(runtime, fraction, settings->winsThere);
    };
  };
  CLI::Option* hardest =
      command
          .add_option_function<std::string>("--hardest", skipToHardest,
                                            "Begin at the hardest difficulty, with this main fraction")
          ->check(CLI::IsMember({"Human", "Elf", "Orc", "Greed"}));
  command
      .add_option("--arena-wins", settings->winsThere,
                  "Earlier wins in that arena; with 0 no other fraction joins (default: 2)")
      ->check(CLI::NonNegativeNumber)
      ->needs(hardest);
}

void AddMonkey(CommandLine& line) {
  // The option is bound to the double itself, and the action's copy of the pointer keeps it alive
  // once this function returns.
  const auto seconds = std::make_shared<double>(60);
  line.Add("monkey", "Tap, drag and type at random",
           [seconds](playtest::Session& session) { playtest::RunMonkey(session, *seconds, std::cout); })
      .add_option("--seconds", *seconds, "Of game time (default: 60)")
      ->check(CLI::PositiveNumber);
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  line.Add("drive", "Obey commands from standard input, answering each with a line of JSON",
           [](playtest::Session& session) { playtest::Drive(session, std::cin, std::cout); });
  AddPlay(line);
  AddMonkey(line);
  std::filesystem::path gallery;
  line.app.add_subcommand("gallery", "Write a picture of every screen, and sheets of all cards and models")
      ->add_option("DIR", gallery, "Folder of the pictures")
      ->required();
  // On a bad command line or --help this macro returns from main with CLI11's own exit code.
  CLI11_PARSE(line.app, argc, argv);

  try {
    // One subcommand is required and gallery alone stores no action, so an empty play means the
    // gallery.
    if (!line.play) return playtest::TakeGallery(gallery, line.options) ? 0 : kGameFailed;
    playtest::Session session(line.options, line.start);
    line.play(session);
    return session.Finish() ? 0 : kGameFailed;
  } catch (const std::exception& error) {
    // Errors go to standard error, which keeps them out of the JSON lines on standard output.
    std::cerr << "playtest: " << error.what() << '\n';
    return kGameFailed;
  }
}
