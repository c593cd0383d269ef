// Picture 174: an 8-bit card back whose colour table gives the game its
// palette on a 256-colour display. The table starts with the ten colours
// such a display reserves, then a colour cube and the table's own tones.
#pragma once

bool WritePalettePicture();
