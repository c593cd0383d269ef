// Writes what the end-to-end tests of the real program compare its screen
// with, drawn by the same code on the headless backend:
//
//   e2e_pictures DIR
//     DIR/splash.png            the splash screen's picture 2001
//     DIR/table_W.png           a new game's table on a W-wide desktop of the
//                               set's own size (W 640 or 800)
//     DIR/face_W_CODE.rgb       the face of card CODE as raw RGB rows
//     DIR/faces_W.txt           per place: the face's left, top, width, height
//     DIR/held_W_P.rgb          the hold marker's area of place P, held, and
//     DIR/unheld_W_P.rgb        not held; DIR/holds_W.txt the areas
//   e2e_pictures DIR meters W BANKROLL PAID BET
//     DIR/meter_W_NAME.rgb      the bankroll, paid and bet fields as raw RGB,
//                               showing those numbers; DIR/meters_W.txt their
//                               left, top, width, height
//   e2e_pictures payout BET CODE CODE CODE CODE CODE
//     prints the credits that hand pays at that bet
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/game_state.h"
#include "engine/hand_evaluator.h"
#include "platform/backends/headless/headless.h"
#include "play/new_game.h"
#include "tests/tools/picture_tool.h"
#include "toolkit/bitmap_table.h"
#include "toolkit/copy.h"
#include "view/meters.h"
#include "view/table_geometry.h"
#include "view/table_layout.h"
#include "view/table_painter.h"

namespace {

constexpr int SplashPicture = 2001;

int WriteRaw(const std::string& path, const Rect& r) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return 0;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const uint32_t rgb = HeadlessPixel(x, y);
      const unsigned char px[3] = {static_cast<unsigned char>(rgb >> 16),
                                   static_cast<unsigned char>(rgb >> 8),
                                   static_cast<unsigned char>(rgb)};
      std::fwrite(px, 1, 3, f);
    }
  }
  return std::fclose(f) == 0;
}

int SetIndex(int width) { return width == 640 ? 0 : 1; }

int WriteSplash(const std::string& dir) {
  if (OpenHeadlessTable(624, 354) != 1) return 0;
  Rect r;
  const BitmapId picture = tb_CreateBitmap(&r, SplashPicture, 24);
  if (picture == NoId) return 0;
  tb_CopyBitmap(picture, MainWindowId, &r, &r);
  tb_DisposeBitmap(picture);
  const int ok = HeadlessSavePng((dir + "/splash.png").c_str());
  CloseHeadlessTable();
  return ok;
}

// The hold markers' areas, as the painter reports them, held and not.
int WriteHolds(const std::string& dir, const std::string& w) {
  std::FILE* list = std::fopen((dir + "/holds_" + w + ".txt").c_str(), "w");
  if (list == nullptr) return 0;
  int ok = 1;
  for (int place = 0; place < CardPlaceCount; ++place) {
    PaintHoldMarker(place, 1, 1);
    const Rect r = HoldMarkerRects[place];
    std::fprintf(list, "%d %d %d %d\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    const std::string name = "_" + w + "_" + std::to_string(place) + ".rgb";
    ok = WriteRaw(dir + "/held" + name, r) && ok;
    PaintHoldMarker(place, 0, 1);
    ok = WriteRaw(dir + "/unheld" + name, r) && ok;
  }
  return std::fclose(list) == 0 && ok;
}

int WriteSet(const std::string& dir, int width, int height) {
  if (OpenNewGameTable(width, height) != 1) return 0;
  const std::string w = std::to_string(width);
  int ok = HeadlessSavePng((dir + "/table_" + w + ".png").c_str());
  const TableGeometry& g = TableGeometries[SetIndex(width)];
  const CardSheetGrid& grid = CardSheetGrids[SetIndex(width)];
  std::FILE* places = std::fopen((dir + "/faces_" + w + ".txt").c_str(), "w");
  if (places == nullptr) return 0;
  for (int place = 0; place < CardPlaceCount; ++place) {
    std::fprintf(places, "%d %d %d %d\n", 1 + g.cardOffsets[place].x, 1 + g.cardOffsets[place].y,
                 grid.faceWidth, grid.faceHeight);
  }
  ok = std::fclose(places) == 0 && ok;
  const Rect face{1 + g.cardOffsets[0].x, 1 + g.cardOffsets[0].y,
                  1 + g.cardOffsets[0].x + grid.faceWidth,
                  1 + g.cardOffsets[0].y + grid.faceHeight};
  for (int code = 0; code < DeckSize; ++code) {
    PaintCard(code, 0, 1);
    ok = WriteRaw(dir + "/face_" + w + "_" + std::to_string(code) + ".rgb", face) && ok;
  }
  ok = WriteHolds(dir, w) && ok;
  CloseHeadlessTable();
  return ok;
}

int WriteMeters(const std::string& dir, int width, int bankroll, int paid, int bet) {
  if (OpenHeadlessTable(width, width * 3 / 4) != 1) return 0;
  NewGame();
  Game.credits = bankroll;
  Game.lastWin = paid;
  Game.bet = bet;
  Game.betPanelValue = bet;
  RepaintTable();
  PaintMeters(1);
  const std::string w = std::to_string(width);
  const char* names[MeterCount] = {"bankroll", "paid", "bet"};
  std::FILE* list = std::fopen((dir + "/meters_" + w + ".txt").c_str(), "w");
  if (list == nullptr) return 0;
  int ok = 1;
  for (int m = 0; m < MeterCount; ++m) {
    const Rect& r = TableGeometries[SetIndex(width)].meters[m].field;
    std::fprintf(list, "%s %d %d %d %d\n", names[m], r.left, r.top, r.right - r.left,
                 r.bottom - r.top);
    ok = WriteRaw(dir + "/meter_" + w + "_" + names[m] + ".rgb", r) && ok;
  }
  ok = std::fclose(list) == 0 && ok;
  CloseHeadlessTable();
  return ok;
}

int PrintPayout(char** args) {
  FillPayTable();
  const int bet = std::atoi(args[0]);
  for (int place = 0; place < CardPlaceCount; ++place)
    Game.cards[place] = std::atoi(args[1 + place]);
  const HandRank rank = EvaluateHand();
  std::printf("%d\n", PayTable[rank * (MaxCoins + 1) + bet]);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 8 && std::strcmp(argv[1], "payout") == 0) return PrintPayout(argv + 2);
  if (argc == 7 && std::strcmp(argv[2], "meters") == 0) {
    return WriteMeters(argv[1], std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                       std::atoi(argv[6]))
               ? 0
               : 1;
  }
  if (argc != 2) {
    std::fprintf(stderr,
                 "usage: e2e_pictures DIR [meters W BANKROLL PAID BET] | payout BET CODES\n");
    return 2;
  }
  const std::string dir = argv[1];
  return WriteSplash(dir) && WriteSet(dir, 640, 480) && WriteSet(dir, 800, 600) ? 0 : 1;
}
