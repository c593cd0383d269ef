// The program's dialog templates, read from the resource table in the layout
// of resources/dialog_format.h.
#pragma once

#include <cstdint>

#include "resources/dialog_format.h"

struct DialogTemplate {
  int form;                // a DialogForm
  uint32_t style;          // DialogStyle* bits
  uint32_t extendedStyle;  // DialogExtended* bits
  int width;               // dialog units
  int height;
  int pointSize;  // of the font that sets the dialog units
  char caption[DialogTextMax + 1];
  char face[DialogTextMax + 1];
};

// Reads a template of size bytes. Returns 1 with *out filled, or 0 when the
// bytes are no such template (wrong magic, unknown form or bits, a text too
// long or running past the end, bytes after the face); never reads outside
// them.
int ParseDialogTemplate(const unsigned char* bytes, uint32_t size, DialogTemplate* out);

// The template of dialog resource id; 0 when the program holds none or it is
// damaged.
int LoadDialogTemplate(int id, DialogTemplate* out);
