#include "data/savers/CardSaver.h"
#include "menu/MenuTest.h"
#include "menu/cards/UpgradeRule.h"
#include "menu/results/M_ActMM.h"
#include "menu/tabs/M_Bottom.h"
#include "support/SavedState.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// An error at any step of a booking leaves the disk as it was and the stores holding what it holds:
// no part of the booking is written then, and none is left in memory for a later save to write.
class BookingErrors : public MenuTest {
 protected:
  MemoryFiles& Files() { return dynamic_cast<MemoryFiles&>(platform.files()); }
  // The names of the files that are not as they were.
  std::vector<std::string> Changed(const std::map<std::string, std::string>& before) {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Files().contents) {
      if (!before.contains(name) || before.at(name) != bytes) names.push_back(name);
    }
    for (const auto& [name, bytes] : before) {
      if (!Files().contents.contains(name)) names.push_back(name);
    }
    return names;
  }

  bool IsCardsBadgeLit() {
    for (const M_BottomOne* tab : Scene().FindAllBelow<M_BottomOne>(Reach::All)) {
      if (tab->typeMetaVkladka == TypeMetaVkladka::Cards) return tab->gobCircl->IsActive();
    }
    throw Error("no cards tab");
  }
  bool IsACardReady() {
    return std::ranges::any_of(Service<CardSaver>().Get_CardSaveS(), [&](const CardSave& card) {
      return card.isOpenCard && CanUpgrade(card, Get(Meta_Gem));
    });
  }

  // `prepare` saves what the booking starts from; `reach` and then `act` play it in a new run, with the
  // error raised only in `act`.
  void ThrowAtEachStep(const std::function<void()>& prepare, const std::function<void()>& reach,
                       const std::function<void()>& act) {
    prepare();
    // The first menu fills an empty league board by itself, outside any booking.
    Service<DataLigaMM>().Set_LiderBoard(1);
    // The save version lands at the first frame.
    Frames();
    const auto start = Files().contents;
    std::map<std::string, std::string> saves;
    int step = 0;
    for (bool hasStruck = true; hasStruck; ++step) {
      SCOPED_TRACE(fmt::format("an error at change {}", step));
      Files().contents = start;
      Launch();
      reach();
      saves = Files().contents;
      Saboteur* saboteur = nullptr;
      Instantiate({"Saboteur", [&](Node& node) { saboteur = &node.Add<Saboteur>(Progress(), step); }},
                  runtime->tree().Root());
      act();
      hasStruck = saboteur->hasStruck;
      if (!hasStruck) break;
      EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("planted")));
      EXPECT_THAT(Changed(saves), testing::IsEmpty());
      EXPECT_TRUE(HoldsWhatIsSaved(runtime->tree().Root()));
      for (const DataMainPeremen key : {Meta_Gem, Meta_hamer, Meta_key})
        EXPECT_EQ(Service<M_ActMM>().Shown(key, Get(key)), Get(key)) << "nothing is held back for a show";
      EXPECT_EQ(IsCardsBadgeLit(), IsACardReady()) << "the cards tab's badge is told of the way back";
    }
    EXPECT_GT(step, 0) << "an error came at each change of the booking in turn";
    EXPECT_THAT(Changed(saves), testing::Not(testing::IsEmpty())) << "without an error it books";
  }
};

TEST_F(BookingErrors, APostMatchSequenceBooksAllOrNothing) {
  const ArenaTable row = ArenaRow(1);
  const struct {
    const char* what;
    bool started, ended, won, lost, completes;
  } cases[] = {
      {"a win", true, true, true, false, false},
      {"a win that completes its arena, with its completion chest", true, true, true, false, true},
      {"a loss", true, true, false, true, false},
      {"an abandoned match", true, false, false, false, false},
  };
  for (const auto& match : cases) {
    SCOPED_TRACE(match.what);
    ThrowAtEachStep(
        [&] {
          LaunchPastTutorial();
          Set(nLevel, 4);
          Set(Meta_CupCurent, 20);
          // A knight that can be upgraded lights the cards tab's badge throughout.
          Service<CardSaver>().Get_CardSave(TypeCard::Human_Unit_Knight).upgradePoints = 10;
          Service<CardSaver>().Save();
          Set(Meta_Gem, 5);
          if (match.completes) {
            Set(Meta_CupCurent, LeagueOfCups(0).maxCup - 1);
            Set(Meta_CupOnlyPlus, CupsToOpen(2) - row.countCup_win);
          }
          Arena(1).countCurrentCup = match.completes ? row.countCup_max - row.countCup_win : 20;
          Service<DataArenaMM>().Save_ArenaSave();
          HandOver(1, match.started, match.ended, match.won, match.lost);
        },
        [] {},
        [&] {
          Enter();
          Seconds(1);
        });
  }
}

TEST_F(BookingErrors, AChestOpenedForKeysBooksAllOrNothing) {
  ThrowAtEachStep(
      [&] {
        Place(0).AddChest(1);
        Place(0).StartProcessOpen();
        Service<DataChestMM>().Save_ChestSave(false);
        Set(Meta_key, ChestRow(1).keyForOpen);
      },
      [&] { Enter(); },
      [&] {
        Touch("chest0");
        Touch("open_for_keys");
      });
}

TEST_F(BookingErrors, ACardUpgradeBooksAllOrNothing) {
  ThrowAtEachStep(
      [&] {
        Service<CardSaver>().Get_CardSave(TypeCard::Human_Unit_Knight).upgradePoints = 10;
        Service<CardSaver>().Save();
        Set(Meta_Gem, 5);
      },
      [&] {
        Enter();
        Touch("tab_cards");
        Touch("card_Human_Unit_Knight");
      },
      [&] { Touch("upgrade"); });
}

}  // namespace
}  // namespace game
