// When the data-file layer follows a link (on Windows, a reparse point: a
// symbolic link, a junction or a mount point) on its way to the file a save
// replaces; both sides (data_file_posix.cpp, data_file_win32.cpp) decide by
// these, each saying whose a link, a folder or a file is.
#pragma once

enum LinkOwner : int {
  OwnedByPlayer = 0,  // the user the program runs as
  OwnedBySystem = 1,  // root; on Windows the system's own accounts
  OwnedByOther = 2,
};

// As the kernel follows a link in a folder others may write to: when the
// player made it, or the system did in a folder of its own. 1 to follow.
int MayFollowLink(LinkOwner link, LinkOwner folder);

// Whether the file a save would replace (or, for a new file, the folder it
// would be made in) may be written, after following links of them: when
// none was followed, or it is the player's. 1 to write.
int MayWriteAfterLinks(int links, LinkOwner target);
