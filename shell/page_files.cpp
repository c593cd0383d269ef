/*
 * Holds one noted file name between the page's call and the posted command that acts on it, so a
 * second import before then replaces the first.
 */
#include "shell/page_files.h"

#include <cstring>

#include "engine/game_state.h"
#include "platform/messages.h"
#include "platform/text_copy.h"
#include "services/main_window.h"
#include "shell/commands.h"
#include "storage/saved_game.h"

namespace {

char importName[FileNameSize];  // the name PageImportGame noted; empty: none
unsigned char exported[SavedGameSize];

// The length test leaves room for the ending NUL, so the copies below cut nothing.
int IsBareFileName(const char* name) {
  return name != nullptr && name[0] != '\0' && std::strchr(name, '/') == nullptr &&
         std::strchr(name, '\\') == nullptr && std::strcmp(name, ".") != 0 &&
         std::strcmp(name, "..") != 0 && std::strlen(name) < FileNameSize;
}

}  // namespace

extern "C" int PageImportGame(const char* name) {
  if (!IsBareFileName(name) || !WindowExists(MainWindowHandle)) return 0;
  CopyTextCut(importName, sizeof importName, name);
  return PostWindowMessage(MainWindowHandle, MsgCommand, CommandImport, 0) != 0;
}

extern "C" const unsigned char* PageExportGame() {
  EncodeSavedGame(Game, exported);
  return exported;
}

void ImportSavedGame() {
  if (importName[0] == '\0') return;
  char name[FileNameSize];
  CopyTextCut(name, sizeof name, importName);
  // Emptied before the question, so a declined import is forgotten and a second queued
  // CommandImport returns at once.
  importName[0] = '\0';
  if (!MayReplaceGame()) return;
  CopyTextCut(Game.fileName, sizeof Game.fileName, name);
  OpenGameNamed(0);
}
