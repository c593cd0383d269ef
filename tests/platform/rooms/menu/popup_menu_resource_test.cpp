/*
 * Checks the reader that turns menu resources into menus, on the program's own resources and on
 * bytes built by hand. Item, U16 and Bytes assemble a resource field by field, MenuLoadBytes reads
 * it, and ExpectItems compares the resulting table entry with a list. Input that breaks the format
 * must give the handle 0 and use up no menu slot. Menus that do load are destroyed by the test
 * that loaded them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/rooms/menu/popup_menu.h"
#include "platform/rooms/menu/popup_menu_table.h"
#include "resources/resource_table.h"

namespace {

struct ItemCase {
  int flags;
  int commandId;
  const char* text;
};

// The fatal checks leave only this helper, and the calling test goes on to destroy its menu. The
// counts are compared before the loop, which indexes both lists by data->count. Items that open a
// submenu do not pass, because submenu must be 0.
void ExpectItems(PlatformMenu menu, const std::vector<ItemCase>& expected) {
  const MenuData* data = MenuFind(menu);
  ASSERT_NE(data, nullptr);
  ASSERT_EQ(data->count, static_cast<int>(expected.size()));
  for (int i = 0; i < data->count; ++i) {
    EXPECT_EQ(data->items[i].flags, expected[i].flags) << i;
    EXPECT_EQ(data->items[i].commandId, expected[i].commandId) << i;
    EXPECT_STREQ(data->items[i].text, expected[i].text) << i;
    EXPECT_EQ(data->items[i].submenu, 0) << i;
  }
}

// The text keeps the & that marks the access letter, and a separator has id 0 and an empty text,
// not a null one.
TEST(MenuResource, FileMenuHasItsItemsInOrder) {
  const PlatformMenu menu = MenuLoadResource(173);
  ExpectItems(menu, {{MenuString, 40028, "&New"},
                     {MenuString, 40029, "&Open"},
                     {MenuSeparator, 0, ""},
                     {MenuString, 40030, "&Save"},
                     {MenuString, 40031, "Save &As..."},
                     {MenuSeparator, 0, ""},
                     {MenuString, 40001, "&Quit"}});
  MenuDestroy(menu);
}

TEST(MenuResource, OptionsMenuHasItsItemsAndCheckMarks) {
  const PlatformMenu menu = MenuLoadResource(174);
  ExpectItems(menu, {{MenuString, 40032, "&Show Hint Card..."},
                     {MenuString, 40033, "Show &Game Stats..."},
                     {MenuSeparator, 0, ""},
                     {MenuChecked, 40034, "Auto Hold"},
                     {MenuChecked, 40035, "Sound"}});
  MenuDestroy(menu);
}

TEST(MenuResource, AnUnknownIdGivesNoMenu) { EXPECT_EQ(MenuLoadResource(175), 0); }

std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Low byte first: 40 becomes 28 00 in hex. Only values up to 0xffff survive, as the rest is cut
// off.
std::string U16(unsigned v) {
  return std::string{static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
}

// The text follows its length with no terminator, so "&One" makes an item of 2 + 2 + 2 + 4 = 10
// bytes.
std::string Item(unsigned flags, unsigned id, const std::string& text) {
  return U16(flags) + U16(id) + U16(static_cast<unsigned>(text.size())) + text;
}

// The bytes are a std::string and not a C string, since they contain zero bytes.
struct DamageCase {
  const char* name;
  std::string bytes;
};

TEST(MenuResource, DamagedBytesGiveNoMenuAndLeakNoSlot) {
  // 22 bytes: a header of 6, an item of 10 and a separator of 6.
  const std::string good = "MENU" + U16(2) + Item(0, 1, "&One") + Item(1, 0, "");
  // Each case breaks one rule. Taking good.substr(6) drops the magic and the count, so a count of
  // 3 stands before two items. The text with a NUL is given its length, or it would end at the
  // NUL.
  const DamageCase cases[] = {
      {"bad magic", "MENX" + good.substr(4)},
      {"count beyond the items", "MENU" + U16(3) + good.substr(6)},
      {"count above the limit", "MENU" + U16(40)},
      {"unknown flag", "MENU" + U16(1) + Item(8, 1, "x")},
      {"text too long", "MENU" + U16(1) + Item(0, 1, std::string(64, 'x'))},
      {"separator with text", "MENU" + U16(1) + Item(1, 0, "x")},
      {"separator with an id", "MENU" + U16(1) + Item(1, 5, "")},
      {"NUL in the text", "MENU" + U16(1) + Item(0, 1, std::string("a\0b", 3))},
      {"bytes after the last item", good + "x"},
      {"text length past the end", "MENU" + U16(1) + U16(0) + U16(1) + U16(9) + "ab"},
  };
  // Every cut of a good resource is damaged too.
  std::vector<DamageCase> all(std::begin(cases), std::end(cases));
  // Lengths 0 to 21, so the cut falls once at each place inside the header and the items.
  for (size_t n = 0; n < good.size(); ++n) all.push_back({"cut short", good.substr(0, n)});
  for (const DamageCase& c : all) {
    const std::vector<unsigned char> b = Bytes(c.bytes);
    EXPECT_EQ(MenuLoadBytes(b.data(), static_cast<uint32_t>(b.size())), 0) << c.name;
  }
  // Loaded after the 32 rejected inputs, so slots lost by them would add up before this point.
  const std::vector<unsigned char> b = Bytes(good);
  const PlatformMenu menu = MenuLoadBytes(b.data(), static_cast<uint32_t>(b.size()));
  ExpectItems(menu, {{MenuString, 1, "&One"}, {MenuSeparator, 0, ""}});
  MenuDestroy(menu);
  EXPECT_EQ(MenuLoadBytes(nullptr, 10), 0);
}

TEST(MenuResource, RandomBytesNeverCrashTheReader) {
  // A fixed-seed generator: the same bytes on every run.
  uint32_t state = 12345;
  // Each run starts from this valid resource and changes at most three bytes, so many inputs get
  // past the first checks. Purely random bytes would nearly always fail at the magic.
  const std::vector<unsigned char> good =
      Bytes("MENU" + U16(3) + Item(0, 1, "&One") + Item(1, 0, "") + Item(4, 2, "Two"));
  for (int run = 0; run < 2000; ++run) {
    std::vector<unsigned char> b = good;
    for (int flips = 0; flips < 3; ++flips) {
      // Unsigned arithmetic wraps by definition. The position and the new value come from the
      // higher bits, because the low bits of such a generator repeat after short periods.
      state = state * 1103515245u + 12345u;
      b[(state >> 8) % b.size()] = static_cast<unsigned char>(state >> 24);
    }
    const PlatformMenu menu = MenuLoadBytes(b.data(), static_cast<uint32_t>(b.size()));
    // Either outcome is allowed, as a changed letter can leave the resource valid. A menu that
    // loads must still keep to the limits on items and text.
    if (menu != 0) {
      const MenuData* data = MenuFind(menu);
      ASSERT_NE(data, nullptr);
      EXPECT_LE(data->count, MaxMenuItems);
      for (int i = 0; i < data->count; ++i) EXPECT_LT(std::strlen(data->items[i].text), 64u);
    }
    // Also called with 0 after a rejected input. Without it the accepted menus would pile up over
    // 2000 runs.
    MenuDestroy(menu);
  }
}

}  // namespace
