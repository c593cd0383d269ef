// Icon 176: an .ico file with a 32 x 32 and a 16 x 16 image in 16 colours,
// a playing card with a spade.
#pragma once

bool WriteIconFile();
