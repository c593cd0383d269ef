// Layout and drawing of the file chooser's client area, for file_chooser.cpp:
// the folder listed, the list of its folders and files with a scroll bar,
// the name field, the file type, OK and Cancel.
#pragma once

#include "platform/rooms/boxes/edit_text.h"
#include "platform/rooms/chooser/directory_listing.h"
#include "platform/geometry.h"
#include "platform/surface.h"

struct ChooserLayout {
  int clientWidth;
  int clientHeight;
  Rect folderLine;  // client coordinates, like every rectangle here
  Rect list;        // the sunken box
  Rect rows;        // inside it, left of the scroll bar
  Rect scrollBar;
  int rowHeight;
  int visibleRows;
  Rect nameLabel;
  Rect nameField;
  Rect typeLabel;
  Rect typeField;
  Rect okButton;
  Rect cancelButton;
};

// What the chooser shows now.
struct ChooserScene {
  const char* directory;
  const char* filterLabel;
  const DirectoryListing* listing;
  int firstVisible;  // entry in the top row
  int selected;      // entry, -1 for none
  const EditText* name;
  int focus;    // a ChooserFocus (platform/rooms/chooser/file_chooser.h)
  int pressed;  // ChooserFocusOk or ChooserFocusCancel held down, -1 for none
};

void LayOutChooser(ChooserLayout* out);

// Draws the whole client area.
void DrawChooser(Surface& client, const ChooserLayout& layout, const ChooserScene& scene);

// The caret offset in name nearest to client x inside the name field.
int ChooserFieldOffsetAt(const ChooserLayout& layout, const EditText& name, int x);

// Where the scroll bar's thumb is for a list of count entries from first
// on; empty when everything fits.
Rect ChooserThumb(const ChooserLayout& layout, int count, int first);
