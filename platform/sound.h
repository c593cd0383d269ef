// The sound player: plays one wave resource of the program at a time, in the
// background.
#pragma once

// Called by PlayGameSound. Starts the wave resource `id` and returns 1, or
// returns 0 without effect when one of the program's sounds still plays (the
// request is dropped, not queued), the program holds no playable wave of that
// id, or no audio device is available. Every request and its outcome is
// reported to the backend (platform/sound_player.h).
int SoundPlayResource(int id);
