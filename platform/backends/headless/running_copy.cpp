// Implements (platform/backend.h): BackendClaimRunningCopy.
// The marker of a running copy, held in this process: a test plays a second
// start of the program by claiming it again, and the first copy is asked to
// come forward at its next input pump.
#include "platform/running_copy.h"

#include <cstring>

#include "platform/backend.h"
#include "platform/backends/headless/state.h"
#include "platform/text_copy.h"

static char heldName[64];
static int held = 0;
static int raiseRequested = 0;

int BackendClaimRunningCopy(const char* name) {
  if (name == nullptr || name[0] == '\0') return -1;
  if (!held) {
    CopyTextCut(heldName, sizeof heldName, name);
    held = 1;
    return 1;
  }
  // One marker only: another name cannot be marked.
  if (std::strcmp(heldName, name) != 0) return -1;
  raiseRequested = 1;
  return 0;
}

void HeadlessRunningCopyPump() {
  if (!raiseRequested) return;
  raiseRequested = 0;
  RunningCopyRaiseRequested();
}

void HeadlessRunningCopyReset() {
  held = 0;
  raiseRequested = 0;
  heldName[0] = '\0';
}
