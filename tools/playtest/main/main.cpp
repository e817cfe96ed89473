// The playtest tool: plays the real game on a virtual clock, as fast as it can and without a display.
#include <CLI/CLI.hpp>

#include <iostream>
#include <regex>

#include "content/Game.h"
#include "playtest/Drive.h"

namespace {

constexpr int kGameFailed = 1;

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
  Play play;

  CommandLine() {
    app.require_subcommand(1);
    app.fallthrough();
    app.add_option("--data-dir", options.dataFolder, "Folder of the saves (default: a fresh temporary one)");
    app.add_option("--seed", options.seed, "The same seed and input give the same run");
    app.add_option_function<std::string>(
        "--size", [this](const std::string& text) { options.screenSize = ParseSize(text); },
        "Screen in pixels (default: 540x1170)");
  }

  CLI::App& Add(const std::string& name, const std::string& help, Play action) {
    return *app.add_subcommand(name, help)->callback([this, action] { play = action; });
  }
};

}  // namespace

int main(int argc, char** argv) {
  CommandLine line;
  line.Add("drive", "Obey commands from standard input, answering each with a line of JSON",
           [](playtest::Session& session) { playtest::Drive(session, std::cin, std::cout); });
  CLI11_PARSE(line.app, argc, argv);

  try {
    playtest::Session session(line.options, game::StartGame);
    line.play(session);
    return session.Finish() ? 0 : kGameFailed;
  } catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return kGameFailed;
  }
}
