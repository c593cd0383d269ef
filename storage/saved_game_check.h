// Which saved games are taken: a file's values, as the read leaves them in
// the game, must be in their ranges and agree with each other, because the
// engine and the painter trust them (a card code far out of range overflows
// the evaluator, a deck with too few cards left makes the draw search for
// ever, a bet above 5 makes Bet Max pay out credits).
#pragma once

#include "engine/game_state.h"

// Called by ReadGameData and the dump tool on the saved fields of game: 0
// when they can be played on; else 1, with why naming the first field that
// breaks a rule and the rule (at most whySize bytes, terminated).
//
// Every field: buttonStates 0..2; cards 0..52; phase PhaseBetting or
// PhaseDrawing; lastWin 0 up to the pay table's largest entry; bet and
// betPanelValue 0..5; lastRank 0..9; credits 0..999,999,999; dealt, held
// and scoringMarks flags 0 or 1. In PhaseDrawing: a bet of 1..5, five
// distinct cards 0..51 whose dealt flags are set, and at least five cards
// still in the deck for the draw. In PhaseBetting: no hold markers, and a
// bet placed or credits to place one.
int CheckSavedGame(const GameState& game, char* why, int whySize);
