/*
 * Turns the table files into one Tables value. ReadTable parses a file and gives each object a
 * RowReader, and the Read overload for the row type asks it for the fields by name; a field that
 * was not asked for is then refused. Only when all files are in do the checks run, as they compare
 * columns, rows and tables with each other. A fault at any stage throws, so the caller gets either
 * the full set or nothing.
 */
#include "content/tables/Tables.h"

#include "content/tables/RowReader.h"
#include "content/tables/TableChecks.h"

namespace game {
namespace {

void Read(RowReader& in, CardTable& row) {
  // The key is read first so that later errors can name the card. It also sets the kind of the
  // initial record, so a row may leave out CardSaveBegin or give just part of it.
  row.CardSaveBegin.typeCard = in.Key("typeCard", row.typeCard);
  in.Optional("CardSaveBegin", row.CardSaveBegin);
  // Optional here means only that the default stays; CheckMatchTables may still refuse it, as for
  // a unit card without stat_hp.
  in.Optional("typeFraction", row.typeFraction);
  in.Optional("typeUnit", row.typeUnit);
  in.Optional("typeBuild", row.typeBuild);
  in.Optional("typeBetter", row.typeBetter);
  in.Optional("isCanProkachka", row.isCanProkachka);
  in.Optional("title", row.title);
  in.Optional("description", row.description);
  in.Optional("descriptionRU", row.descriptionRU);
  in.Optional("isBase", row.isBase);
  in.Optional("isUnit", row.isUnit);
  in.Optional("isTower", row.isTower);
  in.Optional("priority", row.priority);
  in.Required("faceTemplate", row.faceTemplate);
  in.Required("picture", row.picture);
  in.Optional("stat_plusGold", row.stat_plusGold);
  in.Optional("stat_countUnit", row.stat_countUnit);
  in.Optional("stat_damage", row.stat_damage);
  in.Optional("stat_hp", row.stat_hp);
  in.Optional("stat_HitsSecond", row.stat_HitsSecond);
  in.Optional("stat_CritChance", row.stat_CritChance);
  in.Optional("BOT_isForUnit", row.BOT_isForUnit);
  in.Optional("BOT_isGood", row.BOT_isGood);
  in.Optional("BOT_isBoostFriend", row.BOT_isBoostFriend);
  in.Optional("BOT_isBoostFriendTower", row.BOT_isBoostFriendTower);
}

void Read(RowReader& in, UnitTable& row) {
  row.UnitSaveBegin.typeUnit = in.Key("typeUnit", row.typeUnit);
  in.Optional("UnitSaveBegin", row.UnitSaveBegin);
  in.Optional("name_Unit", row.name_Unit);
  in.Required("unitTemplate", row.unitTemplate);
}

void Read(RowReader& in, BuildTable& row) {
  row.BuildSaveBegin.typeBuild = in.Key("typeBuild", row.typeBuild);
  in.Optional("BuildSaveBegin", row.BuildSaveBegin);
  in.Optional("name_Build", row.name_Build);
  in.Required("buildTemplate", row.buildTemplate);
}

void Read(RowReader& in, BetterTable& row) {
  row.BetterSaveBegin.typeBetter = in.Key("typeBetter", row.typeBetter);
  in.Optional("BetterSaveBegin", row.BetterSaveBegin);
  in.Optional("name_Better", row.name_Better);
  in.Optional("IconUI_Better", row.IconUI_Better);
}

void Read(RowReader& in, FractionTable& row) {
  row.FractionSaveBegin.typeFraction = in.Key("typeFraction", row.typeFraction);
  in.Optional("FractionSaveBegin", row.FractionSaveBegin);
  in.Required("title", row.title);
  in.Required("color", row.color);
  in.Required("colorLight", row.colorLight);
}

void Read(RowReader& in, LawTable& row) {
  row.LawSaveBegin.typeLaw = in.Key("typeLaw", row.typeLaw);
  in.Optional("LawSaveBegin", row.LawSaveBegin);
  in.Required("name_Law", row.name_Law);
  in.Required("text_Law", row.text_Law);
  in.Optional("nameRU_Law", row.nameRU_Law);
  in.Optional("textRU_Law", row.textRU_Law);
  in.Optional("isAllFraction", row.isAllFraction);
  in.Optional("onlyTypeFraction", row.onlyTypeFraction);
  in.Required("icon", row.icon);
  in.Optional("colorBorder", row.colorBorder);
  in.Optional("BOT_isGood", row.BOT_isGood);
  in.Optional("EDITOR_DONE", row.EDITOR_DONE);
}

void Read(RowReader& in, ArenaTable& row) {
  row.аrenaSaveBegin.numberArena = in.Key("numberArena", row.numberArena);
  // The first letter of this name is a Cyrillic а, here and in the JSON; a key typed with a Latin
  // a is refused by Finish.
  in.Optional("аrenaSaveBegin", row.аrenaSaveBegin);
  in.Required("countCup_win", row.countCup_win);
  in.Required("countCup_loss", row.countCup_loss);
  in.Required("countCup_max", row.countCup_max);
  in.Required("plusCup_forOpenArena", row.plusCup_forOpenArena);
  in.Optional("viewArena_whenOpenArena", row.viewArena_whenOpenArena);
  in.Required("sprite", row.sprite);
  in.Required("Enter_Gem", row.Enter_Gem);
  in.Optional("Win_lvlChest", row.Win_lvlChest);
  in.Required("Win_Key", row.Win_Key);
  in.Required("Win_Gem", row.Win_Gem);
  in.Required("mainTypeFraction", row.mainTypeFraction);
}

void Read(RowReader& in, ChestTable& row) {
  // The key is a number, not a NamedEnum, so errors go on naming the row by its position alone.
  in.Key("lvlChest", row.lvlChest);
  in.Required("countMinutForOpen", row.countMinutForOpen);
  in.Required("sprite", row.sprite);
  in.Required("spriteOpen", row.spriteOpen);
  in.Required("countGem", row.countGem);
  in.Required("countCard", row.countCard);
  in.Required("keyForOpen", row.keyForOpen);
}

void Read(RowReader& in, LigaTable& row) {
  in.Key("lvlLiga", row.lvlLiga);
  in.Required("sprite", row.sprite);
  in.Required("maxCup", row.maxCup);
  in.Required("nameLiga", row.nameLiga);
}

// An avatar's row is an object with the single field `sprite`, though the table keeps just the
// picture.
void Read(RowReader& in, Sprite& avatar) { in.Required("sprite", avatar); }

// Read is chosen by the row type. A new overload must stand above this template, or the call will
// not find it.
template <class Row>
std::vector<Row> ReadTable(std::string_view file, const TableSources& sources) {
  const TablePlace place(file);
  std::vector<Row> rows;
  // Blame returns the list by value, so it lives through the loop although the parsed document is
  // gone.
  for (const Json& row : place.Blame([&] { return Json::Parse(sources.readFile(file)).Items(); })) {
    // Before the row is added, the size is its index.
    RowReader reader(row, place.Row(rows.size()), sources);
    Read(reader, rows.emplace_back());
    reader.Finish();
  }
  // An empty array is refused here, so the later checks can count on a first and a last row.
  if (rows.empty()) place.Fail("has no rows");
  return rows;
}

}  // namespace

// The members are filled in the order written, so with faults in several files the first one
// listed is reported. The nicknames stay raw text.
Tables LoadTables(const TableSources& sources) {
  Tables tables{
      .cards = ReadTable<CardTable>(kCardsFile, sources),
      .units = ReadTable<UnitTable>(kUnitsFile, sources),
      .buildings = ReadTable<BuildTable>(kBuildingsFile, sources),
      .upgrades = ReadTable<BetterTable>(kUpgradesFile, sources),
      .fractions = ReadTable<FractionTable>(kFractionsFile, sources),
      .laws = ReadTable<LawTable>(kLawsFile, sources),
      .arenas = ReadTable<ArenaTable>(kArenasFile, sources),
      .chests = ReadTable<ChestTable>(kChestsFile, sources),
      .leagues = ReadTable<LigaTable>(kLeaguesFile, sources),
      .avatars = ReadTable<Sprite>(kAvatarsFile, sources),
      .nicknames = TablePlace(kNicknamesFile).Blame([&] { return sources.readFile(kNicknamesFile); }),
  };
  CheckMatchTables(tables);
  CheckMenuTables(tables);
  return tables;
}

}  // namespace game
