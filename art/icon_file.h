// Icon 176: an .ico file with a 32 x 32 and a 16 x 16 image in 16 colours,
// a playing card with a spade; and the same design in full colour as the
// desktop's larger icons.
#pragma once

bool WriteIconFile();
// Writes icon_48.png, icon_64.png, icon_128.png and icon_256.png (RGBA) into
// the output folder, for installing into the desktop's icon theme; they are
// not resources of the program.
bool WriteDesktopIcons();
