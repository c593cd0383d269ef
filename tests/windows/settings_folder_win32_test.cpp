/*
 * Tests where the settings folder is placed, how it is created, and what the preferences file in
 * it contains. The folder's path depends on the APPDATA variable, so the tests set that for their
 * own scope and have it restored at the end. The preferences test then goes the whole way, from
 * the global Game through the file and back.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "platform/settings_folder.h"
#include "storage/preferences.h"
#include "tests/windows/windows_temp_folder.h"

namespace {

// Turns a refusal into a text that no expected path equals, so it shows up in the failure message.
std::string Path() {
  char out[MAX_PATH];
  return SettingsFolderPath(out, sizeof out) ? out : "(none)";
}

TEST(WindowsSettingsFolder, AnAbsoluteAppDataIsTaken) {
  for (const char* appData : {"C:\\Users\\player\\AppData\\Roaming", "\\\\server\\share\\data"}) {
    ScopedWindowsEnvironment variable("APPDATA", appData);
    EXPECT_EQ(Path(), std::string(appData) + "\\Tallowmere Poker");
  }
}

TEST(WindowsSettingsFolder, OtherwiseTheUsersRoamingFolder) {
  // Unset, relative and drive-only values are not absolute folders, so each must lead to the
  // fallback.
  for (const char* appData : {static_cast<const char*>(nullptr), "relative", "C:"}) {
    ScopedWindowsEnvironment variable("APPDATA", appData);
    const std::string path = Path();
    ASSERT_GT(path.size(), 3u) << path;
    EXPECT_EQ(path.substr(1, 2), ":\\") << path;
    // The last 17 characters are the backslash and the 16 of the folder name.
    EXPECT_EQ(path.substr(path.size() - 17), "\\Tallowmere Poker") << path;
  }
}

TEST(WindowsSettingsFolder, APathThatDoesNotFitIsNone) {
  ScopedWindowsEnvironment variable("APPDATA", "C:\\data");
  // C:\data fills these 8 bytes exactly with its terminator, so it is the appended folder name
  // that does not fit.
  char out[8];
  EXPECT_FALSE(SettingsFolderPath(out, sizeof out));
  EXPECT_STREQ(out, "");
}

TEST(WindowsSettingsFolder, MissingFoldersAreMadeAndAFileInTheWayIsNoFolder) {
  WindowsTempFolder folder;
  const std::string path = folder / "a\\b\\Tallowmere Poker";
  ASSERT_TRUE(MakeSettingsFolder(path.c_str()));
  EXPECT_EQ(folder.Names("a\\b"), std::vector<std::string>{"Tallowmere Poker\\"});
  EXPECT_TRUE(MakeSettingsFolder(path.c_str())) << "an existing folder will do";
  EXPECT_TRUE(MakeSettingsFolder((folder / "c/d").c_str())) << "forward slashes too";
  folder.Write("file", {1});
  EXPECT_FALSE(MakeSettingsFolder((folder / "file").c_str()));
  EXPECT_FALSE(MakeSettingsFolder((folder / "file\\Tallowmere Poker").c_str()));
}

TEST(WindowsPreferences, TheFileIsInAppDataWithTheSameEightBytes) {
  WindowsTempFolder folder;
  ScopedWindowsEnvironment variable("APPDATA", folder.path().c_str());
  const std::string file = folder / "Tallowmere Poker\\dmrpfs.pfs";
  struct Case {
    int autoHold, soundOn;
    std::vector<unsigned char> bytes;
  };
  // Each setting is a four-byte integer with its low byte first, autoHold before soundOn.
  for (const Case& c : {Case{1, 1, {1, 0, 0, 0, 1, 0, 0, 0}}, Case{0, 1, {0, 0, 0, 0, 1, 0, 0, 0}},
                        Case{1, 0, {1, 0, 0, 0, 0, 0, 0, 0}}}) {
    Game.autoHold = c.autoHold;
    Game.soundOn = c.soundOn;
    SavePreferences();
    EXPECT_EQ(std::string(PreferencesFileName), file);
    EXPECT_EQ(ReadFileBytes(file), c.bytes);
  }
  // The last case left 1 and 0 in the file. Clearing both fields first means that the 1 in
  // autoHold can only come from loading.
  Game.autoHold = 0;
  Game.soundOn = 0;
  LoadPreferences();
  EXPECT_EQ(Game.autoHold, 1);
  EXPECT_EQ(Game.soundOn, 0);
}

}  // namespace
