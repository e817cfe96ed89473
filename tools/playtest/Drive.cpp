/*
 * Turns lines of text into acts on a running game and answers each with a line of JSON. Drive
 * reads a line, Answer splits it into a verb and the rest, and Obey carries it out through the
 * session's finger or platform. A look returns the whole state of the screen, other commands an
 * empty object. The parsers throw Error on bad arguments, and Answer turns that into an "error"
 * reply, so a mistyped command does not end the run.
 */
#include "playtest/Drive.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "playtest/Look.h"

namespace playtest {

using namespace engine;

namespace {

using Json = nlohmann::ordered_json;

// The bounds are checked before any conversion to an integer; kMostErased, for one, fits an int
// with room to spare.
constexpr double kFarthestPoint = 1e6, kLongestStep = 1e6, kLongestShift = 1e10, kMostErased = 1e5;

Json ToJson(Vec2 point) { return Json::array({RoundToInt(point.x), RoundToInt(point.y)}); }

// Lets the template for lists take names as well.
Json ToJson(const std::string& name) { return name; }

Json ToJson(const VisibleText& seen) {
  const Rect& box = seen.box;
  return {
      {"text", seen.text},
      {"box", {RoundToInt(box.min.x), RoundToInt(box.min.y), RoundToInt(box.max.x), RoundToInt(box.max.y)}},
      {"cut", seen.isCut}};
}

Json ToJson(const SeenButton& seen) {
  return {{"name", seen.name}, {"at", ToJson(seen.at)}, {"enabled", seen.isEnabled}};
}

Json ToJson(const SeenCard& seen) { return {{"card", seen.card}, {"at", ToJson(seen.at)}}; }

Json ToJson(const SeenCell& seen) {
  return {{"isMy", seen.isMy},   {"isOpen", seen.isOpen}, {"card", seen.card},    {"level", seen.level},
          {"units", seen.units}, {"lit", seen.isLit},     {"at", ToJson(seen.at)}};
}

// Overloads for element types must stand above this template: those in an unnamed namespace are
// not found through the argument's type when it is instantiated.
template <class T>
Json ToJson(const std::vector<T>& items) {
  Json list = Json::array();
  for (const T& item : items) list.push_back(ToJson(item));
  return list;
}

Json ToJson(const Look& look) {
  Json progress = Json::object();
  for (const auto& entry : look.progress) {
    // Each value keeps the type it holds in the variant, so a number is not written as text.
    progress[entry.first] = std::visit([](const auto& value) { return Json(value); }, entry.second);
  }
  return {{"scene", look.scene},
          {"time", std::round(look.time * 1000) / 1000},
          {"errors", look.errors},
          {"windows", ToJson(look.windows)},
          {"texts", ToJson(look.texts)},
          {"buttons", ToJson(look.buttons)},
          {"cards", ToJson(look.cards)},
          {"cells", ToJson(look.cells)},
          {"yard", look.yard ? ToJson(*look.yard) : Json()},
          {"progress", progress}};
}

// Exactly N numbers within the bounds.
template <std::size_t N>
std::array<double, N> Numbers(const std::string& arguments, double least = 0, double most = 0) {
  // With N = 0 the loop does nothing and only the check for extra words is left, which is how "up"
  // and "look" refuse arguments.
  std::istringstream words(arguments);
  std::array<double, N> numbers{};
  for (double& number : numbers) {
    if (!(words >> number) || number < least || number > most) {
      throw Error(fmt::format("expected {} number(s) from {} to {}", N, least, most));
    }
  }
  if (std::string extra; words >> extra) throw Error(fmt::format("unexpected \"{}\"", extra));
  return numbers;
}

Vec2 Point(const std::string& arguments) {
  const auto [x, y] = Numbers<2>(arguments, -kFarthestPoint, kFarthestPoint);
  return {x, y};
}

// Accepts "3" and "3.0" but refuses "2.5".
int Count(const std::string& arguments) {
  const auto [count] = Numbers<1>(arguments, 0, kMostErased);
  if (count != std::floor(count)) throw Error("expected a whole number");
  return static_cast<int>(count);
}

bool Switch(const std::string& arguments) {
  if (arguments != "on" && arguments != "off") throw Error("expected \"on\" or \"off\"");
  return arguments == "on";
}

// Arguments are parsed before the act they belong to, so a command refused for them changes
// nothing. "network" and "clock" only set the platform and run no frame themselves; "type" takes
// the rest of the line as it stands, spaces included.
Json Obey(Session& session, const std::string& verb, const std::string& arguments) {
  if (verb == "up" || verb == "look") Numbers<0>(arguments);
  if (verb == "look") return ToJson(TakeLook(session.runtime()));

  if (verb == "step") {
    session.finger().Wait(Numbers<1>(arguments, 0, kLongestStep)[0]);
  } else if (verb == "down") {
    session.finger().Down(Point(arguments));
  } else if (verb == "move") {
    session.finger().Move(Point(arguments));
  } else if (verb == "up") {
    session.finger().Up();
  } else if (verb == "type") {
    session.finger().Type(arguments);
  } else if (verb == "erase") {
    session.finger().Erase(Count(arguments));
  } else if (verb == "network") {
    session.platform().isNetworkReachable = Switch(arguments);
  } else if (verb == "clock") {
    // A shift relative to the present clock; it may be negative or a fraction of a second.
    session.platform().utcTicks +=
        std::llround(Numbers<1>(arguments, -kLongestShift, kLongestShift)[0] * kTicksPerSecond);
  } else if (verb == "shot") {
    session.SaveScreenshot(arguments);
  } else {
    throw Error(fmt::format("unknown command \"{}\"", verb));
  }
  return Json::object();
}

Json Answer(Session& session, std::string line) {
  if (line.ends_with('\r')) line.pop_back();
  // Only the first space splits: "type hello world" gives "type" and "hello world". Without a
  // space the whole line is the verb, and an empty line is answered as an unknown command.
  const std::size_t space = line.find(' ');
  try {
    return Obey(session, line.substr(0, space), space == line.npos ? "" : line.substr(space + 1));
  } catch (const Error& error) {
    return {{"error", error.what()}};
  }
}

}  // namespace

void Drive(Session& session, std::istream& commands, std::ostream& answers) {
  for (std::string line; std::getline(commands, line);) {
    // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw on them. The
    // flush matters to a script that waits for an answer before it sends the next command.
    answers << Answer(session, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace playtest
