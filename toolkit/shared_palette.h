// The one shared palette of the program: built from the first 8-bit picture
// loaded, selected into every 8-bit bitmap and into the destination of the
// copies, so that 8-bit pixels mean the same colours everywhere.
#pragma once

#include "platform/palette.h"
#include "toolkit/picture.h"

// The shared palette's 256 entries, or null while none exists (program
// start, tb_Initialize, tb_DeleteSharedPalette).
extern const PaletteEntry* SharedPalette;

// Called by tb_CreateBitmap for the first 8-bit picture: a palette whose
// ends are the system colours (10 entries each with the 20 reserved colours
// of a palette display) and whose middle is the picture's colour table from
// its entry 0, flagged reserved. On a display without a hardware palette all
// 256 entries are the system palette's. Returns the new shared palette's
// entries (it does not set SharedPalette).
const PaletteEntry* tb_BuildPalette(const PictureRecord& p);

// Called by tb_CreateBitmap: rewrites every pixel byte of the 8-bit picture
// p (padding included) as the index of the palette entry nearest to its
// colour, then makes p's colour table the palette's colours (reserved bytes
// kept), so that p maps to itself when it is loaded again.
void tb_MapPictureToPalette(const PaletteEntry* palette, PictureRecord& p);

// Called by tb_CreateBitmap before the shared palette is first realised:
// realises an all-black palette, so that every free system entry is black
// and the shared palette takes the system entries of its own indices.
void tb_ResetSystemPalette();

// Called by QuitProgram: the shared palette no longer exists.
void tb_DeleteSharedPalette();

// Called by the copies before they draw: selects the shared palette, when
// one exists, into context and realises it.
void SelectSharedPalette(DrawContext& context);
