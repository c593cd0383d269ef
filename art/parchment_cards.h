// The two parchment cards of the dialog screens: the hint card (153) and the
// statistics card (155), whose labels and numbers the game draws itself.
#pragma once

bool WriteParchmentCards();
