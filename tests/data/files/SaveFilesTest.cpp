#include "data/StoresTest.h"

namespace game {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = FaultyFiles::Fault;
using namespace std::string_literals;

const std::string kMain = "DataMain.bin", kNew = "DataMain_new.bin", kOld = "DataMain_old.bin";
constexpr int kFreshGems = 5;

class SaveFilesTest : public StoresTest {
 protected:
  // What main, `_new` and `_old` hold; an empty text is a missing file.
  using Copies = std::array<std::string, 3>;

  void SaveGems(int gems) { progress().SetDataMain(Key::Meta_Gem, gems, true); }
  int Gems() { return progress().Get<int>(Key::Meta_Gem); }
  void SaveBoth(int gems = 20, int wins = 7) {
    SaveTogether together;
    SaveGems(gems);
    The<DataArenaMM>().Get_ArenaSave(1)->countWin = wins;
    The<DataArenaMM>().Save_ArenaSave();
  }

  std::pair<int, int> Both() { return {Gems(), The<DataArenaMM>().Get_ArenaSave(1)->countWin}; }

  std::string FileWith(int gems) {
    SaveGems(gems);
    return files().contents.at(kMain);
  }

  void LaunchOn(const Copies& copies) {
    for (int i = 0; const std::string& name : {kMain, kNew, kOld}) {
      files().contents.erase(name);
      if (const std::string& bytes = copies[i++]; !bytes.empty()) files().contents[name] = bytes;
    }
    Launch();
  }

  Copies OnDisk() {
    auto contents = files().contents;
    return {contents[kMain], contents[kNew], contents[kOld]};
  }
};

TEST_F(SaveFilesTest, AFirstRunWritesEveryStoreOnceAndThenTheVersion) {
  for (const std::string name : {"DataMain", "CardSave", "UnitSave", "BuildSave", "BetterSave",
                                 "FractionSave", "LawSave", "ArenaSave", "ChestPlaceSave", "LiderSave"}) {
    EXPECT_TRUE(files().Exists(name + ".bin")) << name;
    EXPECT_FALSE(files().Exists(name + "_new.bin") || files().Exists(name + "_old.bin")) << name;
  }
  EXPECT_EQ(runtime->preferences().Get("VERSION_DATA_MAIN", 0), 67);

  const auto afterFirstRun = files().contents;
  Launch();
  EXPECT_EQ(files().contents, afterFirstRun);
}

TEST_F(SaveFilesTest, AMissingOrOtherVersionStartsEveryStoreFresh) {
  const std::function<void()> spoilers[] = {
      [&] { runtime->preferences().Set("VERSION_DATA_MAIN", 66); },
      [&] {
        std::erase_if(files().contents, [](auto& file) {
          return !file.first.starts_with("DataMain") && file.first.find("Save") == std::string::npos;
        });
      },
  };
  for (const auto& spoilVersion : spoilers) {
    const std::string earlier = FileWith(40);
    The<CardSaver>().Get_CardSave(TypeCard::Orc_Unit_Imp).lvlCard = 4;
    The<CardSaver>().Save();
    The<DataArenaMM>().Get_ArenaSave(1)->countWin = 2;
    The<DataArenaMM>().Save_ArenaSave();
    The<DataChestMM>().Get_ChestPlaceSave(0)->AddChest(1);
    The<DataChestMM>().Save_ChestSave(false);
    The<DataLigaMM>().Set_LiderBoard(1);
    spoilVersion();

    // The second launch trusts the files, so it shows that they were overwritten.
    for (int launch = 0; launch < 2; ++launch) {
      Launch();
      EXPECT_EQ(Gems(), kFreshGems);
      EXPECT_EQ(The<CardSaver>().Get_CardSave(TypeCard::Orc_Unit_Imp).lvlCard, 1);
      EXPECT_EQ(The<DataArenaMM>().Get_ArenaSave(1)->countWin, 0);
      EXPECT_FALSE(The<DataChestMM>().Get_ChestPlaceSave(0)->isHaveChest);
      EXPECT_TRUE(The<DataLigaMM>().Get_listLiderSave().empty());
      EXPECT_EQ(files().contents.at(kOld), earlier);
      EXPECT_EQ(runtime->preferences().Get("VERSION_DATA_MAIN", 0), 67);
    }
  }
}

// Damaged preferences, both copies, are no other save version: they lost the settings, not the saves.
// The stores read their files, the version is written again, and the damaged copies are kept aside;
// also after a run that kept them aside and stopped before it wrote the preferences again.
TEST_F(SaveFilesTest, BothPreferencesDamagedCostNoProgress) {
  SaveBoth(10, 1);
  const auto saved = files().contents;
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes[bytes.size() / 3] ^= 0x20; },
      [](std::string& bytes) { bytes.clear(); },
  };
  for (const auto& damage : damages) {
    for (const bool isStoppedBeforeTheVersionLands : {false, true}) {
      SCOPED_TRACE(isStoppedBeforeTheVersionLands);
      files().contents = saved;
      std::map<std::string, std::string> damaged;
      for (const std::string name : {"preferences.json", "preferences_copy.json"})
        damage(damaged[name] = files().contents.at(name));
      for (const auto& [name, bytes] : damaged) {
        files().contents[name] = bytes;
        if (!isStoppedBeforeTheVersionLands) continue;
        files().contents[DamagedName(name)] = files().contents.extract(name).mapped();
      }
      platform.notes.clear();
      Launch();
      EXPECT_EQ(Both(), std::pair(10, 1));
      EXPECT_EQ(runtime->preferences().Get("VERSION_DATA_MAIN", 0), 67);
      for (const auto& [name, bytes] : damaged) EXPECT_EQ(files().contents.at(DamagedName(name)), bytes);
      for (const auto& [name, bytes] : saved) {
        if (!name.starts_with("preferences")) EXPECT_EQ(files().contents.at(name), bytes) << name;
      }
      if (isStoppedBeforeTheVersionLands) {
        EXPECT_THAT(TakeErrors(), IsEmpty());
        EXPECT_THAT(platform.notes, testing::Contains(HasSubstr("preferences_damaged.json")));
      } else {
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("preferences.json")));
      }

      Launch();
      EXPECT_EQ(Both(), std::pair(10, 1));
    }
  }
}

TEST_F(SaveFilesTest, AWriteRotatesTheMainFileIfThereIsOne) {
  const std::string first = FileWith(10), second = FileWith(20);
  EXPECT_EQ(OnDisk(), (Copies{second, "", first}));

  LaunchOn({"", "damaged", first});
  SaveGems(20);
  EXPECT_EQ(OnDisk(), (Copies{second, "", first}));
}

// A damaged main or `_old` copy is kept aside before a later write could rotate it away, and the log
// says so; the rest stays as it is.
TEST_F(SaveFilesTest, AReadTakesTheFirstUsableCopyAndKeepsOnlyTheDamagedAside) {
  const std::string a = FileWith(10), b = FileWith(20), c = FileWith(30);
  const std::string foreign = files().contents.at("LiderSave.bin");
  const struct {
    Copies copies;
    int gems;
    Copies left;
  } cases[] = {
      {{a, b, c}, 10, {a, b, c}},
      {{"", b, c}, 20, {"", b, c}},
      {{foreign, b, ""}, 20, {"", b, ""}},
      {{"junk", "", c}, 30, {"", "", c}},
      {{"", "junk", c}, 30, {"", "junk", c}},
      // What a first write left halfway is no damage.
      {{"", "junk", ""}, kFreshGems, {"", "junk", ""}},
      {{"", "", ""}, kFreshGems, {"", "", ""}},
  };
  for (const auto& [copies, gems, left] : cases) {
    SCOPED_TRACE(gems);
    files().contents.erase("DataMain_damaged.bin");
    LaunchOn(copies);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(OnDisk(), left);
    const bool isMainDamaged = !copies[0].empty() && left[0].empty();
    EXPECT_EQ(files().contents["DataMain_damaged.bin"], isMainDamaged ? copies[0] : "");
    EXPECT_EQ(TakeErrors().size(), isMainDamaged ? 1 : 0);
  }
}

// A store with copies and no usable one starts afresh, but keeps them where no save reaches them.
TEST_F(SaveFilesTest, AStoreWithoutAUsableCopyKeepsItsDamagedOnesAside) {
  const std::string foreign = files().contents.at("LiderSave.bin");
  LaunchOn({"junk", foreign, "older junk"});
  EXPECT_EQ(Gems(), kFreshGems);
  EXPECT_EQ(OnDisk(), (Copies{"", foreign, ""}));
  EXPECT_EQ(files().contents.at("DataMain_damaged.bin"), "junk");
  EXPECT_EQ(files().contents.at("DataMain_old_damaged.bin"), "older junk");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DataMain.bin is damaged")));

  for (const int gems : {10, 20, 30}) SaveGems(gems);
  Launch();
  EXPECT_EQ(Gems(), 30);
  EXPECT_EQ(files().contents.at("DataMain_damaged.bin"), "junk");

  LaunchOn({"new junk", "", ""});
  EXPECT_EQ(files().contents.at("DataMain_damaged.bin"), "new junk");
  EXPECT_EQ(files().contents.at("DataMain_old_damaged.bin"), "older junk");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("DataMain.bin is damaged")));
}

// A file that is there and cannot be read is never taken for absent: the game stops, says which file
// and what the system said, and changes nothing on the disk, then or later.
TEST_F(SaveFilesTest, ASaveThatCannotBeReadStopsTheGameAndChangesNothing) {
  SaveBoth();
  const auto saves = files().contents;
  struct Case {
    std::string unreadable;
    bool isSaving;  // whether it is met by a save rather than by the start
  };
  const Case cases[] = {
      {"CardSave.bin", false},     {"DataMain.bin", false}, {"ChestPlaceSave.bin", false},
      {"DataMain_new.bin", false}, {"Journal.bin", false},  {"ArenaSave_new.bin", true},
  };
  for (const auto& [unreadable, isSaving] : cases) {
    SCOPED_TRACE(unreadable);
    files().contents = saves;
    files().unreadable.clear();
    if (unreadable == "DataMain_new.bin") files().contents.erase(kMain);
    if (unreadable.ends_with("_new.bin") || unreadable == "Journal.bin") files().contents[unreadable] = "?";
    // Half a journal, which a start removes once it has read the whole one.
    if (unreadable == "Journal.bin") files().contents["Journal_new.bin"] = "half";
    // The progress is to be rescued from `_new` by the same save, which must not begin to.
    if (isSaving) files().contents[kNew] = files().contents.extract(kMain).mapped();
    if (isSaving) Launch();
    files().unreadable = {unreadable};
    const auto before = files().contents;
    if (isSaving) {
      SaveBoth();
      SaveGems(50);
    } else {
      Launch();
    }
    runtime->preferences().Set("a preference", 1);

    EXPECT_TRUE(runtime->HasStopped());
    EXPECT_THROW(runtime->Step(0.1f), StoppedError);
    EXPECT_EQ(files().contents, before);
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("The game stops"), HasSubstr(unreadable),
                                                HasSubstr("Input/output error"))));
  }
}

TEST_F(SaveFilesTest, EveryTruncationIsPassedOver) {
  progress().SetDataMain(Key::Meta_namePL, "Ida", false);
  SaveGems(10);
  const std::string whole = FileWith(20);
  for (std::size_t length = 0; length < whole.size(); ++length) {
    files().contents[kMain] = whole.substr(0, length);
    ASSERT_EQ(The<DataMainManager>().Load().at(Key::Meta_Gem).v, DataMainValue(10)) << length;
    // Each is damage, and kept aside.
    ASSERT_EQ(TakeErrors().size(), 1u) << length;
  }
}

TEST_F(SaveFilesTest, NoFlippedBitOfAListIsEverRead) {
  for (const int wins : {1, 2}) {
    The<DataArenaMM>().Get_ArenaSave(1)->countWin = wins;
    The<DataArenaMM>().Save_ArenaSave();
  }
  const std::string latest = files().contents.at("ArenaSave.bin"),
                    earlier = files().contents.at("ArenaSave_old.bin");
  for (std::size_t at = 0; at < latest.size(); ++at) {
    (files().contents["ArenaSave.bin"] = latest)[at] ^= 1;
    // A flip in the stream's framing may change no value.
    ASSERT_THAT(WriteRecords(The<DataArenaMM>().Load()), AnyOf(earlier, latest)) << at;
    TakeErrors();
  }
}

// One bit flipped at places spread over the progress file of a player who has won the tutorial. The next
// start reads the progress as it was saved, or passes the file over for the copy before it (here the
// same), keeps it aside and says so; it never takes a changed value.
TEST_F(SaveFilesTest, NoFlippedBitOfTheProgressGoesUnnoticed) {
  files().contents[kMain] = TutorialWonProgress();
  Launch();
  // Twice, as the rewards of a match leave it: `_old` holds the same.
  progress().Save();
  progress().Save();
  const std::string saved = files().contents.at(kMain);
  const auto shown = [&] {
    std::map<Key, DataMainValue> values;
    for (const auto& [key, row] : DataMain::dictionary()) values[key] = progress().GetDataMain(key);
    return values;
  };
  const auto won = shown();
  ASSERT_EQ(won.at(Key::nLevel), DataMainValue(2));

  constexpr int kPlaces = 96;
  std::vector<std::string> unnoticed;
  for (int place = 0; place < kPlaces; ++place) {
    const std::size_t at = place * saved.size() / kPlaces;
    const int bit = place % 8;
    std::string flipped = saved;
    flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
    files().contents.erase("DataMain_damaged.bin");
    LaunchOn({flipped, "", saved});
    const auto errors = TakeErrors();
    std::string changed;
    for (const auto& [key, value] : shown()) {
      if (value != won.at(key)) changed += fmt::format(" {}", key);
    }
    if (files().Exists(kMain)) {
      if (changed.empty() && WriteRecords(The<DataMainManager>().Load()) != saved)
        changed = " what is stored";
      if (!changed.empty() && errors.empty())
        unnoticed.push_back(fmt::format("byte {} bit {}:{}", at, bit, changed));
      EXPECT_THAT(errors, IsEmpty()) << at;
    } else {
      EXPECT_EQ(changed, "") << at;
      EXPECT_EQ(files().contents["DataMain_damaged.bin"], flipped) << at;
      EXPECT_THAT(errors, ElementsAre(HasSubstr("DataMain.bin is damaged"))) << at;
    }
  }
  EXPECT_THAT(unnoticed, IsEmpty()) << unnoticed.size() << " of " << kPlaces << " flips changed the progress";
}

TEST_F(SaveFilesTest, AWriteThatStopsOrFailsAnywhereLeavesTheOldOrTheNewContent) {
  const std::string stale = FileWith(1), good = FileWith(10);
  const Copies starts[] = {
      {good, "", ""},    {good, "", stale},     {good, "junk", stale}, {good, stale, ""},  {"", good, ""},
      {"", good, stale}, {"junk", good, stale}, {"junk", "", good},    {"", "junk", good},
  };
  for (const Copies& start : starts) {
    for (const Fault fault : {Fault::Fails, Fault::FailsLate, Fault::StopsThere}) {
      bool hasStruck = true;
      for (int operation = 0; hasStruck; ++operation) {
        SCOPED_TRACE(fmt::format("start {}, fault {}, operation {}", &start - starts, static_cast<int>(fault),
                                 operation));
        LaunchOn(start);
        // A damaged main file is kept aside as the store loads, and said so.
        TakeErrors();
        files().Arm(fault, operation);
        SaveGems(20);
        const bool isReportedSaved = IsEverythingSaved();
        hasStruck = files().hasStruck;
        // A refused save says so in the log.
        ASSERT_EQ(TakeErrors().size(), isReportedSaved ? 0u : 1u);
        ASSERT_TRUE(hasStruck || isReportedSaved);
        Launch();
        ASSERT_THAT(Gems(), AnyOf(20, isReportedSaved ? 20 : 10));
      }
    }
  }
}

// Two stores saved together: wherever the files stop or fail, the next start finds both new contents or
// neither, and a failure that passes lands both by itself.
TEST_F(SaveFilesTest, TwoStoresSavedTogetherLandTogetherOrNotAtAll) {
  SaveGems(10);
  const auto saveBoth = [&] {
    SaveTogether together;
    SaveGems(20);
    The<DataArenaMM>().Get_ArenaSave(1)->countWin = 7;
    The<DataArenaMM>().Save_ArenaSave();
  };
  const auto both = [&] { return std::pair(Gems(), The<DataArenaMM>().Get_ArenaSave(1)->countWin); };
  const auto start = files().contents;
  for (const Fault fault : {Fault::Fails, Fault::FailsLate, Fault::StopsThere}) {
    bool hasStruck = true;
    for (int operation = 0; hasStruck; ++operation) {
      SCOPED_TRACE(fmt::format("fault {}, operation {}", static_cast<int>(fault), operation));
      files().contents = start;
      Launch();
      files().Arm(fault, operation);
      saveBoth();
      hasStruck = files().hasStruck;
      TakeErrors();
      if (fault != Fault::StopsThere) {
        files().Disarm();
        Seconds(1.1);
        ASSERT_TRUE(IsEverythingSaved());
      }
      Launch();
      ASSERT_THAT(both(), AnyOf(std::pair(10, 0), std::pair(20, 7)));
      if (fault != Fault::StopsThere) ASSERT_EQ(both(), std::pair(20, 7));
      EXPECT_FALSE(files().Exists("Journal.bin") || files().Exists("Journal_new.bin"));
    }
  }
}

class SaveJournalTest : public SaveFilesTest {
 protected:
  // From the files as they are now, starts the game, runs `prepare` and then `act`, with the files
  // stopping at each operation of `act` in turn, and hands `check` what the next start finds and the files
  // as the stop left them.
  void KillAtEach(
      const std::function<void()>& prepare, const std::function<void()>& act,
      const std::function<void(std::pair<int, int>, const std::map<std::string, std::string>&)>& check) {
    const auto start = files().contents;
    for (int operation = 0, hasStruck = true; hasStruck; ++operation) {
      SCOPED_TRACE(fmt::format("killed at operation {}", operation));
      files().contents = start;
      Launch();
      prepare();
      files().Arm(Fault::StopsThere, operation);
      act();
      hasStruck = files().hasStruck;
      TakeErrors();
      const auto left = files().contents;
      Launch();
      check(Both(), left);
    }
  }
};

// A group that the disk refused partly goes with the next save, in a journal of its own; wherever a kill
// stops that, nothing that had reached its own file is rolled back.
TEST_F(SaveJournalTest, ALaterSaveCarriesAGroupThatPartlyLandedWithoutRollingBack) {
  SaveGems(10);
  const auto start = files().contents;
  SaveBoth(20, 7);
  SaveGems(30);
  const std::string landed = files().contents.at(kMain);
  for (int refused = 0, hasStruck = true; hasStruck; ++refused) {
    SCOPED_TRACE(fmt::format("refused at operation {}", refused));
    files().contents = start;
    const auto refuseTheGroup = [&] {
      files().Arm(Fault::Fails, refused);
      SaveBoth(20, 7);
      hasStruck = files().hasStruck;
      files().Disarm();
      TakeErrors();
    };
    KillAtEach(
        refuseTheGroup, [&] { SaveGems(30); },
        [&](std::pair<int, int> found, const std::map<std::string, std::string>& left) {
          ASSERT_THAT(found, AnyOf(std::pair(10, 0), std::pair(20, 7), std::pair(30, 7)));
          if (left.contains(kMain) && left.at(kMain) == landed) ASSERT_EQ(found.first, 30);
        });
  }
}

// The next start finishes what a kill left of a journal, and a kill during that is finished by the start
// after it.
TEST_F(SaveJournalTest, AKillWhileAJournalIsFinishedIsFinishedByTheNextStart) {
  SaveGems(10);
  const auto start = files().contents;
  for (int first = 0, hasStruck = true; hasStruck; ++first) {
    files().contents = start;
    Launch();
    files().Arm(Fault::StopsThere, first);
    SaveBoth(20, 7);
    hasStruck = files().hasStruck;
    TakeErrors();
    if (!files().Exists("Journal.bin")) continue;
    const auto left = files().contents;
    for (int second = 0, isFinishStopped = true; isFinishStopped; ++second) {
      SCOPED_TRACE(fmt::format("killed at operation {}, and at {} of the next start", first, second));
      files().contents = left;
      files().Disarm();
      Restart();
      files().Arm(Fault::StopsThere, second);
      StartStores();
      isFinishStopped = files().hasStruck;
      TakeErrors();
      Launch();
      ASSERT_EQ(Both(), std::pair(20, 7));
    }
  }
}

// A journal lands whole before any of its contents, so a damaged one held nothing that had begun to land.
// It is passed over and kept aside; half a journal that was still being written is no damage.
TEST_F(SaveJournalTest, ADamagedJournalIsPassedOverAndKeptAside) {
  SaveBoth(20, 7);
  for (const std::string& junk :
       {std::string("junk"), std::string(), std::string("GHJ1") + std::string(40, '\0')}) {
    files().contents["Journal.bin"] = junk;
    files().contents["Journal_new.bin"] = "half a journal";
    Launch();
    EXPECT_EQ(Both(), std::pair(20, 7));
    EXPECT_FALSE(files().Exists("Journal.bin") || files().Exists("Journal_new.bin"));
    EXPECT_EQ(files().contents.at("Journal_damaged.bin"), junk);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Journal.bin is damaged")));
  }
}

// A kill right after a journal landed leaves the main files as they were, and one may be damaged before
// the next start. That start reads each main file before it rotates it away or moves `_new` over it, and
// keeps a damaged one aside as its store would.
TEST_F(SaveJournalTest, FinishingAJournalKeepsADamagedMainFileAside) {
  SaveGems(10);
  const std::string tenGems = files().contents.at(kMain);
  SaveBoth(15, 3);
  const auto start = files().contents;
  // The first kill that finds the journal in place comes before any of its contents moves.
  std::map<std::string, std::string> landed;
  for (int operation = 0; !landed.contains("Journal.bin"); ++operation) {
    files().contents = start;
    Launch();
    files().Arm(Fault::StopsThere, operation);
    SaveBoth(20, 7);
    ASSERT_TRUE(files().hasStruck);
    TakeErrors();
    landed = files().contents;
  }
  ASSERT_EQ(landed.at(kMain), start.at(kMain));

  const struct {
    std::string name;
    std::function<void(std::string&)> damage;
    bool isNextThere;  // a `_new` that a kill left, which the start would move over the main file
  } cases[] = {
      {kMain, [](std::string& bytes) { bytes.clear(); }, false},
      {kMain, [](std::string& bytes) { bytes.resize(bytes.size() / 2); }, true},
      // The 15 gems become 14: only the checksum of the whole tells.
      {kMain, [](std::string& bytes) { bytes[bytes.find("\x08\x08\x0f\0\0\0"s) + 2] ^= 0x01; }, false},
      // The checksum's own name: without it, the content would pass for a map from before the checksum.
      {kMain, [](std::string& bytes) { bytes[bytes.find("check") + 1] ^= 0x01; }, false},
      {"ArenaSave.bin", [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x10; }, false},
  };
  for (const auto& [name, damage, isNextThere] : cases) {
    SCOPED_TRACE(name);
    files().contents = landed;
    damage(files().contents.at(name));
    if (isNextThere) files().contents[kNew] = tenGems;
    const std::string damaged = files().contents.at(name);
    Launch();
    EXPECT_EQ(Both(), std::pair(20, 7));
    EXPECT_EQ(files().contents[DamagedName(name)], damaged);
    EXPECT_EQ(std::ranges::count(files().contents, damaged, [](const auto& file) { return file.second; }), 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(name + " is damaged")));
    Launch();
    EXPECT_EQ(Both(), std::pair(20, 7));
  }
}

// A store whose part of a group was in place before the rest was refused keeps the generation before
// the group as its `_old` when the retry lands the rest.
TEST_F(SaveJournalTest, WhatLandedBeforeARetryKeepsItsOlderGeneration) {
  SaveGems(10);
  const std::string tenGems = files().contents.at(kMain);
  const auto start = files().contents;
  SaveBoth(20, 7);
  const std::string twentyGems = files().contents.at(kMain);
  int kept = 0;
  for (int refused = 0, hasStruck = true; hasStruck; ++refused) {
    SCOPED_TRACE(fmt::format("refused at operation {}", refused));
    files().contents = start;
    Launch();
    files().Arm(Fault::Fails, refused);
    SaveBoth(20, 7);
    hasStruck = files().hasStruck;
    files().Disarm();
    TakeErrors();
    const bool hadLanded = files().contents.contains(kMain) && files().contents.at(kMain) == twentyGems;
    Seconds(1.1);
    ASSERT_TRUE(IsEverythingSaved());
    if (!hadLanded || !hasStruck) continue;
    ASSERT_EQ(files().contents.at(kOld), tenGems);
    ++kept;
  }
  EXPECT_GT(kept, 0) << "some refusal comes after the progress landed";
}

// An error that leaves a group takes back what the group did, in memory and in what waits, and only that:
// a save that waited for the disk before it still lands, and an outer group still lands its own part.
TEST_F(SaveJournalTest, AnErrorTakesBackOnlyWhatItsGroupDid) {
  SaveBoth(10, 1);
  files().isFull = true;
  The<DataChestMM>().Get_ChestPlaceSave(0)->AddChest(1);
  The<DataChestMM>().Save_ChestSave(false);
  files().isFull = false;
  TakeErrors();
  auto& heard =
      Listen<IOnChangeDataMain, Key, const DataMainValue&, const DataMainValue&>(progress().OnChangeDataMain);
  Frames();
  const auto disk = files().contents;
  {
    SaveTogether outer;
    SaveGems(20);
    try {
      SaveTogether inner;
      The<DataArenaMM>().Get_ArenaSave(1)->countWin = 7;
      The<DataArenaMM>().Save_ArenaSave();
      progress().SetDataMain(Key::Meta_key, 3, false);
      The<DataLigaMM>().Set_LiderBoard(1);
      throw InvalidOperationError("planted");
    } catch (const InvalidOperationError&) {
    }
    EXPECT_EQ(files().contents, disk);
    EXPECT_EQ(The<DataArenaMM>().Get_ArenaSave(1)->countWin, 1);
    EXPECT_TRUE(The<DataLigaMM>().Get_listLiderSave().empty());
    EXPECT_EQ(progress().Get<int>(Key::Meta_key), 0);
    EXPECT_EQ(heard.heard.back(), std::tuple(Key::Meta_key, DataMainValue(3), DataMainValue(0)))
        << "what shows a value is told of its way back";
  }
  Launch();
  EXPECT_EQ(Both(), std::pair(20, 1));
  EXPECT_TRUE(The<DataChestMM>().Get_ChestPlaceSave(0)->isHaveChest);
  EXPECT_TRUE(The<DataLigaMM>().Get_listLiderSave().empty());
}

}  // namespace
}  // namespace game
