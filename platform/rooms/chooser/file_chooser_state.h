// The open file chooser's state and the steps its input takes, shared by
// file_chooser.cpp (its window, listing and choosing) and
// file_chooser_input.cpp (keys and the pointer). Only one chooser is open at
// a time.
#pragma once

#include <climits>
#include <cstdint>

#include "platform/rooms/boxes/edit_text.h"
#include "platform/rooms/chooser/directory_listing.h"
#include "platform/rooms/chooser/file_chooser.h"
#include "platform/rooms/chooser/file_chooser_draw.h"
#include "platform/geometry.h"

// Codes of the chooser's modal loop; the loop itself gives -1 when it is
// ended from outside.
enum ChooserEnd : int {
  ChooserEndChosen = 1,
  ChooserEndCancelled = 2,
  ChooserEndTooLong = 3,
};

constexpr int ChooserPatternSize = 256;

// The last press on the list, to tell a double click from two clicks.
struct ChooserListPress {
  uint32_t time;
  int row;            // visible row pressed
  int item;           // entry pressed
  int enteredFolder;  // the press went into a folder
};

struct ChooserState {
  ChooserRequest request;
  char* out;  // where the chosen path goes, outSize bytes
  int outSize;
  PlatformWindow window;
  ChooserLayout layout;
  char directory[PATH_MAX];          // the folder listed, a real full path
  char pattern[ChooserPatternSize];  // the files listed
  DirectoryListing listing;
  int firstVisible;  // entry in the list's top row
  int selected;      // entry, -1 for none
  EditText name;     // the name field
  int focus;         // a ChooserFocus
  int pressed;       // button shown pressed, -1 for none
  int tracking;      // button held down since its press, -1 for none
  ChooserListPress lastPress;
  int announced;     // 1 once the observer has seen it open
  ChooserView view;  // what OpenFileChooser hands out
};

// The chooser open now; its fields mean nothing while none is.
extern ChooserState Chooser;

// Draws the whole client area and shows it.
void RedrawChooser();

// Ends the chooser's loop with a ChooserEnd.
void FinishChooser(int code);

// Takes the name field as a file, a folder to go to, or wildcards to list.
void AcceptChooserName();

// Enters a listed folder, or chooses a listed file as it is listed.
void ActivateChooserItem(int index);

// What the chooser's window procedure hands on, in client coordinates.
void ChooserKey(int key);
void ChooserChar(int character);
void ChooserPress(Point p);
void ChooserMove(Point p);
void ChooserRelease(Point p);
void ChooserWheel(int notches);
