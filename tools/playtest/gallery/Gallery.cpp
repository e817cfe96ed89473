/*
 * Takes all the gallery's pictures into one album: first the sheets, then the matches, then the
 * menu. The sheets are loaded as extra scenes into a game that is already running, while each tour
 * makes its own visits.
 */
#include "playtest/gallery/Gallery.h"

#include "content/cards/CardFace.h"
#include "content/theme/Widgets.h"
#include "data/Scenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/layout/GridLayout.h"
#include "match/offer/UI_Card.h"
#include "playtest/ModelSheets.h"

namespace playtest {
namespace {

using namespace game;

void BuildCardSheet(Node& scene) {
  constexpr int kColumns = 5;
  constexpr float kScale = 0.665f;
  scene.AddChild("Camera").Add<Camera>().background = theme::kNavy;
  Node& canvas = scene.AddChild("Canvas").Add<Canvas>().node();
  Node& grid = theme::Group(canvas, "Cards", theme::Mid({540, 1200})).SetLocalScale(Vec3(kScale));
  grid.Add<GridLayout>(Grid{.cell = kCardSize, .spacing = {8, 2}, .columns = kColumns});
}

void ShootSheets(Visit& visit) {
  SceneTree& tree = visit.runtime().tree();
  const auto show = [&](Template sheet, std::string name) {
    // The sheet is copied into the scene's builder, which must not refer to a parameter of this
    // lambda once it has returned.
    tree.AddScene({name, [sheet](Node& scene) { Instantiate(sheet, scene); }});
    tree.LoadScene(name);
    visit.Wait(0.5);
  };
  // This visit prepares nothing, and a first launch opens in the match scene.
  visit.AwaitScene(kMatchScene);
  show(UnitSheet(), "Units");
  visit.Shoot("sheet_units");
  show(BuildingSheet(), "Buildings");
  visit.Shoot("sheet_buildings");

  show({"Sheet", BuildCardSheet}, "Cards");
  // The cards can be added only once their scene is the current one, hence after show.
  Node& grid = tree.CurrentScene()->GetBelow<GridLayout>().node();
  for (const CardTable& card : visit.Service<CardSaver>().Get_CardTableALL()) {
    if (card.typeCard != TypeCard::not_) UI_Card::Create(card, theme::Group(grid, "Place", theme::Mid({})));
  }
  visit.Wait(0.1);
  visit.Shoot("sheet_cards");
}

}  // namespace

bool TakeGallery(const std::filesystem::path& folder, Options options) {
  std::filesystem::create_directories(folder);
  // Clears a copy, as the options come by value. Each session then makes its own temporary folder,
  // so no visit sees another's progress.
  options.dataFolder.clear();
  Album album{folder, options};
  Visit::Make(album, {}, ShootSheets);
  TourMatches(album);
  TourMenu(album);
  return album.faults == 0;
}

}  // namespace playtest
