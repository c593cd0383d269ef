// Names in any language on Windows: the program's UTF-8 paths reach the
// system as the same letters, whatever its ANSI code page, and back.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "engine/game_state.h"
#include "platform/settings_folder.h"
#include "platform/utf8_file.h"
#include "storage/data_file.h"
#include "storage/game_path.h"
#include "storage/preferences.h"
#include "storage/saved_game_image.h"
#include "storage/start_directory.h"
#include "tests/windows/windows_temp_folder.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A folder and a saved game's name in it: one the ANSI code page 1252 holds,
// and ones it lacks.
struct Place {
  const char* folder;
  const char* file;
};
// The first pair fits code page 1252 and the second does not. The third puts a name that fits
// inside a folder that does not.
constexpr Place Places[] = {{"José", "café.dmr"}, {"Игры", "Игра.dmr"}, {"Пётр", "trail é.dmr"}};

// ASSERT needs a function returning void, and it leaves only this helper: the calling test goes on
// with the failure recorded.
void MakeFolder(const std::string& path) {
  ASSERT_TRUE(CreateDirectoryW(Utf8Path(path).c_str(), nullptr)) << path;
}

Bytes SavedGameBytes(int credits) {
  GameState game{};
  game.credits = credits;
  game.bet = 5;
  unsigned char image[SavedGameSize];
  EncodeSavedGame(game, image);
  return Bytes(image, image + SavedGameSize);
}

// Writes bytes to path through the layer: 0 when committed.
int WriteThrough(const std::string& path, const Bytes& bytes) {
  // The result tells the step that failed: -1 for creating, 1 for writing, otherwise whatever the
  // commit returned.
  if (CreateDataFile(path.c_str()) != 0) return -1;
  if (WriteBlock(bytes.data(), static_cast<int32_t>(bytes.size())) != 0) return 1;
  return CommitDataFile();
}

Bytes ReadThrough(const std::string& path) {
  Bytes bytes(SavedGameSize + 1);
  if (OpenDataFile(path.c_str()) != 0) return {};
  const int failed = ReadBlock(bytes.data(), SavedGameSize);
  CloseDataFile();
  // A failed open or read gives no bytes, which cannot equal a saved game, so the caller's
  // comparison fails.
  bytes.resize(failed ? 0 : SavedGameSize);
  return bytes;
}

TEST(WindowsUnicodeNames, SavedGamesKeepTheirNamesAndBytes) {
  WindowsTempFolder folder;
  for (const Place& place : Places) {
    MakeFolder(folder / place.folder);
    // The / binds before the +, so this is the temporary folder, then place.folder, then the file.
    const std::string path = folder / place.folder + "\\" + place.file;
    const Bytes bytes = SavedGameBytes(static_cast<int>(path.size()));
    ASSERT_EQ(WriteThrough(path, bytes), 0) << path;
    // The listing comes from the system's wide names, so a mangled name or a leftover second file
    // would show here.
    EXPECT_EQ(folder.Names(place.folder), std::vector<std::string>{place.file});
    EXPECT_EQ(ReadFileBytes(path), bytes) << path;
    EXPECT_EQ(ReadThrough(path), bytes) << path;
  }
}

TEST(WindowsUnicodeNames, TheStartDirectoryIsTheCurrentOneInUtf8) {
  WindowsTempFolder folder;
  MakeFolder(folder / "Игры");
  MakeFolder(folder / "Игры\\Poker");
  wchar_t before[MAX_PATH];
  ASSERT_NE(GetCurrentDirectoryW(MAX_PATH, before), 0u);
  ASSERT_TRUE(SetCurrentDirectoryW(Utf8Path(folder / "Игры\\Poker").c_str()));
  RecordStartDirectory();
  // The current directory belongs to the whole process, and Windows will not remove a folder that
  // is current. It is put back before the checks, which then read the recorded value.
  ASSERT_TRUE(SetCurrentDirectoryW(before));
  EXPECT_EQ(std::string(StartDirectory), folder / "Игры\\Poker");
  char path[StartDirectorySize];
  ASSERT_TRUE(GameFilePath("Игра.dmr", path, sizeof path));
  ASSERT_EQ(WriteThrough(path, SavedGameBytes(7)), 0) << path;
  EXPECT_EQ(folder.Names("Игры\\Poker"), std::vector<std::string>{"Игра.dmr"});
  // The recorded directory is global and its folder is about to be deleted, so later tests must
  // not find it.
  StartDirectory[0] = '\0';
}

TEST(WindowsUnicodeNames, PreferencesAreKeptUnderAUserOfAnyName) {
  WindowsTempFolder folder;
  MakeFolder(folder / "Пётр");
  const std::string appData = folder / "Пётр";
  // Declared after folder, so it is destroyed first: APPDATA is restored before the folder it
  // names is removed.
  ScopedWindowsEnvironment variable("APPDATA", appData.c_str());
  char settings[MAX_PATH];
  ASSERT_TRUE(SettingsFolderPath(settings, sizeof settings));
  EXPECT_EQ(std::string(settings), appData + "\\Tallowmere Poker");
  Game.autoHold = 1;
  Game.soundOn = 0;
  SavePreferences();
  EXPECT_EQ(ReadFileBytes(appData + "\\Tallowmere Poker\\dmrpfs.pfs"),
            (Bytes{1, 0, 0, 0, 0, 0, 0, 0}));
  // Both values are turned round before loading, so the checks pass only if LoadPreferences really
  // sets them.
  Game.autoHold = 0;
  Game.soundOn = 1;
  LoadPreferences();
  EXPECT_EQ(Game.autoHold, 1);
  EXPECT_EQ(Game.soundOn, 0);
}

TEST(WindowsUnicodeNames, TheCLibrarysReadersOpenAnyName) {
  WindowsTempFolder folder;
  MakeFolder(folder / "Игры");
  folder.Write("Игры\\Игра.dmr", {4, 2});
  const std::string path = folder / "Игры\\Игра.dmr";
  // The three answers are 1 for a regular file, 0 for something there that is not one, and -1 for
  // a name with nothing behind it.
  EXPECT_EQ(Utf8PathIsRegularFile(path.c_str()), 1);
  EXPECT_EQ(Utf8PathIsRegularFile((folder / "Игры").c_str()), 0);
  EXPECT_EQ(Utf8PathIsRegularFile((folder / "Игры\\").c_str()), 0) << "a folder's last separator";
  EXPECT_EQ(Utf8PathIsRegularFile((folder / "Игры\\Нет.dmr").c_str()), -1);
  std::FILE* file = OpenUtf8File(path.c_str(), "rb");
  ASSERT_NE(file, nullptr);
  // The buffer is larger than the file's two bytes, so a count of 2 also shows that the file ends
  // there.
  unsigned char bytes[4] = {};
  EXPECT_EQ(std::fread(bytes, 1, sizeof bytes, file), 2u);
  std::fclose(file);
  EXPECT_EQ(bytes[0], 4);
  EXPECT_EQ(bytes[1], 2);
}

}  // namespace
