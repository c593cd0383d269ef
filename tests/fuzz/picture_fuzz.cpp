// Arbitrary bytes as picture resource 500: made into bitmaps at both depths
// on a true-colour and on an 8-bit desktop, drawn into a window's bitmap and
// copied stretched, so the reader and every conversion see them.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/backends/headless/headless.h"
#include "tests/fuzz/fuzz_resource.h"
#include "toolkit/bitmap_table.h"
#include "toolkit/copy.h"
#include "toolkit/shared_palette.h"

constexpr int FuzzPictureId = 500;

static void DrawEverywhere() {
  Rect r{0, 0, 0, 0};
  const BitmapId p8 = tb_CreateBitmap(&r, FuzzPictureId, 8);
  const BitmapId p24 = tb_CreateBitmap(&r, FuzzPictureId, 24);
  Rect target{0, 0, 0, 0};
  const BitmapId canvas = tb_CreateBitmap(&target, FuzzPictureId, 24);
  Rect out{0, 0, 0, 0};
  if (canvas >= 0) tb_DrawPictureToBitmap(canvas, FuzzPictureId, 3, 2, &out);
  if (p8 >= 0 && p24 >= 0) {
    const Rect half{r.left, r.top, r.right / 2 + 1, r.bottom / 2 + 1};
    tb_CopyBitmapBits(p8, p24, &r, &half);
  }
  for (const BitmapId id : {p8, p24, canvas}) {
    if (id >= 0) tb_DisposeBitmap(id);
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetFuzzResource(ResourcePicture, FuzzPictureId, data, size);
  for (const int depth : {24, 8}) {
    HeadlessStart(96, 64, depth);
    tb_Initialize();
    DrawEverywhere();
    tb_DeleteSharedPalette();
    HeadlessStop();
  }
  return 0;
}
