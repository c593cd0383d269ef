// The headless backend, against the checklist of platform/backend.h:
//   [x] screen (screen.cpp): in memory, read back by pixel or as PNG
//   [x] input (input.cpp): a script on the virtual clock
//   [x] clock (clock.cpp): virtual, moved by waits and tests
//   [x] sound (sound.cpp): every request recorded, nothing played
//   [x] message boxes' hooks (boxes.cpp): every box recorded
//   [x] running copy (running_copy.cpp): a marker in this process
//   [ ] replaces the message boxes or the file chooser: no, the rooms draw them
//
// What the headless backend's units share: the resets that HeadlessStart
// runs. Only platform/backends/headless/ includes this.
#pragma once

// Drops every script event, puts the pointer at (0, 0) with no button down.
void HeadlessScriptReset();

// Forgets the box log, the open box, the present counts and the minimised
// state.
void HeadlessBoxesReset();
void HeadlessPresentReset();

// The running-copy marker: released (as when the process holding it ends),
// and the pending request to come forward, handled at each input pump.
void HeadlessRunningCopyReset();
void HeadlessRunningCopyPump();
