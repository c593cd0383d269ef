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
// holds the full path, terminated, within outSize bytes; otherwise "". A
// chooser asked for while one is open, or with no desktop, is cancelled at
// once.
int RunFileChooser(const ChooserRequest& request, char* out, int outSize);

// Where the keyboard focus is; Tab moves it on in this order.
enum ChooserFocus : int {
  ChooserFocusName = 0,
  ChooserFocusList = 1,
  ChooserFocusOk = 2,
  ChooserFocusCancel = 3,
};

// Two presses on the same item within this many milliseconds of the clock
// are a double click.
constexpr unsigned DoubleClickMs = 500;

// What the open chooser shows, for tests and the scripted driver; the
// rectangles are in screen coordinates.
struct ChooserView {
  PlatformWindow window;  // of class "#chooser"
  const char* directory;  // the folder listed, a full path
  const char* name;       // the name field's text, UTF-8
  int focus;              // a ChooserFocus
  int itemCount;          // entries listed, ".." first unless at the root
  Rect nameField;
  Rect okButton;
  Rect cancelButton;
  Rect list;
};

// The chooser open now, or null.
const ChooserView* OpenFileChooser();

// The open chooser's list entry of that name, or -1; where entry index
// shows (empty when it is scrolled out of sight or there is none).
int ChooserFindItem(const char* name);
Rect ChooserItemRect(int index);

// Called with the chooser each time it has listed a folder and drawn it:
// once it is open and before it takes input, and after every change of
// folder. A test may queue input from here. Null removes the observer.
void SetFileChooserObserver(void (*observer)(const ChooserView& view));
