// A fresh game at the table.
#pragma once

// Called at start-up, by the New command and when reading a saved game
// fails: sound 133, a 1.2 s pause, then a fresh game with 1000 credits and the
// spade royal face up. Paints nothing; the caller repaints.
void NewGame();
