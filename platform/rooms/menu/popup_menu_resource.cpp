// MenuLoadResource: a menu made from the bytes of a menu resource, checked
// field by field so that damaged bytes give no menu rather than a wrong one.
#include <cstdint>
#include <cstring>

#include "platform/rooms/menu/popup_menu.h"
#include "platform/rooms/menu/popup_menu_table.h"
#include "resources/menu_format.h"
#include "resources/resource_table.h"

// The resource's flag bits are the menu's own.
static_assert(int{MenuResourceSeparator} == int{MenuSeparator} &&
              int{MenuResourceGrayed} == int{MenuGrayed} &&
              int{MenuResourceChecked} == int{MenuChecked});
static_assert(MenuResourceMaxItems <= MaxMenuItems && MenuResourceMaxText < MenuTextSize);

namespace {

unsigned U16At(const unsigned char* p) { return p[0] | p[1] << 8; }

// Appends the items of bytes to menu; 0 when bytes are not a whole, valid
// menu resource.
int AppendItems(PlatformMenu menu, const unsigned char* bytes, uint32_t size) {
  if (size < MenuResourceHeaderSize || std::memcmp(bytes, MenuResourceMagic, 4) != 0) return 0;
  const unsigned count = U16At(bytes + 4);
  if (count > MenuResourceMaxItems) return 0;
  uint32_t at = MenuResourceHeaderSize;
  for (unsigned i = 0; i < count; ++i) {
    if (size - at < MenuResourceItemHeaderSize) return 0;
    const unsigned flags = U16At(bytes + at);
    const unsigned commandId = U16At(bytes + at + 2);
    const unsigned length = U16At(bytes + at + 4);
    at += MenuResourceItemHeaderSize;
    if ((flags & ~MenuResourceKnownFlags) != 0 || length > MenuResourceMaxText ||
        size - at < length) {
      return 0;
    }
    const int separator = (flags & MenuResourceSeparator) != 0;
    if (separator && (length != 0 || commandId != 0)) return 0;
    char text[MenuResourceMaxText + 1];
    std::memcpy(text, bytes + at, length);
    text[length] = '\0';
    // A NUL inside the text would cut it short without a trace.
    if (std::strlen(text) != length) return 0;
    at += length;
    if (!MenuAppendItem(menu, static_cast<int>(flags), static_cast<int>(commandId), text)) return 0;
  }
  return at == size;
}

}  // namespace

PlatformMenu MenuLoadResource(int id) {
  const ResourceData data = FindResourceData(ResourceMenu, id);
  if (data.bytes == nullptr) return 0;
  return MenuLoadBytes(data.bytes, data.size);
}

PlatformMenu MenuLoadBytes(const unsigned char* bytes, uint32_t size) {
  if (bytes == nullptr) return 0;
  const PlatformMenu menu = MenuCreate();
  if (menu == 0) return 0;
  if (!AppendItems(menu, bytes, size)) {
    MenuDestroy(menu);
    return 0;
  }
  return menu;
}
