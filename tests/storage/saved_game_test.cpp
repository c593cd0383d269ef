/*
 * Drives Save, Save As and Open against real files in the fixture's folder and checks the disk,
 * the message boxes, the painted table and the global Game. The tests share one pattern: keys for
 * the chooser or for a question are queued first, because SaveGame and OpenGame consume them while
 * they run, and the results are read afterwards. SaveGame(0) writes to the name in Game.fileName,
 * while SaveGame(1) asks for a name; both return 0 when the file was written and 1 when it was
 * not. GameModified and Game.fileName may change only when the operation succeeds, apart from a
 * refused file, which starts a new game.
 */
#include "storage/saved_game.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/byte_order.h"
#include "tests/platform/child_process.h"
#include "tests/storage/storage_fixture.h"

namespace {

using SavedGameTest = StorageFixture;

// The 32-bit value at a byte offset of a saved file. The offset is not checked against the size,
// so callers make sure of the 304 bytes first.
int32_t At(const std::vector<unsigned char>& bytes, int offset) {
  return ReadInt32(bytes.data() + offset);
}

// Game.fileName holds the bare name "Untitled.dmr" here, which is resolved against the start
// directory for writing but stays bare in the game afterwards.
TEST_F(SavedGameTest, SaveOnANewGameWritesUntitledInTheStartDirectoryWithoutADialog) {
  SetGameModified(1);
  EXPECT_EQ(SaveGame(0), 0);
  const std::vector<unsigned char> bytes = ReadFileBytes(folder / "Untitled.dmr");
  ASSERT_EQ(bytes.size(), 304u);
  const int32_t cards[] = {35, 36, 37, 38, 26};
  // Three button values fill offsets 0 to 11, so the five cards lie at 12, 16, 20, 24 and 28 and
  // the phase follows at 32.
  for (int place = 0; place < 5; ++place) EXPECT_EQ(At(bytes, 12 + 4 * place), cards[place]);
  EXPECT_EQ(At(bytes, 32), PhaseBetting);
  EXPECT_EQ(At(bytes, 52), 1000);
  // The buttons as painted: Bet One and Bet Max up, Deal greyed.
  EXPECT_EQ(At(bytes, 0), ButtonUp);
  EXPECT_EQ(At(bytes, 4), ButtonUp);
  EXPECT_EQ(At(bytes, 8), ButtonDisabled);
  // The four values between the phase and the credits, at 36, 40, 44 and 48, are zero before a
  // first bet.
  for (int offset = 36; offset < 52; offset += 4) EXPECT_EQ(At(bytes, offset), 0) << offset;
  // The remaining (304 - 56) / 4 = 62 values are flags and marks, none of them set before a hand
  // is dealt.
  for (int offset = 56; offset < 304; offset += 4) EXPECT_EQ(At(bytes, offset), 0) << offset;
  EXPECT_EQ(GameModified, 0) << "the Save item is greyed";
  EXPECT_STREQ(Game.fileName, "Untitled.dmr");
  EXPECT_EQ(NewBoxes(), 0);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Untitled.dmr"}) << "no temporary file left";
}

// The old content is 0xAB throughout, so a .dmr name and a size of 304 bytes are enough to pass as
// a saved game and be replaced without a question. The typed "old" gets its extension added.
TEST_F(SavedGameTest, SaveAsOverAnExistingFileReplacesItWithoutAQuestion) {
  folder.Write("old.dmr", std::vector<unsigned char>(304, 0xAB));
  SetGameModified(1);
  QueueName("old");
  EXPECT_EQ(SaveGame(1), 0);
  EXPECT_EQ(std::string(Game.fileName), folder / "old.dmr");
  const std::vector<unsigned char> bytes = ReadFileBytes(folder / "old.dmr");
  ASSERT_EQ(bytes.size(), 304u);
  EXPECT_EQ(At(bytes, 52), 1000);
  EXPECT_EQ(NewBoxes(), 0) << "no question before replacing the file";
  EXPECT_EQ(GameModified, 0);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"old.dmr"});
}

// Only Enter is queued, so the file can land in mine.dmr only if the chooser offered the game's
// present name.
TEST_F(SavedGameTest, SaveAsStartsWithTheCurrentName) {
  std::snprintf(Game.fileName, sizeof Game.fileName, "%s", (folder / "mine.dmr").c_str());
  HeadlessQueueKey(HeadlessNext, KeyEnter);
  EXPECT_EQ(SaveGame(1), 0);
  EXPECT_EQ(ReadFileBytes(folder / "mine.dmr").size(), 304u);
}

TEST_F(SavedGameTest, SaveAsCancelledWritesNothing) {
  SetGameModified(1);
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  EXPECT_EQ(SaveGame(1), 1);
  EXPECT_STREQ(Game.fileName, "Untitled.dmr");
  EXPECT_EQ(GameModified, 1);
  EXPECT_TRUE(folder.Names().empty());
  EXPECT_EQ(NewBoxes(), 0);
}

// Saves in the middle of a hand, plays on until cards, holds and deck all belong to another hand,
// then opens the file. The fields, the painted table and the next draw must all be those of the
// saved hand.
TEST_F(SavedGameTest, ADealtHandWithTwoHoldsComesBackAfterPlayingOn) {
  ClickButton(BetOneButton);
  ClickButton(DealDrawButton);
  ASSERT_EQ(Game.phase, PhaseDrawing);
  ClickPlace(1);
  ClickPlace(3);
  ASSERT_EQ(Game.held[1], 1);
  ASSERT_EQ(Game.held[3], 1);
  ASSERT_EQ(SaveGame(0), 0);
  // A copy is needed because the hands that follow overwrite Game.cards.
  std::vector<int32_t> saved(Game.cards, Game.cards + 5);

  // Play on: the draw, and a new hand dealt.
  ClickButton(DealDrawButton);
  ClickButton(BetOneButton);
  ClickButton(DealDrawButton);
  ASSERT_EQ(Game.phase, PhaseDrawing);
  // Statistics are not part of the file. The total is 1 because only the first hand has reached
  // its draw; the second is dealt but not finished.
  const std::vector<int32_t> stats(Game.stats, Game.stats + 11);
  ASSERT_EQ(stats[HandStatsTotal], 1);

  QueueName("Untitled");
  OpenGame();
  // A name picked in the chooser is stored as a full path, unlike the bare name that the earlier
  // Save used.
  EXPECT_EQ(std::string(Game.fileName), folder / "Untitled.dmr");
  EXPECT_EQ(NewBoxes(), 0);
  EXPECT_EQ(GameModified, 0);
  EXPECT_EQ(std::vector<int32_t>(Game.cards, Game.cards + 5), saved);
  EXPECT_EQ(std::vector<int32_t>(Game.stats, Game.stats + 11), stats) << "statistics are kept";
  for (int place = 0; place < 5; ++place) {
    // Looks at what is painted, since restoring the fields without a repaint would leave the later
    // hand on the screen.
    EXPECT_TRUE(ShowsCard(place, saved[place])) << place;
    if (place == 1 || place == 3) {
      EXPECT_TRUE(ShowsHoldMarker(place)) << place;
    } else {
      EXPECT_TRUE(ShowsBackground(HoldMarkerArea(place))) << place;
    }
  }
  EXPECT_TRUE(ShowsButton(DealDrawButton, ButtonUp));
  EXPECT_TRUE(ShowsButton(BetOneButton, ButtonDisabled));
  EXPECT_TRUE(ShowsButton(BetMaxButton, ButtonDisabled));

  // The draw deals from the saved deck: none of the saved hand comes back.
  ClickButton(DealDrawButton);
  EXPECT_EQ(Game.phase, PhaseBetting);
  EXPECT_EQ(Game.cards[1], saved[1]);
  EXPECT_EQ(Game.cards[3], saved[3]);
  for (int place : {0, 2, 4}) {
    // The dealt flags came back with the file, so the five saved cards are out of the deck and
    // cannot be drawn again for places 0, 2 and 4.
    EXPECT_EQ(std::count(saved.begin(), saved.end(), Game.cards[place]), 0) << place;
  }
  // The total goes from 1 to 2, counting on from the hand played after the save.
  EXPECT_EQ(Game.stats[HandStatsTotal], 2);
}

TEST_F(SavedGameTest, ARefusedFileResetsTheStatisticsThroughNewGame) {
  EXPECT_EQ(PlayHandToTheEnd(), "");
  ASSERT_EQ(Game.stats[HandStatsTotal], 1);
  std::vector<unsigned char> bytes(304, 0);
  bytes[32] = 7;  // no such phase
  folder.Write("bad.dmr", bytes);
  QueueName("bad");
  OpenGame();
  // Must stop the test on failure, because the caption check below indexes the last box by count
  // minus one.
  ASSERT_EQ(NewBoxes(), 1);
  EXPECT_EQ(LastBoxText(), FileErrorNotice);
  EXPECT_STREQ(HeadlessBoxAt(HeadlessBoxCount() - 1)->caption, "Attention!");
  EXPECT_EQ(Game.stats[HandStatsTotal], 0);
  EXPECT_STREQ(Game.fileName, "Untitled.dmr");
  EXPECT_EQ(GameModified, 0);
  ExpectNewGameTable();
}

TEST_F(SavedGameTest, OpeningAnEmptyFileChangesNothing) {
  // The bet sets GameModified, so the 0 expected below shows that opening an empty file clears it.
  ClickButton(BetOneButton);
  const GameState before = Game;
  folder.Write("empty.dmr", {});
  QueueName("empty");
  OpenGame();
  EXPECT_EQ(NewBoxes(), 0);
  EXPECT_EQ(GameModified, 0) << "the Save item is greyed";
  EXPECT_EQ(std::string(Game.fileName), folder / "empty.dmr");
  GameState now = Game;
  // The name is the one field meant to differ. Copying the old one in lets a single memcmp cover
  // the rest of the state, statistics included.
  std::memcpy(now.fileName, before.fileName, sizeof now.fileName);
  EXPECT_EQ(std::memcmp(&now, &before, sizeof now), 0) << "nothing on the table changes";
}

// Unlike a file that is read and then refused, one that cannot be opened starts no new game: the
// bet, the credits and the modified mark all stay.
TEST_F(SavedGameTest, ANameThatDoesNotExistIsAcceptedAndTheOpenFailsWithTheNotice) {
  ClickButton(BetOneButton);
  const GameState before = Game;
  QueueName("nothere");
  OpenGame();
  ASSERT_EQ(NewBoxes(), 1);
  EXPECT_EQ(LastBoxText(), FileErrorNotice);
  EXPECT_STREQ(Game.fileName, "Untitled.dmr") << "the game keeps its file";
  EXPECT_EQ(GameModified, 1);
  EXPECT_EQ(std::memcmp(Game.cards, before.cards, sizeof before.cards), 0);
  EXPECT_EQ(Game.credits, before.credits);
  EXPECT_EQ(Game.bet, before.bet);
}

// A file that cannot be opened gives the notice and leaves the game's file
// as it was, so that the next Save writes that one and not the file that
// failed.
enum Unopenable { ModeZero, Pipe, Device };

class FailedOpen : public StorageFixture, public ::testing::WithParamInterface<Unopenable> {
 protected:
  // Saves to mine.dmr, plays a hand, opens bad.dmr and saves again; "" when
  // all went as it should.
  std::string OpenBadThenSave() {
    QueueName("mine");
    if (SaveGame(1) != 0) return "the first save";
    if (!PlayHandToTheEnd().empty()) return "the hand";
    // Taken after the hand, so that the last check compares mine.dmr with the present game and not
    // with the one first saved.
    const int32_t credits = Game.credits;
    QueueName("bad");
    OpenGame();
    if (NewBoxes() != 1 || LastBoxText() != FileErrorNotice) return "no notice: " + LastBoxText();
    if (std::string(Game.fileName) != folder / "mine.dmr")
      return "fileName " + std::string(Game.fileName);
    if (Game.credits != credits) return "the game changed";
    if (SaveGame(0) != 0) return "the second save";
    const std::vector<unsigned char> mine = ReadFileBytes(folder / "mine.dmr");
    // The size is tested first, so At is reached only when offset 52 exists.
    if (mine.size() != 304u || At(mine, 52) != credits) return "mine.dmr not written";
    return "";
  }
};

TEST_P(FailedOpen, TheNoticeShowsAndSaveWritesThePreviousFile) {
  const std::string bad = folder / "bad.dmr";
  if (GetParam() == Pipe) {
    ASSERT_EQ(mkfifo(bad.c_str(), 0600), 0);
  }
  // The kind is tested first, so mknod runs for the Device case alone.
  if (GetParam() == Device && mknod(bad.c_str(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "only root may make a device node";
  }
  if (GetParam() != ModeZero) {
    EXPECT_EQ(OpenBadThenSave(), "");
    struct stat info;
    // Uses lstat to look at the path itself; had the second save gone to bad.dmr, a regular file
    // would stand here.
    ASSERT_EQ(lstat(bad.c_str(), &info), 0);
    EXPECT_FALSE(S_ISREG(info.st_mode)) << "the file that failed stays as it was";
    return;
  }
  // Name and size are those of a saved game, which leaves the file mode as the reason the open
  // fails.
  folder.Write("bad.dmr", std::vector<unsigned char>(304, 7));
  ASSERT_EQ(chmod(bad.c_str(), 0), 0);
  // Root may read any file: the player is another user here.
  ASSERT_EQ(chmod(folder.path().c_str(), 0777), 0);
  EXPECT_EQ(RunInChild([&] { return OpenBadThenSave(); }, 1), "");
  EXPECT_EQ(ReadFileBytes(bad), std::vector<unsigned char>(304, 7));
}

INSTANTIATE_TEST_SUITE_P(Kinds, FailedOpen, ::testing::Values(ModeZero, Pipe, Device));

// Save As over a file the chooser did not show (not a saved game by name or
// by size) asks first; No leaves the file and the game's name as they were.
struct Replace {
  const char* name;  // typed, and the existing file's name
  size_t size;       // of the existing file
  // With 0 no key is queued either, and the test expects no box.
  int key;           // the answer, 0 when no question must come
  // Decides the expected return value, file size, game name and modified mark together.
  int replaced;
};

class SaveAsOverAFile : public StorageFixture, public ::testing::WithParamInterface<Replace> {};

TEST_P(SaveAsOverAFile, AsksFirstUnlessItIsASavedGame) {
  const Replace& c = GetParam();
  const std::vector<unsigned char> old(c.size, 0xAB);
  folder.Write(c.name, old);
  SetGameModified(1);
  QueueName(c.name);
  if (c.key != 0) HeadlessQueueKey(HeadlessNext, c.key);
  EXPECT_EQ(SaveGame(1), c.replaced ? 0 : 1);
  ASSERT_EQ(NewBoxes(), c.key != 0 ? 1 : 0);
  if (c.key != 0) {
    EXPECT_EQ(LastBoxText(),
              "\"" + std::string(c.name) +
                  "\" is not a saved game.  Do you want to replace it with this game?");
  }
  const std::vector<unsigned char> now = ReadFileBytes(folder / c.name);
  EXPECT_EQ(now.size(), c.replaced ? 304u : c.size);
  EXPECT_EQ(std::string(Game.fileName), c.replaced ? folder / c.name : "Untitled.dmr");
  EXPECT_EQ(GameModified, c.replaced ? 0 : 1);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{c.name});
}

// A name ending in .dmr, in either case, and exactly 304 bytes are both needed to skip the
// question. notes.txt has the size without the name; old.dmr at 303 or 500 bytes has the name
// without the size.
INSTANTIATE_TEST_SUITE_P(
    Table, SaveAsOverAFile,
    ::testing::Values(Replace{"report.txt", 10, 'N', 0}, Replace{"report.txt", 10, 'Y', 1},
                      Replace{"notes.txt", 304, 'N', 0}, Replace{"old.dmr", 500, 'N', 0},
                      Replace{"old.dmr", 303, 'Y', 1}, Replace{"old.dmr", 304, 0, 1},
                      Replace{"OLD.DMR", 304, 0, 1}));

TEST_F(SavedGameTest, OpenCancelledLeavesEverything) {
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  OpenGame();
  EXPECT_STREQ(Game.fileName, "Untitled.dmr");
  EXPECT_EQ(NewBoxes(), 0);
}

TEST_F(SavedGameTest, APathLongerThanFileNameIsRefusedWithANoticeNotCut) {
  // With the slash and ".dmr" the path comes to 256 + 1 + 4 = 261 characters, whatever the
  // folder's length.
  const std::string name(256 - folder.path().size(), 'n');  // with ".dmr", past 255
  QueueName(name);
  EXPECT_EQ(SaveGame(1), 1);
  ASSERT_EQ(NewBoxes(), 1);
  EXPECT_NE(LastBoxText().find("too long"), std::string::npos) << LastBoxText();
  EXPECT_STREQ(Game.fileName, "Untitled.dmr");
  EXPECT_TRUE(folder.Names().empty());
  QueueName(name);
  OpenGame();
  // The count runs on from the start of the test, so 2 means that Open added one notice of its
  // own.
  EXPECT_EQ(NewBoxes(), 2);
  EXPECT_STREQ(Game.fileName, "Untitled.dmr");
}

TEST_F(SavedGameTest, APathOf255CharactersFits) {
  // The 5 stands for the slash and ".dmr", which makes the full path exactly 255 characters, the
  // longest that fits.
  const std::string name(255 - folder.path().size() - 5, 'n');
  QueueName(name);
  EXPECT_EQ(SaveGame(1), 0);
  EXPECT_EQ(std::strlen(Game.fileName), 255u);
  EXPECT_EQ(ReadFileBytes(Game.fileName).size(), 304u);
}

TEST_F(SavedGameTest, AFileThatCannotBeCreatedIsReportedByName) {
  // The folder "gone" is never made, so no file can be created at this path.
  std::snprintf(Game.fileName, sizeof Game.fileName, "%s", (folder / "gone/game.dmr").c_str());
  SetGameModified(1);
  EXPECT_EQ(SaveGame(0), 1);
  ASSERT_EQ(NewBoxes(), 1);
  EXPECT_NE(LastBoxText().find(folder / "gone/game.dmr"), std::string::npos) << LastBoxText();
  EXPECT_EQ(GameModified, 1);
}

// The folder the game was started in is removed while it runs: Save reports
// it, Save As and Open still offer a chooser, and the game plays on.
TEST_F(SavedGameTest, AStartDirectoryRemovedWhileRunningIsReportedAndTheGameGoesOn) {
  folder.MakeFolder("started");
  // Points the start directory at a folder of its own, so that removing it leaves the fixture's
  // folder in place.
  std::snprintf(StartDirectory, sizeof StartDirectory, "%s", (folder / "started").c_str());
  ASSERT_EQ(rmdir(StartDirectory), 0);
  SetGameModified(1);
  EXPECT_EQ(SaveGame(0), 1);
  ASSERT_EQ(NewBoxes(), 1);
  EXPECT_NE(LastBoxText().find("Untitled.dmr"), std::string::npos) << LastBoxText();
  EXPECT_EQ(GameModified, 1);
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  EXPECT_EQ(SaveGame(1), 1) << "the chooser cancelled";
  HeadlessQueueKey(HeadlessNext, KeyEscape);
  OpenGame();
  EXPECT_EQ(PlayHandToTheEnd(), "");
}

TEST_F(SavedGameTest, AFolderInTheWayIsReportedAndKept) {
  folder.MakeFolder("Untitled.dmr");
  SetGameModified(1);
  EXPECT_EQ(SaveGame(0), 1);
  EXPECT_EQ(NewBoxes(), 1);
  EXPECT_EQ(GameModified, 1);
  // Names lists a folder with a trailing slash; the single entry also shows that no temporary file
  // stayed behind.
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Untitled.dmr/"});
}

// The old file of three bytes is replaced without a question, since Save, unlike Save As, does not
// ask. The new content must reach the file behind the link, in that file's own folder.
TEST_F(SavedGameTest, ThroughASymbolicLinkTheFileItNamesIsWritten) {
  folder.MakeFolder("real");
  folder.Write("real/game.dmr", {1, 2, 3});
  ASSERT_EQ(symlink((folder / "real/game.dmr").c_str(), (folder / "link.dmr").c_str()), 0);
  std::snprintf(Game.fileName, sizeof Game.fileName, "link.dmr");
  EXPECT_EQ(SaveGame(0), 0);
  EXPECT_EQ(ReadFileBytes(folder / "real/game.dmr").size(), 304u);
  EXPECT_EQ(folder.Names("real"), std::vector<std::string>{"game.dmr"});
  struct stat info;
  ASSERT_EQ(lstat((folder / "link.dmr").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode)) << "the link stays a link";
}

TEST_F(SavedGameTest, ReplacingAFileKeepsItsPermissions) {
  folder.Write("game.dmr", {1});
  ASSERT_EQ(chmod((folder / "game.dmr").c_str(), 0640), 0);
  std::snprintf(Game.fileName, sizeof Game.fileName, "game.dmr");
  EXPECT_EQ(SaveGame(0), 0);
  struct stat info;
  ASSERT_EQ(stat((folder / "game.dmr").c_str(), &info), 0);
  // The mask drops the file type bits and leaves the permissions to compare.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// The observer sees each file by the name asked for, with its bytes.
std::vector<std::string> observed;

TEST_F(SavedGameTest, TheObserverSeesEveryFileReadAndWritten) {
  observed.clear();
  // The observer captures nothing and collects into the vector outside the test, which is why that
  // is cleared first.
  SetDataFileObserver([](int kind, const char* path, int bytes) {
    observed.push_back(std::string(kind == DataFileWrite ? "write " : "read ") + path + " " +
                       std::to_string(bytes));
  });
  ASSERT_EQ(SaveGame(0), 0);
  folder.Write("short.dmr", std::vector<unsigned char>(56, 0));
  QueueName("short");
  OpenGame();
  // The read is reported with the 56 bytes the file holds, not the full 304, and both paths are
  // complete although Save started from a bare name.
  EXPECT_EQ(observed, (std::vector<std::string>{"write " + (folder / "Untitled.dmr") + " 304",
                                                "read " + (folder / "short.dmr") + " 56"}));
}

}  // namespace
