// The marker of a running copy is a Unix socket named for the program and
// the display (running_copy.cpp asks and answers on it).
#pragma once

#include <sys/socket.h>
#include <sys/un.h>

struct Marker {
  sockaddr_un address;
  socklen_t length;
  int inFolder;  // a socket file, removed when found stale
};

// The marker of program name on this display: with inFolder, a socket file
// in the user's own runtime folder ($XDG_RUNTIME_DIR, which other users
// cannot enter) when there is one; else an abstract name holding the user's
// id.
Marker MakeMarker(const char* name, int inFolder);
