// A table of saved-game files, good, short, missing, unreadable and hostile,
// each opened as the player would, with what the game must make of it; after
// each the table must be one that can be played on.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "engine/byte_order.h"
#include "storage/saved_game.h"
#include "storage/saved_game_image.h"
#include "tests/platform/child_process.h"
#include "tests/storage/storage_fixture.h"

namespace {

enum Outcome : int {
  Taken,      // the file's fields are the game's now
  Unchanged,  // read, but nothing in it: the game is as it was
  NotOpened,  // the file-error notice, the game and its fileName as they were
  Refused,    // the file-error notice and a new game
};

using Bytes = std::vector<unsigned char>;

// The game saved in the files: a dealt hand of a one-coin bet with places 1
// and 3 held.
GameState DealtGame() {
  GameState game{};
  game.phase = PhaseDrawing;
  const CardCode cards[CardPlaceCount] = {0, 13, 26, 39, 51};
  for (int place = 0; place < CardPlaceCount; ++place) {
    game.cards[place] = cards[place];
    game.dealt[cards[place]] = 1;
  }
  game.held[1] = 1;
  game.held[3] = 1;
  game.buttonStates[0] = ButtonDisabled;
  game.buttonStates[1] = ButtonDisabled;
  game.buttonStates[2] = ButtonUp;
  game.bet = 1;
  game.betPanelValue = 1;
  game.credits = 999;
  return game;
}

Bytes Image(const GameState& game) {
  Bytes bytes(SavedGameSize);
  EncodeSavedGame(game, bytes.data());
  return bytes;
}

Bytes DealtImage() { return Image(DealtGame()); }

// The dealt image with one 32-bit value of a field changed.
Bytes WithValue(const char* field, int index, int32_t value, Bytes bytes = DealtImage()) {
  for (const SavedGameField& f : SavedGameFields) {
    if (std::string(f.name) == field) WriteInt32(bytes.data() + f.offset + 4 * index, value);
  }
  return bytes;
}

Bytes BettingImage(const std::function<void(GameState&)>& change) {
  GameState game = DealtGame();
  game.phase = PhaseBetting;
  for (int32_t& flag : game.held) flag = 0;
  game.bet = 0;
  change(game);
  return Image(game);
}

Bytes Cut(size_t size) {
  Bytes bytes = DealtImage();
  bytes.resize(size, 0x11);
  return bytes;
}

Bytes RandomBytes() {
  std::mt19937 generator(20240917);
  Bytes bytes(10 * 1024);
  for (unsigned char& b : bytes) b = static_cast<unsigned char>(generator());
  return bytes;
}

struct FileCase {
  const char* name;
  std::function<Bytes()> bytes;  // null: no file
  int outcome;
  int unreadable = 0;
};

// Every field out of range on each side, in the dealt image.
std::vector<FileCase> OutOfRangeCases() {
  struct Field {
    const char* name;
    int index;
    int32_t low;
    int32_t high;
  };
  const Field fields[] = {{"buttonStates", 1, -1, 3}, {"cards", 2, -1, 53},
                          {"phase", 0, 0, 3},         {"lastWin", 0, -1, 4001},
                          {"bet", 0, -1, 6},          {"betPanelValue", 0, -1, 6},
                          {"lastRank", 0, -1, 10},    {"credits", 0, -1, 1000000000},
                          {"dealt", 7, -1, 2},        {"held", 0, -1, 2},
                          {"scoringMarks", 4, -1, 2}};
  std::vector<FileCase> cases;
  for (const Field& f : fields) {
    cases.push_back({f.name, [f] { return WithValue(f.name, f.index, f.low); }, Refused});
    cases.push_back({f.name, [f] { return WithValue(f.name, f.index, f.high); }, Refused});
  }
  return cases;
}

std::vector<FileCase> Cases() {
  std::vector<FileCase> cases = {
      {"Empty", [] { return Bytes{}; }, Unchanged},
      {"OneByte", [] { return Bytes{ButtonDisabled}; }, Taken},
      {"FiftySixBytes", [] { return Cut(56); }, Refused},  // a dealt hand without its deck
      {"ThreeHundredThreeBytes", [] { return Cut(303); }, Taken},
      {"ThreeHundredFourBytes", [] { return Cut(304); }, Taken},
      {"ThreeHundredFiveBytes", [] { return Cut(305); }, Taken},
      {"Missing", nullptr, NotOpened},
      {"Unreadable", [] { return DealtImage(); }, NotOpened, 1},
      {"CardNearInt32Max", [] { return WithValue("cards", 0, INT32_MAX - 3); }, Refused},
      {"CardBackInADealtHand", [] { return WithValue("cards", 4, CardBack); }, Refused},
      {"DuplicateCards", [] { return WithValue("cards", 2, 13); }, Refused},
      {"HeldFlagOfSeven", [] { return WithValue("held", 2, 7); }, Refused},
      {"DealtCardNotFlagged", [] { return WithValue("dealt", 26, 0); }, Refused},
      {"EveryDealtFlagSet",
       [] {
         Bytes bytes = DealtImage();
         for (int card = 0; card < DeckSize; ++card) bytes = WithValue("dealt", card, 1, bytes);
         return bytes;
       },
       Refused},
      {"FourCardsLeftInTheDeck",
       [] {
         Bytes bytes = DealtImage();
         // Cards 0..46 and the hand's 51.
         for (int card = 0; card <= 46; ++card) bytes = WithValue("dealt", card, 1, bytes);
         return bytes;
       },
       Refused},
      {"FiveCardsLeftInTheDeck",
       [] {
         Bytes bytes = DealtImage();
         // Cards 0..45 and the hand's 51.
         for (int card = 0; card <= 45; ++card) bytes = WithValue("dealt", card, 1, bytes);
         return bytes;
       },
       Taken},
      {"NoBetOnADealtHand", [] { return WithValue("bet", 0, 0); }, Refused},
      {"TenKilobytesOfRandomBytes", RandomBytes, Refused},
      {"BettingWithAHoldMarker", [] { return BettingImage([](GameState& g) { g.held[0] = 1; }); },
       Refused},
      {"BettingWithNothingToPlay", [] { return BettingImage([](GameState& g) { g.credits = 0; }); },
       Refused},
      {"BettingAfterAWin",
       [] {
         return BettingImage([](GameState& g) {
           g.lastRank = FullHouse;
           g.lastWin = 45;
           g.betPanelValue = 5;
         });
       },
       Taken},
      {"BettingAllInOnTheLastCredit",
       [] {
         return BettingImage([](GameState& g) {
           g.credits = 0;
           g.bet = 1;
         });
       },
       Taken},
      {"BettingWithTheCardBackShowing",
       [] { return BettingImage([](GameState& g) { g.cards[0] = CardBack; }); }, Taken},
  };
  const std::vector<FileCase> ranges = OutOfRangeCases();
  cases.insert(cases.end(), ranges.begin(), ranges.end());
  return cases;
}

// The saved fields but the button states, which the repaint after an open
// recomputes.
std::vector<int32_t> TableFields(const GameState& game) {
  std::vector<int32_t> values;
  for (int field = 1; field < SavedGameFieldCount; ++field) {
    const int32_t* v = SavedGameValues(game, field);
    values.insert(values.end(), v, v + SavedGameFields[field].count);
  }
  return values;
}

class SavedGameFiles : public StorageFixture, public ::testing::WithParamInterface<FileCase> {
 protected:
  // Opens the case's file by typing its name, and checks the outcome; ""
  // when all was as expected.
  std::string OpenAndCheck(const std::string& path) {
    GameState before = Game;
    const int32_t modifiedBefore = GameModified;
    QueueName("case");
    OpenGame();
    const int boxes = NewBoxes();
    const int outcome = GetParam().outcome;
    if (outcome == Refused) {
      if (boxes != 1 || LastBoxText() != FileErrorNotice) return "no file-error notice";
      if (std::string(Game.fileName) != "Untitled.dmr" || Game.credits != 1000 ||
          Game.stats[HandStatsTotal] != 0 || Game.phase != PhaseBetting) {
        return "no new game";
      }
      return PlayHandToTheEnd();
    }
    const std::string fileName = outcome == NotOpened ? before.fileName : path;
    if (outcome == NotOpened && (boxes != 1 || LastBoxText() != FileErrorNotice)) {
      return "no file-error notice";
    }
    if (outcome != NotOpened && boxes != 0) return "a notice: " + LastBoxText();
    if (std::string(Game.fileName) != fileName) return "fileName is " + std::string(Game.fileName);
    if (GameModified != (outcome == NotOpened ? modifiedBefore : 0)) return "GameModified";
    GameState expected = before;
    if (outcome == Taken) {
      Bytes image = Image(before);
      const Bytes file = GetParam().bytes();
      std::copy_n(file.begin(), std::min<size_t>(file.size(), SavedGameSize), image.begin());
      DecodeSavedGame(image.data(), &expected);
    }
    if (TableFields(Game) != TableFields(expected)) return "the game's fields";
    if (Game.stats[HandStatsTotal] != before.stats[HandStatsTotal]) return "the statistics";
    return PlayHandToTheEnd();
  }
};

TEST_P(SavedGameFiles, EachFileGivesItsResultAndAPlayableTable) {
  // A hand played first, so that statistics and a lamp are there to keep.
  ASSERT_EQ(PlayHandToTheEnd(), "");
  ClickButton(BetOneButton);
  const std::string path = folder / "case.dmr";
  if (GetParam().bytes) folder.Write("case.dmr", GetParam().bytes());
  if (!GetParam().unreadable) {
    EXPECT_EQ(OpenAndCheck(path), "");
    return;
  }
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  EXPECT_EQ(RunInChild([&] { return OpenAndCheck(path); }, 1), "");
}

// Names a case after its file, numbered so that each side of a range is
// its own case.
std::string CaseName(const ::testing::TestParamInfo<FileCase>& param) {
  return std::string(param.param.name) + "_" + std::to_string(param.index);
}

INSTANTIATE_TEST_SUITE_P(Table, SavedGameFiles, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
