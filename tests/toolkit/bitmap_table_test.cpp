/*
 * Drives the toolkit's bitmap and window tables through their public calls and checks the ids,
 * rectangles, pixels and error texts that come back. A typical test registers picture bytes under
 * an id, turns them into a bitmap, runs the call under test and reads the result through
 * BitmapPixel or a rectangle. Refused calls add a text to the list behind Errors(), which grows
 * over a test, so the expected lists follow the order of the calls. Bitmap and window ids share
 * one number range, with windows starting at FirstWindowId. Slot numbers are compared exactly, so
 * these tests depend on starting with empty tables.
 */
#include "toolkit/bitmap_table.h"

#include <string>

#include "platform/messages.h"
#include "platform/window.h"
#include "services/main_window.h"
#include "tests/platform/message_log.h"
#include "tests/toolkit/toolkit_fixture.h"
#include "resources/resource_table.h"
#include "toolkit/copy.h"
#include "toolkit/paint.h"

using BitmapTable = ToolkitTest;

// A refused creation must leave the caller's rectangle as it was, because NoId is its only result.
// After slot 42 is freed it is the one gap in a full table, so the next bitmap has to get that id.
TEST_F(BitmapTable, FullTableRefusesAndReusesTheFreedSlot) {
  RegisterTestPicture(PictureA, MakePicture24(3, 2, Pattern));
  Rect r;
  for (int i = 0; i < BitmapSlotCount; ++i) ASSERT_EQ(tb_CreateBitmap(&r, PictureA, 24), i);
  Rect untouched = {7, 8, 9, 10};
  EXPECT_EQ(tb_CreateBitmap(&untouched, PictureA, 24), NoId);
  EXPECT_EQ(untouched.left, 7);
  EXPECT_EQ(untouched.bottom, 10);
  EXPECT_EQ(Errors(), std::vector<std::string>{"No more available Bitmaps! (tb_CreateBitmap)"});
  tb_DisposeBitmap(42);
  EXPECT_EQ(tb_CreateBitmap(&r, PictureA, 24), 42);
}

TEST_F(BitmapTable, LowestFreeSlotIsTakenFirst) {
  RegisterTestPicture(PictureA, MakePicture24(3, 2, Pattern));
  Rect r;
  for (int i = 0; i < 5; ++i) ASSERT_EQ(tb_CreateBitmap(&r, PictureA, 24), i);
  tb_DisposeBitmap(3);
  tb_DisposeBitmap(1);
  // Slots 1 and 3 are free here. The lower one is handed out first although 3 was freed earlier,
  // and once both gaps are filled the next id is 5, just past the five made in the loop.
  EXPECT_EQ(tb_CreateBitmap(&r, PictureA, 24), 1);
  EXPECT_EQ(tb_CreateBitmap(&r, PictureA, 24), 3);
  EXPECT_EQ(tb_CreateBitmap(&r, PictureA, 24), 5);
  tb_DisposeBitmap(0);
  EXPECT_EQ(tb_CreateBitmap(&r, PictureA, 24), 0);
  EXPECT_TRUE(Errors().empty());
}

TEST_F(BitmapTable, BoundsAreThePicturesWhateverRHeld) {
  RegisterTestPicture(PictureA, MakePicture24(82, 99, Pattern));
  // The rectangle is output only: its odd starting values must not crop, move or scale the bitmap.
  // Both the creation and the later query have to report 0, 0, 82, 99.
  Rect r = {-5, 6, 1000, 2000};
  const BitmapId id = tb_CreateBitmap(&r, PictureA, 24);
  Rect bounds = {1, 1, 1, 1};
  tb_GetBitmapRect(id, &bounds);
  for (const Rect& got : {r, bounds}) {
    EXPECT_EQ(got.left, 0);
    EXPECT_EQ(got.top, 0);
    EXPECT_EQ(got.right, 82);
    EXPECT_EQ(got.bottom, 99);
  }
}

TEST_F(BitmapTable, NewBitmapHoldsThePicturesPixels) {
  // Five 24-bit pixels take 15 bytes and a stored row is padded to 16, so a load that forgot the
  // padding would shift each further row by a byte and fail here.
  const BitmapId id = Load(PictureA, MakePicture24(5, 4, Pattern), 24);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) EXPECT_EQ(BitmapPixel(id, x, y), Pattern(x, y)) << x << "," << y;
  }
}

TEST_F(BitmapTable, MissingOrDamagedPictureIsRefusedWithoutTakingASlot) {
  PictureBytes truncated = MakePicture24(10, 10, Pattern);
  // One byte short: the header is intact, but the last stored row is incomplete.
  truncated.resize(truncated.size() - 1);
  PictureBytes wrongDepth = MakePicture24(4, 4, Pattern);
  // Byte 14 is the low byte of the header's bit count, so the picture now claims 16 bits a pixel,
  // a depth that is refused.
  wrongDepth[14] = 16;
  PictureBytes absurd = MakePicture24(4, 4, Pattern);
  absurd[7] = 0x40;  // width 1 << 30
  PictureBytes upsideDown = MakePicture24(4, 4, Pattern);
  upsideDown[11] = 0xff;  // negative height
  // Shorter than the picture header itself, so the size has to be checked before any header field
  // is read.
  PictureBytes headerOnly(20, 0);
  const PictureBytes cases[] = {truncated, wrongDepth, absurd, upsideDown, headerOnly};
  int id = PictureA;
  for (const PictureBytes& bytes : cases) RegisterTestPicture(++id, bytes);
  Rect r = {1, 2, 3, 4};
  // The ids run from PictureA to PictureA + 6. The first and the last have no picture registered
  // and the five between are the damaged ones, which makes the seven equal errors expected below.
  for (int picture = PictureA; picture <= id + 1; ++picture) {
    EXPECT_EQ(tb_CreateBitmap(&r, picture, 24), NoId) << picture;
    EXPECT_EQ(r.right, 3);
  }
  EXPECT_EQ(Errors(), std::vector<std::string>(7, "Picture not found! (tb_CreateBitmap)"));
  RegisterTestPicture(PictureA, MakePicture24(1, 1, Pattern));
  // Slot 0 is still free, so none of the seven refusals kept a slot.
  EXPECT_EQ(tb_CreateBitmap(&r, PictureA, 24), 0);
}

// A freed slot, ids just outside the table and a window-sized id are all reported rather than
// acted on, and the output rectangle keeps its values. The first disposal is valid and adds no
// text; the second is the first entry in the list.
TEST_F(BitmapTable, FreeSlotsAreReported) {
  const BitmapId id = Solid(PictureA, 2, 2, 0);
  tb_DisposeBitmap(id);
  Rect out = {1, 2, 3, 4};
  tb_DisposeBitmap(id);
  tb_GetBitmapRect(id, &out);
  tb_GetBitmapRect(-1, &out);
  tb_GetBitmapRect(100, &out);
  tb_DisposeBitmap(5000);
  EXPECT_EQ(out.left, 1);
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "There is no bitmap to free! (tb_DisposeBitmap)",
                          "Invalid bitmap! (tb_GetBitmapRect)",
                          "Invalid bitmap! (tb_GetBitmapRect)",
                          "Invalid bitmap! (tb_GetBitmapRect)",
                          "There is no bitmap to free! (tb_DisposeBitmap)",
                      }));
}

TEST_F(BitmapTable, BitmapContextsOnlyBelowTheWindowIds) {
  const BitmapId id = Solid(PictureA, 2, 2, 0);
  EXPECT_NE(tb_GetBitmapDC(id), nullptr);
  EXPECT_EQ(tb_GetBitmapDC(FirstWindowId), nullptr);
  EXPECT_EQ(tb_GetBitmapDC(-1), nullptr);
  // BitmapSlotCount is the first id past the table, so this catches a bound that is off by one.
  EXPECT_EQ(tb_GetBitmapDC(BitmapSlotCount), nullptr);
}

TEST_F(BitmapTable, WindowsOpenUpToTenAndTheFirstIsTheMainWindow) {
  // Asking for the handle of a window not yet opened gives 0 and adds no error; the list checked
  // further down holds just the refusal of the extra window.
  EXPECT_EQ(tb_GetWindowHandle(FirstWindowId), 0);
  const WindowId main = OpenMainWindow();
  EXPECT_EQ(MainWindowHandle, tb_GetWindowHandle(main));
  EXPECT_STREQ(WindowClassName(MainWindowHandle), "Tallowmere Poker v1.0");
  Rect small = {10, 10, 50, 40};
  // The main window already has the first slot, so the loop starts at 1 and expects ids from 5001
  // on.
  for (int i = 1; i < WindowSlotCount; ++i) EXPECT_EQ(tb_OpenWindow(&small, ""), 5000 + i);
  EXPECT_EQ(tb_OpenWindow(&small, ""), NoId);
  EXPECT_EQ(Errors(), std::vector<std::string>{"No more available Windows! (tb_OpenWindow)"});
  // Later windows must not take over MainWindowHandle, which stays with the first one opened.
  EXPECT_EQ(MainWindowHandle, tb_GetWindowHandle(main));
  Rect client;
  // The client rectangle is relative to the window: 10 to 50 across gives 40, and 10 to 40 down
  // gives 30.
  tb_GetClientRect(5003, &client);
  EXPECT_EQ(client.right, 40);
  EXPECT_EQ(client.bottom, 30);
}

TEST_F(BitmapTable, RefusedWindowAndFreeWindowSlotsAreReported) {
  // A rectangle without width or height makes the platform window fail, and no window id is given
  // out for it.
  Rect empty = {10, 10, 10, 10};
  EXPECT_EQ(tb_OpenWindow(&empty, ""), NoId);
  Rect out = {1, 2, 3, 4};
  tb_GetClientRect(FirstWindowId, &out);
  tb_GetClientRect(FirstWindowId + WindowSlotCount, &out);
  EXPECT_EQ(out.left, 1);
  // The handle query answers 0 for an id past the table without adding a text, unlike
  // tb_GetClientRect with the same id.
  EXPECT_EQ(tb_GetWindowHandle(FirstWindowId + WindowSlotCount), 0);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Failed to create Window! (tb_OpenWindow)",
                                                "Invalid window! (tb_GetClientRect)",
                                                "Invalid window! (tb_GetClientRect)"}));
}

// One start-up show state and what it should lead to. Visible and minimized are separate because a
// hidden window is neither.
struct ShowCase {
  const char* name;
  int showCommand;
  bool visible;
  bool minimized;
};

// Sets the globals that the main window picks up when it is opened, so they must be in place
// before the test body calls OpenMainWindow.
class OpenWindowShow : public ToolkitTest, public ::testing::WithParamInterface<ShowCase> {
 protected:
  void SetUp() override {
    ToolkitTest::SetUp();
    // Cleared so that the paint counts cover just the messages of this case.
    MessageLog().clear();
    ToolkitWindowProc = LoggingProc;
    ShowCommand = GetParam().showCommand;
  }
  // Both globals outlive the test and are put back, or later tests would open their windows with
  // this case's show state and logging procedure.
  void TearDown() override {
    ShowCommand = ShowNormal;
    ToolkitWindowProc = nullptr;
    ToolkitTest::TearDown();
  }
};

// The window takes the show state the program was started with; it is
// painted once when that shows it, and a minimised one keeps the size it was
// opened with, which the table's layout is chosen from.
TEST_P(OpenWindowShow, WindowTakesTheShowCommandAndIsPaintedOnlyWhenShown) {
  const ShowCase& c = GetParam();
  const WindowId main = OpenMainWindow();
  const PlatformWindow handle = tb_GetWindowHandle(main);
  ASSERT_NE(handle, 0);
  EXPECT_EQ(WindowIsMinimized(handle), c.minimized);
  // The point is the middle of the 640 x 480 window, so it finds the window exactly when that is
  // shown.
  EXPECT_EQ(WindowAtPoint(Point{320, 240}) == handle, c.visible);
  EXPECT_EQ(WindowFocus() == handle, c.visible);
  EXPECT_EQ(CountLogged(handle, MsgPaint), c.visible ? 1 : 0);
  Rect client;
  tb_GetClientRect(main, &client);
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(client.bottom, 480);
  // Drawing into a window that is not shown is no misuse.
  const BitmapId picture = Solid(PictureA, 10, 10, 0xff0000);
  const Rect r = {0, 0, 10, 10};
  tb_CopyBitmap(picture, main, &r, &r);
  EXPECT_TRUE(Errors().empty());
  // Restored, it is painted then.
  ShowWindowState(handle, ShowRestore);
  Message m;
  while (PeekMessageNow(&m)) DispatchWindowMessage(m);
  // The count is 1 in each case: a window shown from the start was painted before and must not be
  // painted again, while the other two get their first paint here.
  EXPECT_EQ(CountLogged(handle, MsgPaint), 1);
  EXPECT_EQ(WindowAtPoint(Point{320, 240}), handle);
}

INSTANTIATE_TEST_SUITE_P(BitmapTable, OpenWindowShow,
                         ::testing::Values(ShowCase{"Normal", ShowNormal, true, false},
                                           ShowCase{"Minimized", ShowMinimized, false, true},
                                           ShowCase{"Hidden", ShowHidden, false, false}),
                         [](const ::testing::TestParamInfo<ShowCase>& param) {
                           // The name becomes part of the test's name, so it may hold only
                           // letters, digits and underscores.
                           return std::string(param.param.name);
                         });

TEST(RectOperations, SetOffsetAndPointInRect) {
  Rect r;
  tb_SetRect(&r, 30, 40, 130, 90);
  tb_OffsetRect(&r, -20, 5);
  EXPECT_EQ(r.left, 10);
  EXPECT_EQ(r.top, 45);
  EXPECT_EQ(r.right, 110);
  EXPECT_EQ(r.bottom, 95);
  // Left and top edges belong to the rectangle, right and bottom do not: with 10, 45, 110, 95 the
  // last point inside is (109, 94).
  EXPECT_TRUE(tb_PointInRect(10, 45, &r));
  EXPECT_TRUE(tb_PointInRect(109, 94, &r));
  EXPECT_FALSE(tb_PointInRect(110, 50, &r));
  EXPECT_FALSE(tb_PointInRect(50, 95, &r));
  EXPECT_FALSE(tb_PointInRect(9, 50, &r));
}

// The program never asks for it, but a picture of the other depth is
// converted instead of copied byte for byte.
TEST_F(BitmapTable, PictureOfTheOtherDepthIsConverted) {
  // The pixels hold the indexes 0, 100 and 200. Through the grey ramp index 200 becomes 0xc8c8c8,
  // so a raw copy of the index bytes would not pass.
  const BitmapId wide =
      Load(PictureA, MakePicture8(3, 1, GreyRamp(), [](int x, int) { return 100 * x; }), 24);
  EXPECT_EQ(BitmapPixel(wide, 0, 0), 0x000000u);
  EXPECT_EQ(BitmapPixel(wide, 2, 0), 0xc8c8c8u);
  const BitmapId narrow =
      Load(PictureB, MakePicture24(2, 1, [](int x, int) { return x ? 0xffffffu : 0u; }), 8);
  EXPECT_EQ(BitmapPixel(narrow, 0, 0), 0x000000u);
  EXPECT_EQ(BitmapPixel(narrow, 1, 0), 0xffffffu);
  EXPECT_TRUE(Errors().empty());
}

// An 8-bit picture made a 24-bit bitmap takes each pixel's colour from its
// colour table, stored blue, green, red: red and blue must not trade places.
TEST_F(BitmapTable, EightBitPictureKeepsItsColoursInATwentyFourBitBitmap) {
  std::vector<uint32_t> table = GreyRamp();
  const uint32_t colours[] = {0xff0000, 0x0000ff, 0x00ff00, 0x123456, 0xfe8001};
  // Entry 0 stays black and the colours fill entries 1 to 5; pixel x stores index x + 1, so an
  // index that is off by one shows up as a wrong colour.
  for (int i = 0; i < 5; ++i) table[i + 1] = colours[i];
  const BitmapId id =
      Load(PictureA, MakePicture8(5, 2, table, [](int x, int) { return x + 1; }), 24);
  ASSERT_NE(id, NoId);
  EXPECT_EQ(tb_GetBitmapDC(id)->surface->bitCount, 24);
  for (int x = 0; x < 5; ++x) {
    EXPECT_EQ(BitmapPixel(id, x, 0), colours[x]) << x;
    EXPECT_EQ(BitmapPixel(id, x, 1), colours[x]) << x;
  }
  EXPECT_TRUE(Errors().empty());
}

// Each way of drawing into a bitmap, here into a bitmap of PictureA with a
// black 4 x 4 bitmap of PictureB as the source (and the mask).
struct BitmapWriter {
  const char* name;
  // Must blacken the top left 2 x 2 pixels of target and leave the rest; the shared checks below
  // rely on that. A plain function pointer, so the lambdas can't capture anything.
  void (*draw)(BitmapId target, BitmapId black);
};

const BitmapWriter BitmapWriters[] = {
    {"paint", [](BitmapId target, BitmapId) {
       const Rect r = {0, 0, 2, 2};
       tb_SetForeColor(target, 0, 0, 0);
       tb_PaintRect(target, &r);
     }},
    {"copy", [](BitmapId target, BitmapId black) {
       const Rect r = {0, 0, 2, 2};
       tb_CopyBitmap(black, target, &r, &r);
     }},
    {"copy bits", [](BitmapId target, BitmapId black) {
       const Rect r = {0, 0, 2, 2};
       tb_CopyBitmapBits(black, target, &r, &r);
     }},
    {"masked copy", [](BitmapId target, BitmapId black) {
       const Rect r = {0, 0, 2, 2};
       // The black bitmap is both sprite and mask. A black mask keeps the destination only where
       // the sprite is white; a black sprite pixel there still turns the destination black.
       tb_CopyMaskedBitmap(black, black, target, &r, &r, &r);
     }},
};

TEST_F(BitmapTable, DrawingIntoABitmapLeavesTheStoredPictureAndItsOtherBitmapsAlone) {
  for (const BitmapWriter& writer : BitmapWriters) {
    SCOPED_TRACE(writer.name);
    const PictureBytes stored = MakePicture24(4, 4, Pattern);
    RegisterTestPicture(PictureA, stored);
    Rect r;
    // Two bitmaps of one picture, so that a write reaching pixels they have in common would show
    // in the other bitmap or in the stored bytes.
    const BitmapId target = tb_CreateBitmap(&r, PictureA, 24);
    const BitmapId other = tb_CreateBitmap(&r, PictureA, 24);
    const BitmapId black = Solid(PictureB, 4, 4, 0);
    writer.draw(target, black);
    EXPECT_EQ(BitmapPixel(target, 0, 0), 0u);
    // Lies outside the 2 x 2 area drawn, so the target must still hold the picture's own pixel
    // after the write.
    EXPECT_EQ(BitmapPixel(target, 3, 3), Pattern(3, 3));
    for (int y = 0; y < 4; ++y) {
      for (int x = 0; x < 4; ++x) ASSERT_EQ(BitmapPixel(other, x, y), Pattern(x, y));
    }
    const ResourceData now = FindResourceData(ResourcePicture, PictureA);
    EXPECT_TRUE(PictureBytes(now.bytes, now.bytes + now.size) == stored);
    EXPECT_TRUE(Errors().empty());
    tb_Initialize();
  }
}
