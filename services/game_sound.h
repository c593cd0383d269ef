// The game's sounds.
#pragma once

// Called by NewGame and the deal and draw controller. Plays the wave resource
// in the background unless the id's low 16 bits are 0 or negative, the Sound
// option is off, or another sound of the program still plays (then dropped).
void PlayGameSound(int id);
