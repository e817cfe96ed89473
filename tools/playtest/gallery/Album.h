// The folder that the gallery's pictures go to, and a visit of the game during which some are taken.
// Every picture is also checked for text that is cut or runs off the screen.
#pragma once

#include "playtest/players/Seat.h"

namespace playtest {

struct Album {
  std::filesystem::path folder;
  Options options;
  // Cut texts, and visits that logged an error.
  int faults = 0;
};

// One run of the game, on fresh saves. Unlike a player, a tour may arrange what it wants to show.
class Visit : public Seat {
 public:
  Visit(Album& album, Session& session) : Seat(session), album_(album), session_(session) {}

  // `prepare` runs before the first frame.
  static void Make(Album& album, const std::function<void(engine::Node& run)>& prepare,
                   const std::function<void(Visit&)>& tour);

  void Shoot(std::string_view name);

  void Set(game::DataMainPeremen key, game::DataMainValue value);
  // Throws unless each can be reached in its turn.
  void Tap(std::initializer_list<std::string_view> buttons);
  bool Shows(std::string_view text) const;
  void Await(const std::function<bool()>& condition, double thenSeconds = 0);
  void AwaitText(std::string_view text, double thenSeconds);
  // Until the curtain is clear.
  void AwaitScene(int index);

  engine::VirtualPlatform& platform() { return session_.platform(); }

 private:
  Album& album_;
  Session& session_;
};

// The one player whom every tour shows, some weeks into the game, so that the pictures agree. `prepare`
// of a visit calls it before anything of its own.
void SetUpThePlayer(engine::Node& run);

}  // namespace playtest
