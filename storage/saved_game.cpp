#include "storage/saved_game.h"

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

// Runs the chooser for a game file; the chosen full path replaces path (a
// fileName buffer). 0 when cancelled or refused as too long.
int ChooseGameFile(int mode, char* path) {
  const ChooserRequest request{mode,
                               mode == ChooserOpen ? "Open" : "Save As",
                               "Dustmoor Poker (*.dmr)",
                               "*.dmr",
                               "dmr",
                               StartDirectory,
                               mode == ChooserOpen ? "*.dmr" : GameFileBareName(path),
                               MainWindowHandle};
  char chosen[FileNameSize];
  const int result = RunFileChooser(request, chosen, sizeof chosen);
  if (result == ChooserTooLong) ShowNotice(TooLongNotice);
  if (result != ChooserChosen) return 0;
  std::memset(path, 0, FileNameSize);
  std::memcpy(path, chosen, std::strlen(chosen));
  return 1;
}

}  // namespace

int SaveGame(int askName) {
  if (CreateGameFile(Game.fileName, askName) <= 0) return 1;
  const int failed = WriteGameData();
  CloseDataFile();
  return failed;
}

void OpenGame() {
  if (OpenGameFile(Game.fileName, 1) <= 0) return;
  ReadGameData();
  CloseDataFile();
  RepaintTable();
}

int CreateGameFile(char* path, int askName) {
  if (askName && !ChooseGameFile(ChooserSave, path)) return -1;
  char full[PATH_MAX];
  if (GameFilePath(path, full, sizeof full) && CreateDataFile(full) == 1) return 1;
  ReportSaveFailure(full);
  return -1;
}

int OpenGameFile(char* path, int askName) {
  if (askName && !ChooseGameFile(ChooserOpen, path)) return -1;
  char full[PATH_MAX];
  if (!GameFilePath(path, full, sizeof full)) return -1;
  return OpenDataFile(full) == 1 ? 1 : -1;
}

int WriteGameData() {
  unsigned char image[SavedGameSize];
  EncodeSavedGame(Game, image);
  int failed = 0;
  for (const SavedGameField& field : SavedGameFields) {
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
