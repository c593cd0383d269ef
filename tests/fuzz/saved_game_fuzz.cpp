// Arbitrary bytes as a saved game: opened as the Open command opens a file,
// the table repainted from whatever was taken, and one hand played on from
// there (a bet if none is placed, the deal, the draw), so that every value
// the reader lets through meets the painter and the controller.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/game_state.h"
#include "platform/messages.h"
#include "play/deal_draw_controller.h"
#include "play/new_game.h"
#include "storage/data_file.h"
#include "storage/saved_game.h"
#include "tests/fuzz/fuzz_scratch.h"
#include "tests/view/table_desktop.h"
#include "view/table_layout.h"
#include "view/table_painter.h"

static std::string filePath = ScratchPattern("saved_game_fuzz_XXXXXX");

static int StartTable() {
  const int fd = mkstemp(filePath.data());
  if (fd < 0 || OpenHeadlessTable(640, 480) != 1) std::abort();
  close(fd);
  std::atexit([] { std::remove(filePath.c_str()); });
  return 1;
}

static void WriteInput(const uint8_t* data, size_t size) {
  FILE* f = std::fopen(filePath.c_str(), "wb");
  if (f == nullptr) std::abort();
  if (size != 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
}

// A click on the button as a player makes it: the press reaches the window
// and the controller tracks it to its release.
static void Press(int button) {
  const Rect& r = ButtonRects[button];
  HeadlessQueueClick(HeadlessNext, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  for (int pump = 0; pump < 100; ++pump) {
    Message message;
    if (PeekMessageNow(&message) != 1 || message.id != MsgLeftButtonDown) continue;
    HandleTableClick(MessagePointX(message.lParam), MessagePointY(message.lParam));
    return;
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int started = StartTable();
  (void)started;
  NewGame();
  RepaintTable();
  WriteInput(data, size);
  std::snprintf(Game.fileName, sizeof Game.fileName, "%s", filePath.c_str());
  if (OpenGameFile(Game.fileName, 0) == 1) {
    ReadGameData();
    CloseDataFile();
  }
  RepaintTable();
  if (Game.phase == PhaseBetting && Game.bet == 0) Press(BetOneButton);
  Press(DealDrawButton);
  Press(DealDrawButton);
  return 0;
}
