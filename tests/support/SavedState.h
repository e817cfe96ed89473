// What the stores of a run hold, against what their files would give them, and a progress observer that
// raises an error at a chosen change made inside a group of saves.
#pragma once

#include <gmock/gmock.h>

#include "data/arenas/DataArenaMM.h"
#include "data/chests/DataChestMM.h"
#include "data/files/SaveJournal.h"
#include "data/leagues/DataLigaMM.h"
#include "data/progress/DataMainManager.h"
#include "data/savers/CardSaver.h"
#include "engine/save/Records.h"
#include "framework/services/AbstractBehaviour.h"

namespace game {

// Whether every store holds what is on the disk or waits to be written, but for what a match keeps only
// in memory.
inline testing::AssertionResult HoldsWhatIsSaved(Node& run) {
  using enum DataMainPeremen;
  std::string differences;
  const auto compare = [&](std::string_view store, const std::string& held, const std::string& saved) {
    if (held != saved) differences += fmt::format(" {}", store);
  };
  auto& progress = run.GetBelow<DataMainManager>();
  const StoredValues saved = progress.Load();
  for (const auto& [key, row] : DataMain::dictionary()) {
    constexpr std::array kMatchOnly{Game_Gold,      GameHeart_my,  GameHeart_enemy,
                                    BUF_Enemy_name, BUF_Enemy_Cup, BUF_Enemy_AvataindexActiv};
    if (std::ranges::find(kMatchOnly, key) != kMatchOnly.end()) continue;
    const auto found = saved.find(key);
    if (progress.GetDataMain(key) != (found == saved.end() ? row.defaultFist : found->second.v))
      differences += fmt::format(" {}", key);
  }
  auto& cards = run.GetBelow<CardSaver>();
  compare("cards", WriteRecords(cards.Get_CardSaveS()), WriteRecords(cards.Load()));
  auto& arenas = run.GetBelow<DataArenaMM>();
  compare("arenas", WriteRecords(arenas.Get_list_ArenaSave()), WriteRecords(arenas.Load()));
  auto& chests = run.GetBelow<DataChestMM>();
  compare("chests", WriteRecords(chests.Get_list_ChestPlaceSave()), WriteRecords(chests.Load()));
  auto& league = run.GetBelow<DataLigaMM>();
  compare("league", WriteRecords(league.Get_listLiderSave()), WriteRecords(league.Load()));
  if (differences.empty()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "memory differs from the saves in" << differences;
}

// Raises an error at the n-th change of progress that is made while a group of saves is open.
class Saboteur : public AbstractBehaviour, public IOnChangeDataMain {
 public:
  Saboteur(IDataMainManager& progress, int changes) : progress_(progress), left_(changes) {}

  void OnEnable() override { Observe(progress_.OnChangeDataMain); }
  void Do(On<IOnChangeDataMain>, DataMainPeremen, const DataMainValue&, const DataMainValue&) override {
    if (!SaveJournal::Of().IsHolding() || hasStruck || left_-- > 0) return;
    hasStruck = true;
    throw InvalidOperationError("planted");
  }

  bool hasStruck = false;

 private:
  IDataMainManager& progress_;
  int left_;
};

}  // namespace game
