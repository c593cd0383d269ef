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
