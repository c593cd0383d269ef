// The marker of a running copy: a second start finds the first copy, asks it
// to bring its main window forward, and ends without opening a window.
#pragma once

// Called once by the start-up before any window exists: claims the marker
// named name (the main window's class name) for this user. Returns 1 when
// this is the only copy, 0 when another copy runs and has been asked to
// bring its window forward. When no marker can be made at all, or the copy
// holding it does not answer within 200 ms (or is another user's), the
// program runs as if it were alone (1); the check never blocks for longer.
int ClaimRunningCopy(const char* name);

// Called by a backend when a second copy asked this one to come forward: the
// first window of the class name claimed is restored if minimised, brought
// to the front and given the focus, unless a modal loop runs (the window
// is disabled, or a system-modal window is open): its window keeps the top
// and the focus.
void RunningCopyRaiseRequested();
