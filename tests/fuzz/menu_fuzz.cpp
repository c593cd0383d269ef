// Arbitrary bytes as menu resource 173, loaded as the shell loads it, made
// a submenu and opened with the keys, so the reader and the drawing of
// whatever it accepts both see them.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/rooms/menu/popup_menu.h"
#include "tests/fuzz/fuzz_resource.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetFuzzResource(ResourceMenu, 173, data, size);
  const PlatformMenu file = MenuLoadResource(173);
  if (file == 0) return 0;
  HeadlessStart(320, 200, 24);
  const PlatformMenu menu = MenuCreate();
  MenuAppendSubmenu(menu, file, "File");
  for (int key : {KeyDown, KeyRight, KeyDown, KeyEnd, KeyEnter})
    HeadlessQueueKey(HeadlessNext, key);
  MenuTrack(menu, 160, 20, 0);
  MenuDestroy(menu);
  HeadlessStop();
  return 0;
}
