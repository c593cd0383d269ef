// Feeds the script to the program through the headless backend, one command
// at a time: each input is queued when the program next asks for input with
// nothing else to do (as a player who waits for each reaction), `wait` lets
// virtual time pass first, and shots and states are taken at that point of
// the script. Moves, releases, waits, shots and states are also taken at a
// poll of the device while a scripted left press is held, so that a button
// can be followed while the program tracks it; there a command waits for the
// poll after the one that took an event, by when the program has drawn its
// answer to it.
#pragma once

#include <string>
#include <vector>

#include "tests/driver/script_parser.h"

struct FeedPlan {
  std::vector<ScriptCommand> commands;
  std::string outDir;                   // folder of the shots and states
  int (*secondStart)();                 // plays a second start; returns its exit code
  int (*writeState)(const char* path);  // writes a state file; 1 when written
  void (*atFirstInput)();               // called at the first request for input, or null
};

// Installs the feeder; the program is then run. When the script ends while
// the program runs, the main window is sent the close message.
void FeederStart(const FeedPlan& plan);

// Removes the feeder.
void FeederStop();

// 1 when the script ran out while the program still ran.
int FeederRanOut();

// The line that could not be carried out (a shot or state that could not be
// written), 0 when none; the feeding stopped there and the program was
// closed.
int FeederFailedLine();
const std::string& FeederFailure();
