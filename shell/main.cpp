// The game's executable: the process starts the program with a normal show
// state and ends with its exit code.
#include "platform/window.h"
#include "shell/win_main.h"

int main() { return WinMain(1, 0, "", ShowNormal); }
