// The state files of the driver's `state NAME` (docs/driver.md): the game,
// the shell's flags and our open windows, one "name value" line each.
#pragma once

// Writes the state file at path; 1 when written.
int WriteStateFile(const char* path);
