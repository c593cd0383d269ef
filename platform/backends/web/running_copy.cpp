// Implements (platform/backend.h): BackendClaimRunningCopy. The page takes its Web Lock before
// the program starts, and a second tab never starts it, so the program is
// always the only copy here.
#include "platform/backend.h"

int BackendClaimRunningCopy(const char* name) { return name != nullptr && name[0] != '\0' ? 1 : -1; }
