/*
 * Turns the command line into the window platform's options with CLI11. Values are written into
 * locals while the line is parsed, and the network's name is looked up afterwards. A bad value
 * leaves as an exception, while a request for help ends in an empty result.
 */
#include "Options.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <sstream>

namespace game {
namespace {

constexpr int kShortestSide = 100, kLongestSide = 8192;

// Reads a number, a character and a number, and demands that nothing follows: "540x1170" passes,
// "540x1170px" does not reach the end of the text and is refused. A size that clamping would
// change is out of range, such as 99x500.
engine::Vec2i ParseSize(const std::string& text) {
  std::istringstream stream(text);
  engine::Vec2i size;
  char cross = 0;
  stream >> size.x >> cross >> size.y;
  if (stream.fail() || !stream.eof() || cross != 'x' ||
      glm::clamp(size, kShortestSide, kLongestSide) != size) {
    throw CLI::ValidationError(
        "--size", fmt::format("\"{}\" is not a size such as 540x1170, with sides from {} to {}", text,
                              kShortestSide, kLongestSide));
  }
  return size;
}

}  // namespace

std::optional<engine::WindowPlatform::Options> ReadOptions(int argc, char** argv) {
  using engine::NetworkMode;
  // The keys are also the list of allowed values, so the lookup after parsing cannot miss. The
  // default below must be one of them.
  const std::map<std::string, NetworkMode> networkModes{
      {"system", NetworkMode::System}, {"on", NetworkMode::On}, {"off", NetworkMode::Off}};
  engine::WindowPlatform::Options options{.window = {.title = "Gridhold"}};
  std::string network = "system";

  CLI::App line("Gridhold, a strategy game. The mouse is the finger.", "gridhold");
  line.get_formatter()->column_width(28);
  // The function runs only if the option is given; otherwise the size keeps its default.
  line.add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.window.size = ParseSize(text); },
          "Screen size in pixels (default: 9:19.5, fitted to the display)")
      ->option_text("WxH");
  line.add_flag("--fullscreen", options.window.isFullscreen, "Fill the display");
  line.add_option("--data-dir", options.dataFolder,
                  "Where the saves are kept (default: $XDG_DATA_HOME/Gridhold, or ~/.local/share/Gridhold)")
      ->option_text("DIR");
  line.add_option("--network", network, "Whether the network counts as reachable (default: system)")
      ->check(CLI::IsMember(networkModes))
      ->option_text("system|on|off");

  // Only the call for help is caught here; other parse errors go on to the caller.
  try {
    line.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    fmt::print("{}", line.help());
    return std::nullopt;
  }
  options.network = networkModes.at(network);
  return options;
}

}  // namespace game
