// The headless desktop runs one program at a time: it is always the only
// copy.
#include "platform/backend.h"

int BackendClaimRunningCopy(const char*) { return 1; }
