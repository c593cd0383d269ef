// The open and save file chooser, drawn by the core: a modal window owned by
// owner with a list of the folders and matching files of a directory (".."
// goes up), a name field, OK and Cancel. It never changes the process's
// working directory.
#pragma once

#include "platform/window.h"

enum ChooserMode : int {
  ChooserOpen = 0,  // the chosen file's folder must exist
  ChooserSave = 1,  // as Open; an existing file is replaced without a question
};

struct ChooserRequest {
  int mode;                      // a ChooserMode
  const char* title;             // "Open", "Save As"
  const char* filterLabel;       // shown beside the list, e.g. "Dustmoor Poker (*.dmr)"
  const char* pattern;           // files listed, e.g. "*.dmr"
  const char* defaultExtension;  // added to a typed name without one, e.g. "dmr"
  const char* initialDirectory;  // listed first
  const char* initialName;       // the name field at first, selected
  PlatformWindow owner;          // disabled while the chooser is open
};

enum ChooserResult : int {
  ChooserCancelled = 0,
  ChooserChosen = 1,
  ChooserTooLong = -1,  // the chosen path does not fit in outSize bytes; out holds ""
};

// Runs the chooser until the player chooses or cancels. On ChooserChosen out
// holds the full path, terminated, within outSize bytes.
int RunFileChooser(const ChooserRequest& request, char* out, int outSize);
