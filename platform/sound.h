// The sound player: plays one wave resource of the program at a time, in the
// background.
#pragma once

// Called by PlayGameSound. Starts the wave resource `id` and returns 1, or
// returns 0 without effect when one of the program's sounds still plays, the
// program holds no such wave, or no audio device is available.
int SoundPlayResource(int id);
