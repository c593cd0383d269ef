// A headless desktop with the main window open through the toolkit and the
// table set up as start-up leaves it, plus checks of the screen's pixels
// against the picture resources themselves.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/byte_order.h"
#include "engine/game_state.h"
#include "platform/geometry.h"
#include "platform/backends/headless/headless.h"
#include "platform/messages.h"
#include "platform/screen.h"
#include "play/deal_draw_controller.h"
#include "play/new_game.h"
#include "resources/resource_table.h"
#include "tests/view/table_desktop.h"
#include "toolkit/bitmap_table.h"
#include "view/meters.h"
#include "view/table_artwork.h"
#include "view/table_layout.h"
#include "view/table_painter.h"

// A picture resource read straight from the packed table: the oracle the
// screen is compared with, independent of the toolkit.
struct Picture {
  static constexpr uint32_t NoPixel = 0xFF000000u;
  int width = 0;
  int height = 0;
  int bitCount = 0;
  const unsigned char* colors = nullptr;  // 8 bits: blue, green, red, unused
  const unsigned char* rows = nullptr;    // bottom row first
  int stride = 0;

  // 0xRRGGBB of the pixel at (x, y), top-down; outside the picture (or for
  // a missing one) a value no screen pixel has.
  uint32_t Pixel(int x, int y) const {
    if (rows == nullptr || x < 0 || y < 0 || x >= width || y >= height) return NoPixel;
    const unsigned char* row = rows + static_cast<size_t>(height - 1 - y) * stride;
    const unsigned char* p = bitCount == 24 ? row + 3 * x : colors + 4 * row[x];
    return static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
  }
};

inline Picture LoadPicture(int id) {
  const ResourceData data = FindResourceData(ResourcePicture, id);
  Picture picture;
  if (data.bytes == nullptr || data.size < 40) return picture;
  picture.width = ReadInt32(data.bytes + 4);
  picture.height = ReadInt32(data.bytes + 8);
  picture.bitCount = data.bytes[14];
  picture.colors = data.bytes + 40;
  picture.stride = (picture.width * picture.bitCount / 8 + 3) & ~3;
  picture.rows = picture.colors + (picture.bitCount == 8 ? 1024 : 0);
  return picture;
}

// The source pixel under the centre of destination pixel i of n, for a
// stretch of length source over length n (a 1:1 copy when they are equal).
inline int StretchSource(int i, int n, int source) {
  return static_cast<int>((2LL * i + 1) * source / (2LL * n));
}

// Where the screen differs from what a check expects; "" when it does not.
inline std::string Mismatch(int x, int y, uint32_t seen, uint32_t expected) {
  char text[96];
  std::snprintf(text, sizeof text, "screen (%d, %d) is %06x, expected %06x", x, y, seen, expected);
  return text;
}

// Names a parametrized case after its desktop size, such as 800x600.
struct DesktopName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
  }
};

class TableFixture : public ::testing::Test {
 protected:
  // Every test ends without a toolkit report: the view never misuses an id.
  void TearDown() override {
    ExpectNoErrorBox();
    CloseHeadlessTable();
  }

  static void ExpectNoErrorBox() {
    for (int i = 0; i < HeadlessBoxCount(); ++i) {
      const BoxRecord* box = HeadlessBoxAt(i);
      EXPECT_STRNE(box->caption, "Error...") << box->text;
    }
  }

  // Start-up as far as the table: desktop, toolkit, main window over the
  // desktop, InitTable, with sound on and Auto Hold off whatever an earlier
  // test left. The game is left in PhaseNoTable.
  void OpenTable(int width, int height) {
    Game.soundOn = 1;
    Game.autoHold = 0;
    ASSERT_EQ(OpenHeadlessTable(width, height), 1);
    PumpScript();
  }

  // The rest of start-up: a new game and the first full repaint.
  void StartGame(int width, int height) {
    OpenTable(width, height);
    NewGame();
    RepaintTable();
  }

  // A left click at a window point as the window procedure hands it on: the
  // press arrives as a message, and the release at the next poll of the
  // device, which the button tracking makes.
  void Click(int x, int y) { PressAt(x, y, HeadlessClick); }

  // A press at (x, y) whose release comes only from events queued after it.
  void PressAt(int x, int y, int kind = HeadlessPress) {
    ASSERT_EQ(HeadlessQueue({kind, HeadlessNext, x, y, 0}), 1);
    HandleNextPress();
  }

  // Pumps the script until the next left press reaches the main window and
  // hands it to the controller. Events marked next arrive one per pump, and
  // a click's release may still wait ahead of the press.
  static void HandleNextPress() {
    for (int pump = 0; pump < 1000; ++pump) {
      Message message;
      if (PeekMessageNow(&message) != 1 || message.id != MsgLeftButtonDown) continue;
      HandleTableClick(MessagePointX(message.lParam), MessagePointY(message.lParam));
      return;
    }
    FAIL() << "no press arrived";
  }

  // Pumps the script until nothing of it is due any more.
  static void PumpScript() {
    for (int pump = 0; pump < 1000; ++pump) {
      Message message;
      PeekMessageNow(&message);
    }
  }

  // Table point to window point.
  static Point ToWindow(int x, int y) { return {x + TableOriginX(), y + TableOriginY()}; }

  // The centre of a rectangle in window coordinates.
  static Point Centre(const Rect& r) { return {(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

  // Pixels of the table rectangle r on screen against what expected(x, y)
  // gives for each table point.
  template <typename Expected>
  static ::testing::AssertionResult TableShows(const Rect& r, Expected expected) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        const Point at = ToWindow(x, y);
        if (at.x < 0 || at.y < 0 || at.x >= ScreenWidth() || at.y >= ScreenHeight()) continue;
        const uint32_t seen = HeadlessPixel(at.x, at.y);
        const uint32_t want = expected(x, y);
        if (seen != want) return ::testing::AssertionFailure() << Mismatch(at.x, at.y, seen, want);
      }
    }
    return ::testing::AssertionSuccess();
  }

  static int SetPicture(int picture) { return picture + TableLayout; }

  // The table rectangle r shows the clean background.
  static ::testing::AssertionResult ShowsBackground(const Rect& r) {
    const Picture background = LoadPicture(SetPicture(BackgroundPicture));
    return TableShows(r, [&](int x, int y) { return background.Pixel(x, y); });
  }

  // Place shows exactly the card sheet's cell of code (or the back picture).
  static ::testing::AssertionResult ShowsCard(int place, int code) {
    const Point offset = CurrentGeometry().cardOffsets[place];
    const int left = offset.x + CardCellRects[0].left;
    const int top = offset.y + CardCellRects[0].top;
    if (code == CardBack) {
      const Picture back = LoadPicture(SetPicture(CardBackPicture));
      const Rect r = {left, top, left + back.width, top + back.height};
      return TableShows(r, [&](int x, int y) { return back.Pixel(x - left, y - top); });
    }
    const Picture sheet = LoadPicture(SetPicture(CardSheetPicture));
    const Rect& cell = CardCellRects[code];
    const Rect r = {left, top, left + cell.right - cell.left, top + cell.bottom - cell.top};
    return TableShows(
        r, [&](int x, int y) { return sheet.Pixel(cell.left + x - left, cell.top + y - top); });
  }

  // A masked picture pasted over the background with the mask's top-left at
  // (x, y): (background OR mask) AND picture, the picture stretched to the
  // mask's size.
  static ::testing::AssertionResult ShowsSprite(int picture, int mask, int x, int y) {
    const Picture face = LoadPicture(SetPicture(picture));
    const Picture shape = LoadPicture(SetPicture(mask));
    const Picture background = LoadPicture(SetPicture(BackgroundPicture));
    const Rect r = {x, y, x + shape.width, y + shape.height};
    return TableShows(r, [&](int tx, int ty) {
      const int mx = tx - x;
      const int my = ty - y;
      const uint32_t under = background.Pixel(tx, ty) | shape.Pixel(mx, my);
      return under & face.Pixel(StretchSource(mx, shape.width, face.width),
                                StretchSource(my, shape.height, face.height));
    });
  }

  static ::testing::AssertionResult ShowsButton(int button, int state) {
    const Point at = CurrentGeometry().buttons[button];
    return ShowsSprite(ButtonPictureBase[button] + state, ButtonMask, at.x, at.y);
  }

  static ::testing::AssertionResult ShowsHoldMarker(int place) {
    const Point at = CurrentGeometry().holdMarkers[place];
    return ShowsSprite(HoldMarkerPicture, HoldMarkerMask, at.x, at.y);
  }

  // The area a hold marker takes, in table coordinates.
  static Rect HoldMarkerArea(int place) {
    const Point at = CurrentGeometry().holdMarkers[place];
    const Picture marker = LoadPicture(SetPicture(HoldMarkerPicture));
    return {at.x, at.y, at.x + marker.width, at.y + marker.height};
  }

  static ::testing::AssertionResult ShowsLamp(int rank) {
    const TableGeometry& geometry = CurrentGeometry();
    return ShowsSprite(LampPicture, LampMask, geometry.lampX, geometry.lampY[rank]);
  }

  static Rect LampArea(int rank) {
    const TableGeometry& geometry = CurrentGeometry();
    const Picture lamp = LoadPicture(SetPicture(LampPicture));
    return {geometry.lampX, geometry.lampY[rank], geometry.lampX + lamp.width,
            geometry.lampY[rank] + lamp.height};
  }

  // No lamp of any rank shows.
  static ::testing::AssertionResult ShowsNoLamp() {
    for (int rank = JacksOrBetter; rank < HandRankCount; ++rank) {
      ::testing::AssertionResult clean = ShowsBackground(LampArea(rank));
      if (!clean) return clean << " (lamp of rank " << rank << ")";
    }
    return ::testing::AssertionSuccess();
  }

  static ::testing::AssertionResult ShowsBetPanel(int value) {
    const Point at = CurrentGeometry().betPanel;
    return ShowsSprite(BetPanelPicture + value, BetPanelMask, at.x, at.y);
  }

  // The meter's field is black but for the digit cells of text, side by
  // side from the meter's start point.
  static ::testing::AssertionResult ShowsNumber(int meter, const char* text) {
    const MeterPlace& place = CurrentGeometry().meters[meter];
    const Picture sheet = LoadPicture(SetPicture(DigitSheetPicture));
    return TableShows(place.field, [&](int x, int y) -> uint32_t {
      int left = place.digits.x;
      for (const char* c = text; *c != '\0'; ++c) {
        const Rect& cell = DigitRects[*c - '0'];
        const int width = cell.right - cell.left;
        const int height = cell.bottom - cell.top;
        if (x >= left && x < left + width && y >= place.digits.y && y < place.digits.y + height) {
          return sheet.Pixel(cell.left + x - left, cell.top + y - place.digits.y);
        }
        left += width;
      }
      return 0;
    });
  }

  // The whole table as a new game shows it: the spade royal, meters 1000,
  // 0 and 0, the empty bet panel, no lamp, no marker, Bet One and Bet Max up
  // and Deal disabled.
  static void ExpectNewGameTable() {
    const int royal[CardPlaceCount] = {35, 36, 37, 38, 26};
    for (int place = 0; place < CardPlaceCount; ++place) {
      EXPECT_TRUE(ShowsCard(place, royal[place])) << "place " << place;
      EXPECT_TRUE(ShowsBackground(HoldMarkerArea(place))) << "place " << place;
    }
    EXPECT_TRUE(ShowsNumber(BankrollMeter, "1000"));
    EXPECT_TRUE(ShowsNumber(PaidMeter, "0"));
    EXPECT_TRUE(ShowsNumber(BetMeter, "0"));
    EXPECT_TRUE(ShowsBetPanel(0));
    EXPECT_TRUE(ShowsNoLamp());
    EXPECT_TRUE(ShowsButton(BetOneButton, ButtonUp));
    EXPECT_TRUE(ShowsButton(BetMaxButton, ButtonUp));
    EXPECT_TRUE(ShowsButton(DealDrawButton, ButtonDisabled));
  }
};
