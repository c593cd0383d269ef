// Turns the player's left clicks on the table into bets, deals, draws and
// holds, with their animation, sounds, payout, statistics and the refill of
// an empty bankroll. Everything runs to completion before it returns; no
// window message is handled meanwhile. What a click changes is stored by the
// painter it calls (view/table_painter.h: a hold in Game.held, a card in
// Game.cards, a button's state in Game.buttonStates; view/meters.h: the
// credits); the payout is added to Game.credits in DealOrDraw.
#pragma once

#include <cstdint>

// Called by the window procedure for every left press while the window has
// the focus, with the point in window coordinates. In PhaseDrawing a click on
// a card place toggles its hold; a press on an enabled button is tracked until
// the primary button is released and acts only when released on it.
void HandleTableClick(int32_t x, int32_t y);

// Called for Deal/Draw and at the end of Bet Max: deals five cards in
// PhaseBetting, else replaces the cards not held, pays and counts the hand.
void DealOrDraw();

// The deal's last step: with Auto Hold on and a dealt hand that already pays,
// holds exactly the cards of its paying combination.
void ApplyAutoHold();
