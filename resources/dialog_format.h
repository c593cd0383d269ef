// The byte layout of a dialog template, written by
// resources/dialogs/make_dialogs and read by the platform's dialog screens.
// All numbers little-endian:
//
//   offset 0   4 bytes  "DLGT"
//   offset 4   u16      form: DialogFormPlain or DialogFormExtended
//   offset 6   u32      style: DialogStyle* bits below, no others
//   offset 10  u32      extended style: DialogExtended* bits, no others
//   offset 14  u16      width in dialog units
//   offset 16  u16      height in dialog units
//   offset 18  u16      point size of the font
//   offset 20  u16      caption length n, at most DialogTextMax
//              n bytes  the caption, Windows-1252, no NUL
//              u16      font face length m, 1 to DialogTextMax
//              m bytes  the font face
//
// Nothing follows the face: the program's dialogs have no controls.
#pragma once

#include <cstdint>

constexpr char DialogMagic[4] = {'D', 'L', 'G', 'T'};
constexpr int DialogFixedSize = 22;
constexpr int DialogTextMax = 63;

enum DialogForm : uint16_t {
  DialogFormPlain = 0,
  DialogFormExtended = 1,
};

enum DialogStyleBits : uint32_t {
  DialogStylePopup = 1,         // a top-level window of its own
  DialogStyleVisible = 2,       // shown once initialised
  DialogStyleModalFrame = 4,    // a dialog frame
  DialogStyleCentre = 8,        // centred on the desktop when made
  DialogStyleSetFont = 16,      // the font of the template sets the dialog units
  DialogStyleSystemModal = 32,  // refuses input to every other window while open
  DialogStyleCaption = 64,      // a caption bar with the caption, and a frame
  DialogStyleSystemMenu = 128,  // the caption's close button
  DialogStyleKnown = 255,
};

enum DialogExtendedBits : uint32_t {
  DialogExtendedClientEdge = 1,  // a sunken edge around the client area
  DialogExtendedKnown = 1,
};
