/*
 * Saves the game in play to a file and opens one again. Both directions take two steps:
 * CreateGameFile or OpenGameFile settles the path and opens the data file, then WriteGameData or
 * ReadGameData moves the fields through a byte image of the whole file. The second step needs the
 * data file the first left open, and the caller closes it afterwards. Game.fileName takes a chosen
 * name only once that file is open, and Game takes the values read only after CheckSavedGame
 * passes them.
 */
#include "storage/saved_game.h"

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstring>

#include "engine/game_state.h"
#include "platform/rooms/chooser/file_chooser.h"
#include "play/new_game.h"
#include "services/main_window.h"
#include "services/message_boxes.h"
#include "storage/data_file.h"
#include "storage/game_path.h"
#include "storage/saved_game_check.h"
#include "storage/saved_game_image.h"
#include "storage/start_directory.h"
#include "view/table_layout.h"
#include "view/table_painter.h"

namespace {

const char FileErrorNotice[] = "A file error occured.  The selected file could not be opened.";
const char TooLongNotice[] =
    "The path of the chosen file is too long.  A saved game's path may have at most 255 "
    "characters; please choose a shorter one.";

void ReportSaveFailure(const char* path) {
  char shown[PATH_MAX];
  GameFilePathShown(path, shown, sizeof shown);
  char text[PATH_MAX + 128];
  std::snprintf(text, sizeof text, "The game could not be saved to \"%s\": %s.", shown,
                DataFileErrorText());
  ShowNotice(text);
}

// Runs the chooser for a game file, with path (a fileName buffer) as the
// name proposed to Save As; the chosen full path into chosen. 0 when
// cancelled or refused as too long.
int ChooseGameFile(int mode, const char* path, char chosen[FileNameSize]) {
  const ChooserRequest request{mode,
                               mode == ChooserOpen ? "Open" : "Save As",
                               "Dustmoor Poker (*.dmr)",
                               "*.dmr",
                               "dmr",
                               StartDirectory,
                               mode == ChooserOpen ? "*.dmr" : GameFileBareName(path),
                               MainWindowHandle};
  // The callers copy all FileNameSize bytes into path, so the bytes after the name start as zeros,
  // not stack leftovers.
  std::memset(chosen, 0, FileNameSize);
  const int result = RunFileChooser(request, chosen, FileNameSize);
  if (result == ChooserTooLong) ShowNotice(TooLongNotice);
  return result == ChooserChosen;
}

int HasGameFileName(const char* path) {
  const size_t length = std::strlen(path);
  if (length < 4) return 0;
  const char* end = path + length - 4;
  // UTF-8 bytes above 127 can be negative as char, which tolower does not accept; hence the casts.
  return end[0] == '.' && std::tolower(static_cast<unsigned char>(end[1])) == 'd' &&
         std::tolower(static_cast<unsigned char>(end[2])) == 'm' &&
         std::tolower(static_cast<unsigned char>(end[3])) == 'r';
}

// The chooser shows only saved games, so a file of another kind typed over
// is replaced only once the player says so. 1 to go on.
int MayReplace(const char* chosen, const char* full) {
  const long long size = DataFileSize(full);
  // A negative size means no file could be measured, so there is nothing to ask about. A 304-byte
  // "a.txt" and a 300-byte "a.dmr" both bring the question.
  if (size < 0 || (size == SavedGameSize && HasGameFileName(chosen))) return 1;
  char shown[PATH_MAX];
  GameFilePathShown(GameFileBareName(chosen), shown, sizeof shown);
  char text[PATH_MAX + 128];
  std::snprintf(text, sizeof text,
                "\"%s\" is not a saved game.  Do you want to replace it with this game?", shown);
  return AskYesNo(text) == 1;
}

}  // namespace

int SaveGame(int askName) {
  if (CreateGameFile(Game.fileName, askName) <= 0) return 1;
  const int failed = WriteGameData();
  // After a failed block the file is still open for writing, and closing it drops what was
  // written.
  CloseDataFile();
  return failed;
}

void OpenGame() {
  if (OpenGameFile(Game.fileName, 1) <= 0) return;
  ReadGameData();
  CloseDataFile();
  // A failed read has already ended in NewGame, so the table changes either way.
  RepaintTable();
}

int CreateGameFile(char* path, int askName) {
  char chosen[FileNameSize];
  if (askName && !ChooseGameFile(ChooserSave, path, chosen)) return -1;
  const char* name = askName ? chosen : path;
  char full[PATH_MAX];
  const int fits = GameFilePath(name, full, sizeof full);
  if (fits && askName && !MayReplace(name, full)) return -1;
  if (!fits || CreateDataFile(full) != 0) {
    ReportSaveFailure(full);
    return -1;
  }
  // This comes before the write, because WriteGameData names Game.fileName when it reports a
  // failure.
  if (askName) std::memcpy(path, chosen, FileNameSize);
  return 1;
}

int OpenGameFile(char* path, int askName) {
  char chosen[FileNameSize];
  if (askName && !ChooseGameFile(ChooserOpen, path, chosen)) return -1;
  const char* name = askName ? chosen : path;
  char full[PATH_MAX];
  if (!GameFilePath(name, full, sizeof full) || OpenDataFile(full) != 0) {
    // The game in play keeps its file, so that a later Save cannot write
    // over the one that failed.
    ShowNotice(FileErrorNotice);
    return -1;
  }
  if (askName) std::memcpy(path, chosen, FileNameSize);
  return 1;
}

int WriteGameData() {
  unsigned char image[SavedGameSize];
  EncodeSavedGame(Game, image);
  int failed = 0;
  for (const SavedGameField& field : SavedGameFields) {
    // Offsets and counts come from the table: "cards", at 12 with 5 values, is bytes 12 to 31. The
    // first failure ends the loop and skips the commit, which leaves the old file in place.
    failed = WriteBlock(image + field.offset, 4 * field.count) != 0;
    if (failed) break;
  }
  if (!failed) failed = CommitDataFile() != 0;
  if (failed) {
    char full[PATH_MAX];
    GameFilePath(Game.fileName, full, sizeof full);
    ReportSaveFailure(full);
    return 1;
  }
  SetGameModified(0);
  return 0;
}

void ReadGameData() {
  // Bytes past the end of a short file keep the game's values.
  unsigned char image[SavedGameSize];
  EncodeSavedGame(Game, image);
  int failed = 0;
  for (const SavedGameField& field : SavedGameFields) {
    failed = ReadBlock(image + field.offset, 4 * field.count) != 0;
    if (failed) break;
  }
  // Decoding sets the saved fields alone, so the copy supplies the others and Game stays untouched
  // until the check passes. A short file is no failed read: its mix of old and new values is
  // judged here too.
  GameState read = Game;
  DecodeSavedGame(image, &read);
  char why[128];
  if (failed || CheckSavedGame(read, why, sizeof why) != 0) {
    ShowNotice(FileErrorNotice);
    NewGame();
    return;
  }
  DecodeSavedGame(image, &Game);
  SetGameModified(0);
}
