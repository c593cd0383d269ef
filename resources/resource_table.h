// The table of everything the executable carries: pictures, sounds, menus,
// dialog templates and the icon, packed at build time from the files that
// art, resources/sounds, resources/menus and resources/dialogs
// generate.
#pragma once

#include <cstdint>

// Resource types. Picture resources hold the stored picture layout (a 40-byte
// header, a colour table for 8 bits, rows bottom-up); sounds are RIFF/WAVE
// files; the icon is an .ico file; menus have the layout of
// resources/menu_format.h and dialog templates that of
// resources/dialog_format.h.
enum ResourceType : int {
  ResourcePicture = 2,
  ResourceMenu = 4,
  ResourceDialog = 5,
  ResourceIcon = 14,
  ResourceWave = 100,
};

struct ResourceData {
  const unsigned char* bytes;  // null when the program holds no such resource
  uint32_t size;               // in bytes; 0 when missing
};

// Called by the toolkit, the sound player and the shell: the bytes of the
// resource (type, id), which live for the whole run. Only the low 16 bits of
// the id count, as resource ids are 16-bit.
ResourceData FindResourceData(int type, int id);
