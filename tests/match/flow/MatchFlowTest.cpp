#include "battle/units/UnitOne.h"
#include "data/chests/DataChestMM.h"
#include "data/config/ConfigMM.h"
#include "data/leagues/DataLigaMM.h"
#include "data/progress/HandOver.h"
#include "data/savers/CardSaver.h"
#include "data/savers/FractionSaver.h"
#include "engine/ui/Canvas.h"
#include "match/MatchTest.h"
#include "match/display/ShkalaMM.h"
#include "match/flow/ConfigManager.h"
#include "menu/results/M_ActMM.h"
#include "support/FaultyFiles.h"
#include "support/SavedState.h"
#include "support/SimulatedDisk.h"

namespace game {
namespace {

class MatchFlow : public MatchTest {
 protected:
  // The opponent is taken to be waiting there.
  void FightAt(int stage) {
    Match().typeProcessGame_enemy = GameSettingMM::TypeProcessGame::ready_Battle;
    SkipTo(stage);
  }
  void AwaitWindow(TypeWind window) {
    ASSERT_TRUE(RunUntil([&] { return IsOpen(window); }, 120));
    Seconds(5);
  }
  void PlayToTheEnd() {
    const auto isOver = [&] { return IsOpen(TypeWind::WinArena2) || IsOpen(TypeWind::LossArena2); };
    for (int moves = 0; moves < 3000 && !isOver(); ++moves) MakeAMove();
    ASSERT_TRUE(isOver()) << "stuck at stage " << Match().nEtap012;
    EXPECT_GE(Match().nEtap012, 25);
    EXPECT_EQ(Progress().Get<int>(GameHeart_my) * Progress().Get<int>(GameHeart_enemy), 0);
  }
  template <class T>
  T Saved(DataMainPeremen key) {
    Launch();
    return Progress().Get<T>(key);
  }
};

TEST_F(MatchFlow, TheArenaAndItsWinsDecideTheFractionsAndTheOpponent) {
  using enum TypeFraction;
  const struct {
    int arena, wins, cups;
    std::size_t fewest, most;
    std::vector<TypeFraction> barred;
  } kCases[] = {
      {1, 0, 0, 1, 1, {}}, {1, 1, 1000, 3, 3, {Orc, Greed}}, {2, 3, 0, 2, 2, {Greed}}, {4, 3, 40, 2, 3, {}}};
  StartTutorial();
  Set(isTutorialNeed, false);
  for (const auto& c : kCases) {
    for (int round = 0; round < 3; ++round) {
      SCOPED_TRACE(fmt::format("arena {}, round {}", c.arena, round));
      Set(GAME_numberArena, c.arena);
      Set(Meta_CupCurent, c.cups);
      Service<DataArenaMM>().Get_ArenaSave(c.arena)->countWin = c.wins;
      Reload();
      AwaitFirstOfferAlone();

      const std::vector<TypeFraction>& fractions = Match().typeFraction_Action();
      const TypeFraction main = Service<DataArenaMM>().Get_ArenaTable(c.arena).mainTypeFraction;
      ASSERT_THAT(fractions.size(), testing::AllOf(testing::Ge(c.fewest), testing::Le(c.most)));
      EXPECT_EQ(fractions[0], main);
      // After a win on the first arena the elves stand in twice, however they came in.
      const bool hasSecondElves = c.arena == 1 && c.wins > 0;
      if (hasSecondElves) EXPECT_EQ(fractions.back(), Elf);
      const std::vector<TypeFraction> extras(fractions.begin() + 1, fractions.end() - hasSecondElves);
      for (const TypeFraction extra : extras) {
        EXPECT_THAT(kPlayableFractions, Contains(extra));
        EXPECT_THAT(c.barred, testing::Not(Contains(extra)));
        EXPECT_EQ(std::ranges::count(fractions, extra), 1 + (hasSecondElves && extra == Elf));
      }

      EXPECT_EQ(Match().allTypeEtapS_Fraction.size(), kStages.size());
      EXPECT_EQ(Match().allTypeEtapS_Fraction[0], main);
      for (const TypeFraction stage : Match().allTypeEtapS_Fraction) EXPECT_THAT(fractions, Contains(stage));

      EXPECT_THAT(Progress().Get<int>(BUF_Enemy_Cup),
                  testing::AllOf(testing::Ge(std::max(c.cups - 10, 5)), testing::Le(c.cups + 19)));
    }
  }
}

TEST_F(MatchFlow, TheTurnScaleSlidesOneMarkPerStageInTheColoursOfTheStages) {
  StartMatch(4, 3);
  const ShkalaMM& scale = Service<ShkalaMM>();
  EXPECT_EQ(scale.textTurn->GetText(), "Turn 1");
  // The current stage's mark stands in the middle of the bar.
  const float first = scale.RT_line->AnchoredPosition().x;
  EXPECT_FLOAT_EQ(first, scale.node().GetBelow<Canvas>().Size().x / 2 - ShkalaMM::kFirstMarkOffset);
  for (std::size_t stage = 0; stage < scale.ShkalaOneS.size(); ++stage) {
    const ShkalaOne& mark = *scale.ShkalaOneS[stage];
    if (mark.typeShkalaOne != TypeShkalaOne::Card) continue;
    const TypeFraction fraction = Match().allTypeEtapS_Fraction[stage];
    EXPECT_EQ(mark.imageCard->color, Service<FractionSaver>().Get_FractionTable(fraction).colorLight)
        << stage;
  }

  SkipTo(17);
  EXPECT_EQ(scale.textTurn->GetText(), "Turn 18");
  EXPECT_FLOAT_EQ(scale.RT_line->AnchoredPosition().x, first - 17 * ShkalaMM::kMarkSpacing);
}

TEST_F(MatchFlow, TheTutorialMatchIsPlayedByTouchesAlone) {
  StartTutorial();
  PlayToTheEnd();
  const Ref<Node> match = Scene();
  Seconds(5);
  TapButton("continue");
  EXPECT_TRUE(RunUntil([&] { return !match; }));
}

TEST_F(MatchFlow, AMatchOfMixedFractionsRunsToItsEnd) {
  StartMatch(4, 2, false);
  EXPECT_EQ(Match().allTypeEtapS_Fraction[0], Service<DataArenaMM>().Get_ArenaTable(4).mainTypeFraction);
  EXPECT_GE(Match().typeFraction_Action().size(), 2u);
  PlayToTheEnd();
}

TEST_F(MatchFlow, ALostBattleCostsAHeartButNoUnits) {
  StartAlone();
  CellOne& archers = Put(Human_Unit_Archer, 1, 1);
  Put(Human_Unit_Knight, 0, 0, 3, false);
  FightAt(5);
  EXPECT_FALSE(IsOpen(TypeWind::Start_WaitingOpponent));
  const CardLevel mine = Row(Human_Unit_Archer), theirs = Row(Human_Unit_Knight, 3);
  const auto health = [](const CardLevel& group) { return Format("{0}", group.count * group.hp); };
  EXPECT_THAT(Texts(), testing::IsSupersetOf({health(mine), health(theirs)}));
  AwaitStage(6);

  EXPECT_EQ(Progress().Get<int>(GameHeart_my), 4);
  EXPECT_EQ(Progress().Get<int>(GameHeart_enemy), 5);
  EXPECT_EQ(archers.Get_pos3(), Vec3(1, -4, 0));
  int home = 0;
  for (const Node* child : archers.node().Children())
    home += child->Find<UnitOne>() && child->IsActive() && Length(child->LocalPosition()) < 0.6f;
  EXPECT_EQ(home, mine.count);
}

TEST_F(MatchFlow, AWinIsOnDiskBeforeItsShowBegins) {
  StartAlone();
  const int level = Progress().Get<int>(nLevel);
  Set(GameHeart_enemy, 1);
  FightAt(5);
  ASSERT_TRUE(RunUntil([&] { return !IsOpen(TypeWind::top); }));
  // The level is reported as it was before the win raised it.
  EXPECT_THAT(platform.notes,
              testing::IsSupersetOf({Format("level {0} started", level),
                                     Format("level {0} finished: complete, score 10", level)}));

  Launch();
  EXPECT_TRUE(Progress().Get<bool>(GAME_isHaveReward_win));
  EXPECT_FALSE(Progress().Get<bool>(GAME_isHaveReward_loss));
  EXPECT_FALSE(Progress().Get<bool>(isTutorialNeed));
  EXPECT_EQ(Progress().Get<int>(nLevel), 2);
  EXPECT_EQ(Service<DataArenaMM>().Get_ArenaSave(1)->countWin, 1);
}

// An error at any change of the match end writes none of it and leaves none of it in memory, and the
// show that waits for it does not begin.
TEST_F(MatchFlow, AnErrorAnywhereInTheMatchEndBooksNoneOfIt) {
  int step = 0;
  for (bool hasStruck = true; hasStruck; ++step) {
    SCOPED_TRACE(fmt::format("an error at change {}", step));
    StartAlone();
    Set(GameHeart_enemy, 1);
    const auto saves = dynamic_cast<MemoryFiles&>(platform.files()).contents;
    Saboteur* saboteur = nullptr;
    Instantiate({"Saboteur", [&](Node& node) { saboteur = &node.Add<Saboteur>(Progress(), step); }},
                runtime->tree().Root());
    FightAt(5);
    const auto isDecided = [&] { return saboteur->hasStruck || IsOpen(TypeWind::WinArena2); };
    ASSERT_TRUE(RunUntil(isDecided, 120));
    hasStruck = saboteur->hasStruck;
    if (!hasStruck) break;
    Seconds(10);
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("planted")));
    EXPECT_FALSE(IsOpen(TypeWind::WinArena2));
    EXPECT_EQ(dynamic_cast<MemoryFiles&>(platform.files()).contents, saves);
    EXPECT_TRUE(HoldsWhatIsSaved(runtime->tree().Root()));
  }
  EXPECT_GT(step, 2) << "an error came at each change of the match end in turn";
}

TEST_F(MatchFlow, HeartsDecideWhenTheStagesRunOut) {
  // Nobody has an army, so the player wins the last battle.
  StartAlone();
  const ArenaTable arena = Service<DataArenaMM>().Get_ArenaTable(1);
  Set(GameHeart_my, 3);
  FightAt(45);
  AwaitWindow(TypeWind::LossArena2);
  EXPECT_THAT(platform.notes, Contains(testing::EndsWith("finished: complete, score 10")));
  // A loss brings a third of a win's keys, rounded up.
  EXPECT_THAT(Texts(),
              testing::IsSupersetOf(std::vector<std::string>{"10", Format("{0}", (arena.Win_Key + 2) / 3),
                                                             Format("-{0}", arena.countCup_loss)}));
  EXPECT_TRUE(Saved<bool>(GAME_isHaveReward_loss));
  EXPECT_TRUE(Saved<bool>(isTutorialNeed));

  StartAlone();
  Set(GameHeart_my, 4);
  FightAt(45);
  AwaitWindow(TypeWind::WinArena2);
  EXPECT_THAT(Texts(),
              testing::IsSupersetOf(std::vector<std::string>{
                  "20", Format("{0}", arena.Win_Gem), Format("{0}", arena.Win_Gem * ConfigMM::X_gemToHamer),
                  Format("{0}", arena.Win_Key), Format("{0}", arena.countCup_win)}));
}

TEST_F(MatchFlow, AMatchWithoutAnArenaGoesBackToTheStart) {
  StartAlone();
  Set(GAME_numberArena, 99);
  Set(GAME_isPlayStart, false);
  Reload();
  Frames(3);
  EXPECT_FALSE(Progress().Get<bool>(GAME_isPlayStart));
  EXPECT_TRUE(RunUntil([&] { return runtime->tree().CurrentSceneIndex() == kBeginScene; }));
}

TEST_F(MatchFlow, ResultsMoveTheDifficulty) {
  struct Difficulty {
    float income, damage, wait;
    int streak;
  };
  const struct {
    bool isWin;
    int level;
    Difficulty before, after;
  } kCases[] = {{true, 5, {0.75f, 1, 5, 2}, {0.8f, 1.1f, 5, 2}},
                {true, 6, {0.8f, 1.1f, 5, 2}, {0.85f, 1.15f, 5, 3}},
                {true, 21, {1.5f, 1.25f, 5, 2}, {1.5f, 1.25f, 4.65f, 3}},
                {false, 20, {0.6f, 1, 3, 2}, {0.5f, 0.9f, 3, 0}},
                {false, 21, {1, 1.1f, 3, 2}, {0.8f, 0.9f, 5, 0}}};
  StartAlone();
  for (const auto& [isWin, level, before, after] : kCases) {
    Set(nLevel, level);
    Set(Difficult_kofIncomeGold_enemy, before.income);
    Set(Difficult_kofDamage_enemyUnit_hit_myUnit, before.damage);
    Set(Difficult_maxSecondWaitEnemy, before.wait);
    Set(USER_countWinPodrjt, before.streak);
    Service<ConfigManager>().SetGEME_END(isWin);
    EXPECT_FLOAT_EQ(Progress().Get<float>(Difficult_kofIncomeGold_enemy), after.income);
    EXPECT_FLOAT_EQ(Progress().Get<float>(Difficult_kofDamage_enemyUnit_hit_myUnit), after.damage);
    EXPECT_FLOAT_EQ(Progress().Get<float>(Difficult_maxSecondWaitEnemy), after.wait);
    EXPECT_EQ(Progress().Get<int>(USER_countWinPodrjt), after.streak);
  }
  // None of these matches had reached its end.
  EXPECT_EQ(Progress().Get<int>(GAME_numberArena), -1);
  EXPECT_FALSE(Progress().Get<bool>(GAME_isHaveReward_win));
  EXPECT_EQ(Service<DataArenaMM>().Get_ArenaSave(1)->countWin, 0);
}

// A full disk holds the match where its save has to land first, says so on the screen meanwhile, and lets
// the match go on once the save has landed.
TEST_F(MatchFlow, PlayAndTheEndShowBeginOnlyOnceTheirMarksAreSaved) {
  runtime.reset();
  auto& files = dynamic_cast<FaultyFiles&>(*(platform.dataFiles = std::make_unique<FaultyFiles>()));
  const auto freeAfterAWhile = [&](const std::string& shot) {
    Seconds(5);
    Shoot(shot);
    EXPECT_TRUE(SaysTheDiskIsFull());
    files.isFull = false;
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::HasSubstr("not saved")));
    Seconds(1.4);
    EXPECT_FALSE(SaysTheDiskIsFull());
  };
  StartTutorial();
  Set(isTutorialNeed, false);
  Set(GAME_numberArena, 1);
  files.isFull = true;
  Reload();
  EXPECT_TRUE(Offered().empty());
  freeAfterAWhile("full_disk_match_load");
  ASSERT_TRUE(RunUntil([&] { return !Offered().empty(); }, 3));

  Opponent().nEtap012 = static_cast<int>(kStages.size());
  Set(GameHeart_enemy, 1);
  files.isFull = true;
  FightAt(5);
  ASSERT_TRUE(RunUntil([&] { return Progress().Get<bool>(GAME_isPlayEnd); }));
  freeAfterAWhile("full_disk_match_end");
  EXPECT_FALSE(IsOpen(TypeWind::WinArena2)) << "the show starts only now";
  AwaitWindow(TypeWind::WinArena2);
  Launch();
  EXPECT_TRUE(Progress().Get<bool>(GAME_isHaveReward_win));
}

// A won match is stopped at a point of what it does with its files, from its last battle until the menu
// has shown the win: killed at an operation, or with the power cut at a step of the disk code. The next
// start must find all of each booking or none of it, keep what had been shown, and book the rest once.
using testing::AllOf;
using testing::Ge;
using testing::Lt;

using Saves = std::map<std::string, std::string>;

// What stops the files at a chosen point of a run, and what the next start finds.
class Stop {
 public:
  virtual ~Stop() = default;
  virtual Saves Files() const = 0;
  // The files as they were, with nothing armed.
  virtual void Load(const Saves& saves) = 0;
  virtual void Arm(int point) = 0;
  virtual bool HasStopped() const = 0;
  // Once the run is over: the files as the next start finds them, with nothing armed.
  virtual void Recover() = 0;
};

class Kill final : public Stop {
 public:
  explicit Kill(FaultyFiles& files) : files_(files) {}
  Saves Files() const override { return files_.contents; }
  void Load(const Saves& saves) override {
    files_.contents = saves;
    Recover();
  }
  void Arm(int operation) override { files_.Arm(FaultyFiles::Fault::StopsThere, operation); }
  bool HasStopped() const override { return files_.hasStruck; }
  void Recover() override {
    files_.Disarm();
    files_.hasStruck = false;
  }

 private:
  FaultyFiles& files_;
};

class PowerCut final : public Stop {
 public:
  PowerCut(SimulatedDisk& disk, SimulatedDisk::Survival survival) : disk_(disk), survival_(survival) {}
  Saves Files() const override { return disk_.Files(); }
  void Load(const Saves& saves) override { disk_.Load(saves); }
  void Arm(int step) override { disk_.CutAt(step); }
  bool HasStopped() const override { return disk_.isCut; }
  void Recover() override { disk_.PowerOn(survival_); }

 private:
  SimulatedDisk& disk_;
  SimulatedDisk::Survival survival_;
};

// Each test takes every n-th point, so that they run side by side: a cut has some four steps for each
// operation, and twice as many ways to be survived.
constexpr int kKillShards = 6, kCutShards = 24;

class StoppedWin : public MatchFlow {
 protected:
  // All that the end of a match and the sequence after it book, over every file they touch.
  struct Booked {
    bool started, ended, won;
    int arena, level, arenaWins, wins, losses, gems, hammers, keys, experience, cups, cupsEver, league;
    int arenaCups;
    bool isComplete, isNextOpen;
    int chests, cardPoints;
    // The league whose board it is, told by its top row; 0 for none.
    int boardLeague;

    friend bool operator==(const Booked&, const Booked&) = default;
    // Leaves out what a sequence draws at random.
    Booked Drawn() const {
      Booked fixed = *this;
      fixed.gems = fixed.hammers = fixed.cardPoints = 0;
      return fixed;
    }
  };

  Booked Now() {
    const auto get = [&](DataMainPeremen key) { return Progress().Get<int>(key); };
    const auto is = [&](DataMainPeremen key) { return Progress().Get<bool>(key); };
    DataArenaMM& arenas = Service<DataArenaMM>();
    const ArenaSave& arena = *arenas.Get_ArenaSave(1);
    Booked now{is(GAME_isPlayStart),  is(GAME_isPlayEnd),    is(GAME_isHaveReward_win),
               get(GAME_numberArena), get(nLevel),           arena.countWin,
               get(STAT_countWin),    get(STAT_countLost),   get(Meta_Gem),
               get(Meta_hamer),       get(Meta_key),         get(Meta_Experience),
               get(Meta_CupCurent),   get(Meta_CupOnlyPlus), get(Meta_lvlLiga),
               arena.countCurrentCup, arena.isComplete,      arenas.Get_ArenaSave(2)->isOpen};
    now.chests = static_cast<int>(std::ranges::count_if(Service<DataChestMM>().Get_list_ChestPlaceSave(),
                                                        &ChestPlaceSave::isHaveChest));
    for (const CardSave& card : Service<CardSaver>().Get_CardSaveS()) now.cardPoints += card.upgradePoints;
    const auto& board = Service<DataLigaMM>().Get_listLiderSave();
    now.boardLeague =
        board.empty() ? 0 : Service<DataLigaMM>().Get_LigaTable_fromCup(board[0].countCup)->lvlLiga;
    return now;
  }

  // With `completes`, the win fills arena 1's bar, and its cups reach the next league.
  void EnterTheLastBattle(bool completes) {
    StartMatch(1);
    if (completes) {
      Set(nLevel, 4);
      Set(Meta_CupCurent, Service<DataLigaMM>().Get_LigaTable(1).maxCup - 1);
      ArenaSave& arena = *Service<DataArenaMM>().Get_ArenaSave(1);
      arena.countCurrentCup = Service<DataArenaMM>().Get_ArenaTable(1).countCup_max - 1;
      Service<DataArenaMM>().Save_ArenaSave();
      Progress().Save();
    }
    Set(GameHeart_enemy, 1);
  }

  bool CanReach(std::string_view button) {
    return std::ranges::count(playtest::ReachableButtons(), button, &playtest::SeenButton::name) > 0;
  }

  // What the player has been shown since the last battle began.
  struct Shown {
    bool win = false;       // the match's win window
    bool sequence = false;  // the menu's sequence has begun
    bool booking = false;   // and shows the arena again, past its booking
  };
  void Watch(Shown& shown) {
    if (runtime->HasStopped()) return;
    const int scene = runtime->tree().CurrentSceneIndex();
    if (scene == kMatchScene) shown.win |= IsOpen(TypeWind::WinArena2);
    if (scene != kMenuScene) return;
    const M_ActMM& act = Service<M_ActMM>();
    shown.sequence |= act.isLockUpdateInfoRes;
    shown.booking |= shown.sequence && act.canvasGroup_Arena->opacity > 0;
  }

  // Plays on as a player would until `isThere`, looking every `frames` frames; false if the files stop
  // first. What the game does after the files have stopped reaches no file.
  bool PlayOnUntil(const std::function<bool()>& isThere, const Stop& stop, int frames = 6) {
    Shown ignored;
    return PlayOnUntil(isThere, stop, ignored, frames);
  }
  bool PlayOnUntil(const std::function<bool()>& isThere, const Stop& stop, Shown& shown, int frames = 6) {
    for (int step = 0; step < 6000 / frames; ++step) {
      Watch(shown);
      if (stop.HasStopped()) return false;
      if (isThere()) return true;
      if (runtime->HasStopped()) throw Error("the game has stopped: " + platform.errors.back());
      CanReach("continue") ? TapButton("continue") : Frames(frames);
    }
    throw Error(fmt::format("the game does not get there: it stays in scene {}",
                            runtime->tree().CurrentSceneIndex()));
  }
  // Until it takes touches again.
  bool PlayOnToTheMenu(const Stop& stop, Shown& shown) {
    return PlayOnUntil(
        [&] { return runtime->tree().CurrentSceneIndex() == kMenuScene && CanReach("settings"); }, stop,
        shown);
  }
  bool PlayOnToTheMenu(const Stop& stop) {
    Shown ignored;
    return PlayOnToTheMenu(stop, ignored);
  }

  friend void PrintTo(const Booked& b, std::ostream* out) {
    *out << fmt::format(
        "start {} end {} won {} arena {} level {} arena wins {} wins {} losses {} gems {} hammers {} keys {} "
        "experience {} cups {} ever {} league {} arena cups {} complete {} next open {} chests {} points {} "
        "board of league {}",
        b.started, b.ended, b.won, b.arena, b.level, b.arenaWins, b.wins, b.losses, b.gems, b.hammers, b.keys,
        b.experience, b.cups, b.cupsEver, b.league, b.arenaCups, b.isComplete, b.isNextOpen, b.chests,
        b.cardPoints, b.boardLeague);
  }

  void Record(std::vector<Booked>& states) {
    if (Booked now = Now(); states.empty() || states.back() != now) states.push_back(std::move(now));
  }

  // Stops the files at the `first` point, and at every `every`-th after it, until a match reaches the
  // menu unstopped. Returns the first point that no stop reached.
  int StopAtEach(Stop& stop, bool completes, int first, int every) {
    const Saves saves = stop.Files();
    EnterTheLastBattle(completes);

    // The states that a whole match passes through, one booking at a time.
    std::vector<Booked> states;
    Record(states);
    FightAt(5);
    EXPECT_TRUE(PlayOnUntil([&] { return Progress().Get<bool>(GAME_isPlayEnd); }, stop));
    Record(states);
    // The menu's first start fills the league board on its own, a frame before the sequence books.
    EXPECT_TRUE(PlayOnUntil([&] { return runtime->tree().CurrentSceneIndex() == kMenuScene; }, stop, 1));
    EXPECT_TRUE(RunUntil([&] { return !Service<DataLigaMM>().Get_listLiderSave().empty(); }));
    Record(states);
    EXPECT_TRUE(RunUntil([&] { return Progress().Get<int>(GAME_numberArena) == kNoArena; }));
    Record(states);
    EXPECT_TRUE(PlayOnToTheMenu(stop));
    Record(states);
    const Booked won = states.back(), started = states.front();
    EXPECT_EQ(won.wins, 1);
    EXPECT_EQ(won.isComplete, completes);
    if (HasFailure()) return 0;

    int point = first;
    for (;; point += every) {
      SCOPED_TRACE(point);
      stop.Load(saves);
      EnterTheLastBattle(completes);
      stop.Arm(point);
      FightAt(5);
      Shown shown;
      if (PlayOnToTheMenu(stop, shown)) break;
      // The game ends with its files, so that it reaches them no more.
      runtime.reset();
      TakeErrors();
      stop.Recover();
      Launch();

      const Booked found = Now();
      EXPECT_THAT(states, Contains(found));
      if (shown.win) EXPECT_NE(found, started) << "the win was shown";
      if (shown.booking) EXPECT_EQ(found.arena, kNoArena) << "its rewards were shown";
      EXPECT_TRUE(PlayOnToTheMenu(stop));
      if (HasFailure()) break;
      const Booked after = Now();
      if (found == started) {
        EXPECT_EQ(std::pair(after.wins, after.losses), std::pair(0, 1)) << "an abandoned match";
      } else if (found.arena != kNoArena) {
        // The sequence runs after the restart, and draws its chest and its board anew.
        EXPECT_EQ(after.Drawn(), won.Drawn());
        const ArenaTable& arena = Service<DataArenaMM>().Get_ArenaTable(1);
        const Vec2i chest =
            completes ? Service<DataChestMM>().Get_ChestTable(arena.Win_lvlChest + 1).countGem : Vec2i(0, 1);
        const int bonus = completes ? 5 * arena.Win_Gem : 0;
        EXPECT_THAT(after.gems - found.gems - arena.Win_Gem - bonus, AllOf(Ge(chest.x), Lt(chest.y)));
        EXPECT_THAT((after.hammers - found.hammers) / 4 - arena.Win_Gem - bonus,
                    AllOf(Ge(chest.x), Lt(chest.y)));
        EXPECT_EQ(after.cardPoints > found.cardPoints, completes);
      } else {
        EXPECT_EQ(after, won);
      }
      if (HasFailure()) break;
    }
    return point;
  }
};

class KilledWin : public StoppedWin, public testing::WithParamInterface<std::tuple<bool, int>> {};

TEST_P(KilledWin, NeverLosesPartOfABookingNorBooksOneTwice) {
  const auto [completes, shard] = GetParam();
  runtime.reset();
  Kill kill(dynamic_cast<FaultyFiles&>(*(platform.dataFiles = std::make_unique<FaultyFiles>())));
  // The first operation that no kill reaches, of all that a won match does from its last battle on.
  RecordProperty("operations", StopAtEach(kill, completes, shard, kKillShards));
}

INSTANTIATE_TEST_SUITE_P(Of, KilledWin, testing::Combine(testing::Bool(), testing::Range(0, kKillShards)),
                         [](const auto& info) {
                           return fmt::format("{}{}",
                                              std::get<0>(info.param) ? "ThatCompletesItsArena" : "Plain",
                                              std::get<1>(info.param));
                         });

class PowerCutWin : public StoppedWin,
                    public testing::WithParamInterface<std::tuple<bool, SimulatedDisk::Survival, int>> {};

TEST_P(PowerCutWin, NeverLosesPartOfABookingNorBooksOneTwice) {
  const auto [completes, survival, shard] = GetParam();
  runtime.reset();
  auto& files =
      dynamic_cast<SimulatedDiskFiles&>(*(platform.dataFiles = std::make_unique<SimulatedDiskFiles>()));
  PowerCut cut(files.disk, survival);
  // The first step that no cut reaches, of all that a won match asks of the disk from its last battle on.
  RecordProperty("steps", StopAtEach(cut, completes, shard, kCutShards));
}

INSTANTIATE_TEST_SUITE_P(Of, PowerCutWin,
                         testing::Combine(testing::Bool(), testing::ValuesIn(SimulatedDisk::kSurvivals),
                                          testing::Range(0, kCutShards)),
                         [](const auto& info) {
                           const bool onlySynced =
                               std::get<1>(info.param) == SimulatedDisk::Survival::OnlySynced;
                           return fmt::format("{}{}{}",
                                              std::get<0>(info.param) ? "ThatCompletesItsArena" : "Plain",
                                              onlySynced ? "KeepingWhatWasSynced" : "KeepingEveryName",
                                              std::get<2>(info.param));
                         });

}  // namespace
}  // namespace game
