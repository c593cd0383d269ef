// Writes PNG pictures of the help viewer over a new game's table, so that a
// person can look at how the platform draws it and reads the help file:
//
//   help_pictures [OUT_DIR]
//
// help_contents.png (as it opens), help_index.png (the Index after typing
// "st") and help_strategy.png (the hint card's topic, scrolled down).
#include <cstdio>
#include <string>

#include "platform/backends/headless/headless.h"
#include "platform/rooms/help/help_viewer.h"
#include "platform/input.h"
#include "platform/messages.h"
#include "services/main_window.h"
#include "tests/tools/picture_tool.h"

namespace {

std::string OutDir;
bool Written = true;

void Dispatch() {
  Message m;
  while (PeekMessageNow(&m)) DispatchWindowMessage(m);
  while (HeadlessScriptPending() > 0 && GetMessageWait(&m) == 1) {
    DispatchWindowMessage(m);
    while (PeekMessageNow(&m)) DispatchWindowMessage(m);
  }
}

void Save(const char* name) {
  Dispatch();
  if (!SaveScreenPng(OutDir + "/help_" + name + ".png")) Written = false;
}

}  // namespace

int main(int argc, char** argv) {
  OutDir = PictureFolder(argc, argv);
  if (OpenNewGameTable(800, 600) != 1) return 1;
  if (HelpShowContents(MainWindowHandle, "Dustmoor_se.HLP") != 1) return 1;
  Save("contents");
  Rect r{};
  WindowGetRect(HelpWindow(), &r);
  // The Index button is the second of the row at the top.
  HeadlessQueueClick(HeadlessNext, r.left + 4 + 6 + 75 + 6 + 30, r.top + 23 + 6 + 10);
  HeadlessQueue(HeadlessEvent{HeadlessText, HeadlessNext, 's', 0, 0});
  HeadlessQueue(HeadlessEvent{HeadlessText, HeadlessNext, 't', 0, 0});
  Save("index");
  HeadlessQueueClick(HeadlessNext, r.left + 4 + 6 + 30, r.top + 23 + 6 + 10);
  // The fifth row of the contents, under the buttons, is the hint card.
  HeadlessQueueClick(HeadlessNext, r.left + 40, r.top + 23 + 37 + 4 * 16 + 8);
  HeadlessQueue(HeadlessEvent{HeadlessWheel, HeadlessNext, r.left + 400, r.top + 200, -5});
  Save("strategy");
  HelpQuit();
  CloseHeadlessTable();
  return Written ? 0 : 1;
}
