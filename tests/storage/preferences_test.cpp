/*
 * Checks how the two options in the global Game travel to and from an eight-byte preferences file:
 * Auto Hold first, then Sound, four bytes each with the low byte first. Most tests arrange the
 * file or its folder, run a load, a save or both, and compare Game and the bytes on the disk.
 * XDG_CONFIG_HOME points into a temporary folder, so the settings of whoever runs the tests are
 * not touched.
 */
#include "storage/preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "platform/backends/headless/headless.h"
#include "storage/data_file.h"
#include "tests/platform/child_process.h"
#include "tests/platform/environment.h"
#include "tests/platform/temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

const Bytes BothOn = {1, 0, 0, 0, 1, 0, 0, 0};

class PreferencesTest : public ::testing::Test {
 protected:
  // Game lasts from test to test, so its flags are set anew here. Their values matter: a load that
  // finds too few bytes leaves part of them standing.
  void SetUp() override {
    // The values at program load.
    Game.autoHold = 0;
    Game.soundOn = 1;
    boxesBefore = HeadlessBoxCount();
  }
  // The observer is shared by the whole program; left in place, it would go on recording during
  // later tests.
  void TearDown() override { SetDataFileObserver(nullptr); }

  std::string File() const { return folder / "config/tallowmere-poker/dmrpfs.pfs"; }
  void PutFile(const Bytes& bytes) const {
    folder.MakeFolder("config/tallowmere-poker");
    folder.Write("config/tallowmere-poker/dmrpfs.pfs", bytes);
  }

  // Start-up as far as the preferences go: loaded, and written again after
  // the new game.
  static void StartUp() {
    LoadPreferences();
    SavePreferences();
  }

  // As the Auto Hold and Sound commands flip their flag.
  static void Toggle(int32_t* flag) { *flag = *flag == 0 ? 1 : 0; }

  TempFolder folder;
  // The initializer uses folder, and members are built in the order declared, so folder has to
  // stay above this one.
  ScopedEnvironment config{"XDG_CONFIG_HOME", (folder / "config").c_str()};
  int boxesBefore = 0;
};

TEST_F(PreferencesTest, TheFirstStartWritesBothOptionsOn) {
  StartUp();
  EXPECT_EQ(Game.autoHold, 1);
  EXPECT_EQ(Game.soundOn, 1);
  EXPECT_EQ(ReadFileBytes(File()), BothOn);
  EXPECT_STREQ(PreferencesFileName, File().c_str());
  struct stat info;
  ASSERT_EQ(stat((folder / "config/tallowmere-poker").c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(folder.Names("config/tallowmere-poker"), std::vector<std::string>{"dmrpfs.pfs"});
}

TEST_F(PreferencesTest, TogglingSoundRewritesTheFileAndTheNextStartReadsIt) {
  StartUp();
  Toggle(&Game.soundOn);
  SavePreferences();
  EXPECT_EQ(ReadFileBytes(File()), (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  // Both flags are set to the opposite of what was saved, so the checks below pass only if the
  // file was really read.
  Game.autoHold = 0;
  Game.soundOn = 1;
  StartUp();
  EXPECT_EQ(Game.autoHold, 1);
  EXPECT_EQ(Game.soundOn, 0);
}

TEST_F(PreferencesTest, AnEmptyFileGivesAutoHoldOffAndSoundOn) {
  // The file exists, so the defaults for a missing one do not apply, but it delivers no bytes: the
  // 0 and 1 from SetUp remain and are written back.
  PutFile({});
  StartUp();
  EXPECT_EQ(Game.autoHold, 0);
  EXPECT_EQ(Game.soundOn, 1);
  EXPECT_EQ(ReadFileBytes(File()), (Bytes{0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(PreferencesTest, AStoredFiveIsOnAndItsFirstToggleStoresZero) {
  PutFile({5, 0, 0, 0, 1, 0, 0, 0});
  LoadPreferences();
  // The stored number is kept as it is, not turned into 1; the toggle then takes any nonzero value
  // to 0.
  EXPECT_EQ(Game.autoHold, 5);
  Toggle(&Game.autoHold);
  SavePreferences();
  EXPECT_EQ(ReadFileBytes(File()), (Bytes{0, 0, 0, 0, 1, 0, 0, 0}));
}

TEST_F(PreferencesTest, AShortFileChangesOnlyTheBytesItHolds) {
  // Four bytes make Auto Hold 1; the fifth replaces the low byte of Sound, turning its 1 into 0.
  PutFile({1, 0, 0, 0, 0});
  LoadPreferences();
  EXPECT_EQ(Game.autoHold, 1);
  EXPECT_EQ(Game.soundOn, 0) << "the low byte of Sound came from the file";
  // A 1 in the second byte counts 256. Sound gets two bytes, 2 and 0, and its upper two stay 0
  // from before, giving 2.
  PutFile({0, 1, 0, 0, 2, 0});
  LoadPreferences();
  EXPECT_EQ(Game.autoHold, 256);
  EXPECT_EQ(Game.soundOn, 2);
}

TEST_F(PreferencesTest, ALongerFileIsReadAsFarAsTheTwoOptions) {
  PutFile({0, 0, 0, 0, 0, 0, 0, 0, 9, 9});
  StartUp();
  EXPECT_EQ(Game.autoHold, 0);
  EXPECT_EQ(Game.soundOn, 0);
  EXPECT_EQ(ReadFileBytes(File()), (Bytes{0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(PreferencesTest, ASettingsFolderThatCannotBeMadeChangesNothingAndReportsNothing) {
  folder.Write("config", {1});  // a file where the folder would go
  // Zeros differ from the defaults, so the checks can tell a save that touched nothing from a load
  // that set both to 1.
  Game.autoHold = 0;
  Game.soundOn = 0;
  SavePreferences();
  EXPECT_EQ(Game.autoHold, 0);
  EXPECT_EQ(Game.soundOn, 0);
  LoadPreferences();
  EXPECT_EQ(Game.autoHold, 1) << "no file: the defaults, for this run";
  EXPECT_EQ(Game.soundOn, 1);
  EXPECT_EQ(HeadlessBoxCount(), boxesBefore);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"config"});
  EXPECT_EQ(ReadFileBytes(folder / "config"), Bytes{1});
}

TEST_F(PreferencesTest, WithoutAnAbsoluteConfigHomeTheHomesConfigFolder) {
  ScopedEnvironment home("HOME", (folder / "home").c_str());
  // A relative path is passed over in favour of HOME, just as an unset variable is further down.
  config.Set("not/absolute");
  StartUp();
  EXPECT_EQ(ReadFileBytes(folder / "home/.config/tallowmere-poker/dmrpfs.pfs"), BothOn);
  config.Set(nullptr);
  // Changed so that the second save leaves other bytes than the first; otherwise a save that did
  // nothing would pass.
  Game.soundOn = 0;
  SavePreferences();
  EXPECT_EQ(ReadFileBytes(folder / "home/.config/tallowmere-poker/dmrpfs.pfs"),
            (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
}

// The second flag cannot be written: the old file stays as it was, whole,
// and the limit's signal does not end the program.
TEST_F(PreferencesTest, AFailedWriteLeavesTheOldFile) {
  const Bytes old = {5, 0, 0, 0, 7, 0, 0, 0};
  PutFile(old);
  EXPECT_EQ(RunInChild(
                [] {
                  // Four bytes let the first flag through and stop the second. The limit holds for
                  // the whole process, which is why this runs in a child.
                  const rlimit small{4, 4};
                  if (setrlimit(RLIMIT_FSIZE, &small) != 0) return std::string("no limit");
                  Game.autoHold = 0;
                  SavePreferences();
                  return std::string();
                },
                0),
            "");
  EXPECT_EQ(ReadFileBytes(File()), old);
  EXPECT_EQ(folder.Names("config/tallowmere-poker"), std::vector<std::string>{"dmrpfs.pfs"});
}

// A start where no preferences file can be written: nothing is made,
// nothing is said, and the options are the defaults for this run.
TEST_F(PreferencesTest, AStartThatCannotWriteThemChangesNothingAndSaysNothing) {
  // The folder is there beforehand, so it is the write that fails and not the making of the
  // folder.
  folder.MakeFolder("config/tallowmere-poker");
  EXPECT_EQ(RunInChild(
                [this] {
                  const rlimit small{4, 4};
                  if (setrlimit(RLIMIT_FSIZE, &small) != 0) return std::string("no limit");
                  StartUp();
                  // Checked inside the child, since changes to its memory are not seen by the
                  // parent.
                  if (HeadlessBoxCount() != boxesBefore) return std::string("a box was shown");
                  if (Game.autoHold != 1 || Game.soundOn != 1)
                    return std::string("not the defaults");
                  return std::string();
                },
                0),
            "");
  EXPECT_TRUE(folder.Names("config/tallowmere-poker").empty());
}

// Kept outside the test because the observer lambda captures nothing and can reach only names like
// this one.
std::vector<std::string> observed;

TEST_F(PreferencesTest, TheObserverSeesTheFileReadAndWritten) {
  observed.clear();
  SetDataFileObserver([](int kind, const char* path, int bytes) {
    observed.push_back(std::string(kind == DataFileWrite ? "write " : "read ") + path + " " +
                       std::to_string(bytes));
  });
  PutFile({1, 0, 0});
  StartUp();
  // The read reports the 3 bytes found, not the 8 that two options take, and the write of both
  // flags is reported once, as 8. PutFile adds no entry, though the observer is already set.
  EXPECT_EQ(observed,
            (std::vector<std::string>{"read " + File() + " 3", "write " + File() + " 8"}));
}

}  // namespace
