// The saved game's commands over the Win32 backend, where a file cannot be
// used: the player sees a notice and nothing of the player's is lost. The
// system's Open dialog answers with the file the test names and its message
// box is only recorded, through the program's import table.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "storage/saved_game.h"
#include "storage/saved_game_image.h"
#include "tests/windows/beside_test_program.h"
#include "tests/windows/import_hook.h"
#include "tests/windows/owners_as_told.h"
#include "tests/windows/windows_temp_folder.h"

// The Open dialog's slot: comdlg32 is loaded at the first dialog.
#ifdef _WIN64
extern "C" void* openDialogSlot asm("__imp_GetOpenFileNameW");
#else
extern "C" void* openDialogSlot asm("__imp__GetOpenFileNameW@4");
#endif

namespace {

using Bytes = std::vector<unsigned char>;

std::wstring chosenFile;
std::vector<std::wstring> boxesShown;

BOOL WINAPI ChooseAsTold(LPOPENFILENAMEW dialog) {
  if (chosenFile.size() + 1 > dialog->nMaxFile) return FALSE;
  std::wmemcpy(dialog->lpstrFile, chosenFile.c_str(), chosenFile.size() + 1);
  return TRUE;
}

int WINAPI RecordBox(HWND, LPCWSTR text, LPCWSTR, UINT) {
  boxesShown.push_back(text);
  return IDOK;
}

// A saved game written on Linux (the fuzz corpus), copied beside the test.
Bytes LinuxSavedGame() {
  return ReadFileBytes(BesideTestProgram("linux_saved_games\\paid_full_house.dmr"));
}

Bytes Image(const GameState& game) {
  unsigned char image[SavedGameSize];
  EncodeSavedGame(game, image);
  return Bytes(image, image + SavedGameSize);
}

// A saved game that another program holds open with no sharing cannot be
// opened: the game keeps the file it came from, and a later Save writes
// that file, never the held one.
TEST(FailedOpen, AFileHeldWithoutSharingKeepsTheGamesFileAndSaveWritesThatOne) {
  const ImportHook chooser(&openDialogSlot, reinterpret_cast<void*>(ChooseAsTold));
  const ImportHook box("user32.dll", "MessageBoxW", reinterpret_cast<void*>(RecordBox));
  ASSERT_NE(chooser.original(), nullptr);
  ASSERT_NE(box.original(), nullptr);
  WindowsTempFolder folder;
  const Bytes held = LinuxSavedGame();
  ASSERT_EQ(held.size(), static_cast<size_t>(SavedGameSize));
  GameState heldGame{};
  DecodeSavedGame(held.data(), &heldGame);
  folder.Write("held.dmr", held);
  folder.Write("played.dmr", Bytes(SavedGameSize, 0));
  chosenFile = Utf8Path(folder / "held.dmr").wstring();
  Game = GameState{};
  Game.credits = heldGame.credits + 1;
  std::snprintf(Game.fileName, FileNameSize, "%s", (folder / "played.dmr").c_str());
  const std::string before = Game.fileName;

  const HANDLE holder = CreateFileW(chosenFile.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  boxesShown.clear();
  OpenGame();
  CloseHandle(holder);

  EXPECT_EQ(boxesShown, std::vector<std::wstring>{
                            L"A file error occured.  The selected file could not be opened."});
  EXPECT_EQ(std::string(Game.fileName), before);
  EXPECT_EQ(Game.credits, heldGame.credits + 1) << "the game in play stays";
  boxesShown.clear();
  EXPECT_EQ(SaveGame(0), 0);
  EXPECT_TRUE(boxesShown.empty());
  EXPECT_EQ(ReadFileBytes(folder / "played.dmr"), Image(Game));
  EXPECT_EQ(ReadFileBytes(folder / "held.dmr"), held);
  // Let go, the same file opens: the lock alone refused it.
  OpenGame();
  EXPECT_EQ(std::string(Game.fileName), folder / "held.dmr");
  EXPECT_EQ(Game.credits, heldGame.credits);
}

// Save refuses another user's reparse point at the game's name with the
// notice naming the file, and the file it leads to stays as it was.
TEST(RefusedSave, AnotherUsersReparsePointAtTheGamesNameGivesTheNotice) {
  const ImportHook box("user32.dll", "MessageBoxW", reinterpret_cast<void*>(RecordBox));
  ASSERT_NE(box.original(), nullptr);
  OwnersAsTold told;
  ASSERT_TRUE(told.installed());
  WindowsTempFolder folder;
  const std::string path = folder / "poker.dmr";
  const Bytes theirs = LinuxSavedGame();
  folder.Write("poker.dmr", theirs);
  told.ShowAsReparsePoint(path);
  told.Give(path, true, OtherUser);
  Game = GameState{};
  std::snprintf(Game.fileName, FileNameSize, "%s", path.c_str());
  boxesShown.clear();
  EXPECT_EQ(SaveGame(0), 1);
  ASSERT_EQ(boxesShown.size(), 1u);
  EXPECT_EQ(boxesShown[0].rfind(
                L"The game could not be saved to \"" + Utf8Path(path).wstring() + L"\": ", 0),
            0u);
  EXPECT_EQ(ReadFileBytes(path), theirs);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"poker.dmr"});
}

}  // namespace
