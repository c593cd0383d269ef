// Writes PNG pictures of the table as the game composes it, in both picture
// sets, so that a person can check the painter against the artwork:
//
//   table_pictures [OUT_DIR]
//
// For each set (640 and 800): table_<set>_new_game.png, the table of a new
// game; table_<set>_dealt.png, a dealt hand with two cards held;
// table_<set>_paid.png, a drawn full house at five coins with its lamp lit
// and the meters showing the payout.
#include <cstdio>
#include <string>

#include "engine/game_state.h"
#include "engine/random.h"
#include "platform/backends/headless/headless.h"
#include "play/deal_draw_controller.h"
#include "tests/tools/picture_tool.h"
#include "view/meters.h"
#include "view/table_layout.h"
#include "view/table_painter.h"

namespace {

bool Save(const std::string& dir, int width, const char* name) {
  return SaveScreenPng(dir + "/table_" + std::to_string(width) + "_" + name + ".png");
}

// Bets three coins and deals from a fixed generator state, then holds the
// first and third cards.
void DealWithTwoHolds() {
  Game.bet = 3;
  Game.credits -= 3;
  Game.betPanelValue = 3;
  PaintMeters(1);
  PaintBetPanel(1);
  RandomState = 1;
  DealOrDraw();
  PaintHoldMarker(0, 1, 1);
  PaintHoldMarker(2, 1, 1);
}

// Replaces the dealt hand by a full house (nines over fours), holds all five
// and draws at five coins.
void DrawAFullHouse() {
  const CardCode fullHouse[CardPlaceCount] = {47, 21, 29, 3, 8};
  Game.bet = 5;
  Game.credits -= 2;
  Game.betPanelValue = 5;
  PaintMeters(1);
  PaintBetPanel(1);
  for (int place = 0; place < CardPlaceCount; ++place) {
    Game.dealt[fullHouse[place]] = 1;
    PaintCard(fullHouse[place], place, 1);
    PaintHoldMarker(place, 1, 1);
  }
  DealOrDraw();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string dir = PictureFolder(argc, argv);
  const int sets[2][2] = {{640, 480}, {800, 600}};
  bool written = true;
  for (const auto& size : sets) {
    if (OpenNewGameTable(size[0], size[1]) != 1) return 1;
    written = Save(dir, size[0], "new_game") && written;
    DealWithTwoHolds();
    written = Save(dir, size[0], "dealt") && written;
    DrawAFullHouse();
    written = Save(dir, size[0], "paid") && written;
    CloseHeadlessTable();
  }
  return written ? 0 : 1;
}
