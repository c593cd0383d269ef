// A headless desktop with the toolkit reset, pictures made in memory, and
// the texts of the error boxes shown during a case.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/draw_context.h"
#include "platform/backends/headless/headless.h"
#include "tests/toolkit/test_pictures.h"
#include "toolkit/bitmap_table.h"
#include "toolkit/shared_palette.h"

// Ids of the pictures the cases register; the program's own lie below 3000.
constexpr int PictureA = 3001;
constexpr int PictureB = 3002;
constexpr int MaskPicture = 3003;

class ToolkitTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(640, 480, 24); }

  void TearDown() override {
    tb_Initialize();
    tb_DeleteSharedPalette();
    ClearTestPictures();
    HeadlessStop();
  }

  // A fresh desktop and toolkit, as start-up leaves them.
  void Start(int width, int height, int depth) {
    HeadlessStop();
    ASSERT_EQ(HeadlessStart(width, height, depth), 1);
    tb_Initialize();
    boxesBefore = HeadlessBoxCount();
  }

  // The main window over the whole desktop.
  WindowId OpenMainWindow() {
    Rect desktop = {0, 0, 640, 480};
    const WindowId id = tb_OpenWindow(&desktop, "Tallowmere Poker v1.0");
    EXPECT_EQ(id, FirstWindowId);
    return id;
  }

  // Texts of the boxes shown since the case started, oldest first.
  std::vector<std::string> Errors() const {
    std::vector<std::string> texts;
    for (int i = boxesBefore; i < HeadlessBoxCount(); ++i) {
      const BoxRecord* box = HeadlessBoxAt(i);
      EXPECT_STREQ(box->caption, "Error...");
      texts.emplace_back(box->text);
    }
    return texts;
  }

  // Registers a picture and makes a bitmap of it.
  static BitmapId Load(int id, PictureBytes bytes, int depth) {
    RegisterTestPicture(id, std::move(bytes));
    Rect r;
    return tb_CreateBitmap(&r, id, depth);
  }

  // A 24-bit bitmap filled with one colour (0xRRGGBB).
  static BitmapId Solid(int id, int width, int height, uint32_t color) {
    return Load(id, MakePicture24(width, height, [=](int, int) { return color; }), 24);
  }

  int boxesBefore = 0;
};

// The colour of a bitmap pixel as 0xRRGGBB, an 8-bit pixel resolved
// through the palette selected into the bitmap's context (the system
// palette when none is).
inline uint32_t BitmapPixel(BitmapId id, int x, int y) {
  const DrawContext* dc = tb_GetBitmapDC(id);
  const unsigned char* p = SurfacePixelAddress(*dc->surface, x, y);
  if (dc->surface->bitCount == 8) {
    const PaletteEntry* colors = dc->palette ? dc->palette : SystemPaletteEntries();
    const PaletteEntry& e = colors[*p];
    return static_cast<uint32_t>(e.red) << 16 | e.green << 8 | e.blue;
  }
  return static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0];
}

// The stored value of an 8-bit bitmap pixel.
inline int BitmapIndex(BitmapId id, int x, int y) {
  return *SurfacePixelAddress(*tb_GetBitmapDC(id)->surface, x, y);
}

// A colour that differs at every pixel, for checking where pixels went.
inline uint32_t Pattern(int x, int y) {
  return static_cast<uint32_t>((x * 7 + 1) & 0xff) << 16 | ((y * 5 + 3) & 0xff) << 8 |
         ((x + y) & 0xff);
}
