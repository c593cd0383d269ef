#include "storage/preferences.h"

#include <cstdint>
#include <cstdio>

#include "engine/byte_order.h"
#include "engine/game_state.h"
#include "platform/settings_folder.h"
#include "storage/data_file.h"

char PreferencesFileName[PATH_MAX] = "";

namespace {

constexpr char FileName[] = "dmrpfs.pfs";

// The settings folder into folder and the file's path into
// PreferencesFileName; 0 when there is none.
int BuildPreferencesFileName(char folder[PATH_MAX]) {
  PreferencesFileName[0] = '\0';
  if (!SettingsFolderPath(folder, PATH_MAX)) return 0;
  if (SettingsFilePath(folder, FileName, PreferencesFileName, PATH_MAX)) return 1;
  PreferencesFileName[0] = '\0';
  return 0;
}

// Reads 4 bytes over flag's little-endian image: a short file changes only
// the bytes it holds.
int ReadFlag(int32_t* flag) {
  unsigned char bytes[4];
  WriteInt32(bytes, *flag);
  const int failed = ReadBlock(bytes, sizeof bytes);
  *flag = ReadInt32(bytes);
  return failed;
}

void WriteFlag(int32_t flag) {
  unsigned char bytes[4];
  WriteInt32(bytes, flag);
  WriteBlock(bytes, sizeof bytes);
}

}  // namespace

void LoadPreferences() {
  if (OpenPreferencesFile() == 1 && ReadFlag(&Game.autoHold) == 0 && ReadFlag(&Game.soundOn) == 0) {
    CloseDataFile();
    return;
  }
  CloseDataFile();
  ResetPreferences();
  SavePreferences();
}

void SavePreferences() {
  if (CreatePreferencesFile() != 1) return;
  WriteFlag(Game.autoHold);
  WriteFlag(Game.soundOn);
  // A block that failed keeps the commit from replacing the old file.
  CommitDataFile();
  CloseDataFile();
}

void ResetPreferences() {
  Game.autoHold = 1;
  Game.soundOn = 1;
}

int CreatePreferencesFile() {
  char folder[PATH_MAX];
  if (!BuildPreferencesFileName(folder) || !MakeSettingsFolder(folder)) return -1;
  return CreateDataFile(PreferencesFileName) == 0 ? 1 : -1;
}

int OpenPreferencesFile() {
  char folder[PATH_MAX];
  if (!BuildPreferencesFileName(folder) || !SettingsFolderIsPrivate(folder)) return -1;
  return OpenDataFile(PreferencesFileName) == 0 ? 1 : -1;
}
