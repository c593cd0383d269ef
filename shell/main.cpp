// The game's executable: after the answer to --help or --version, if asked
// for, the process starts the program with a normal show state and ends with
// its exit code.
#include <cstdio>

#include "platform/window.h"
#include "shell/command_line.h"
#include "shell/win_main.h"

int main(int argc, char** argv) {
  const int answered = AnswerCommandLine(argc, argv, stdout);
  if (answered >= 0) return answered;
  return WinMain(1, 0, "", ShowNormal);
}
