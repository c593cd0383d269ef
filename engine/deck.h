// The deck of one hand: the 52 dealt flags of the game state.
#pragma once

#include "engine/game_state.h"

// Called by the deal: every card is back in the deck.
void ResetDeck();

// Called by the deal and the draw: a random card whose dealt flag is not
// exactly 1, which is then flagged 1. At least one card must be in the deck.
CardCode DrawFromDeck();
