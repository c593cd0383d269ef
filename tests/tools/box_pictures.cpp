// Writes PNG pictures of the four message boxes over a new game's table, so
// that a person can look at how the platform draws them:
//
//   box_pictures [OUT_DIR]
//
// box_error.png, box_notice.png, box_yes_no_cancel.png, box_yes_no.png.
#include <cstdio>
#include <string>

#include "engine/game_state.h"
#include "platform/backends/headless/headless.h"
#include "services/message_boxes.h"
#include "tests/tools/picture_tool.h"

namespace {

std::string OutDir;
std::string NextName;
bool Written = true;

// Saves the screen while the box is open; the box then answers itself, as
// the script holds no input.
void SaveOpenBox(const BoxRecord&) {
  if (!SaveScreenPng(OutDir + "/box_" + NextName + ".png")) Written = false;
}

}  // namespace

int main(int argc, char** argv) {
  OutDir = PictureFolder(argc, argv);
  if (OpenNewGameTable(800, 600) != 1) return 1;
  HeadlessSetBoxObserver(SaveOpenBox);
  NextName = "error";
  ShowErrorBox("Invalid bitmap! (tb_GetBitmapRect)");
  NextName = "notice";
  ShowNotice(
      "You're out of money!  Luckily, however, the casino has decided to forward you another "
      "$500 so that you can keep playing.");
  NextName = "yes_no_cancel";
  AskYesNoCancel("Do you want to save the current game before opening a new one?");
  NextName = "yes_no";
  AskYesNo("Do you want to Quit now?");
  HeadlessSetBoxObserver(nullptr);
  CloseHeadlessTable();
  return Written ? 0 : 1;
}
