// The byte layout of a menu resource, written by resources/menus/make_menus
// and read by the platform's MenuLoadResource. All numbers little-endian:
//
//   offset 0   4 bytes  "MENU"
//   offset 4   u16      item count, at most MenuResourceMaxItems
//   then per item:
//              u16      flags: MenuResource* bits below, no others
//              u16      command id (0 for a separator)
//              u16      text length n, at most MenuResourceMaxText; 0 for
//                       a separator
//              n bytes  the text, Windows-1252, no NUL; an ampersand marks
//                       the underlined access letter, "&&" is an ampersand
//
// Nothing follows the last item. Submenus are not part of a resource; the
// program appends them.
#pragma once

#include <cstdint>

constexpr char MenuResourceMagic[4] = {'M', 'E', 'N', 'U'};
constexpr int MenuResourceHeaderSize = 6;
constexpr int MenuResourceItemHeaderSize = 6;
constexpr int MenuResourceMaxItems = 32;
constexpr int MenuResourceMaxText = 63;

enum MenuResourceFlags : uint16_t {
  MenuResourceSeparator = 1,
  MenuResourceGrayed = 2,
  MenuResourceChecked = 4,
  MenuResourceKnownFlags = 7,
};
