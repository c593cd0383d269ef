/*
 * Exercises the table behind popup menus without opening one on the screen: building, owning,
 * searching and destroying. Appending a submenu hands it to its parent, so the tests register only
 * top menus with Menus and let the submenus go with them. Handles of destroyed menus stay in use
 * on purpose, to show that they reach nothing. Failures are told by return values: 0 for a refused
 * creation or append, -1 for a command that is not found.
 */
#include "platform/rooms/menu/popup_menu.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Destroys every menu the test made, whatever happened.
struct Menus {
  std::vector<PlatformMenu> made;
  PlatformMenu Make() {
    made.push_back(MenuCreate());
    return made.back();
  }
  // Also runs when a fatal check leaves the test early, so a failed test does not leave menus in
  // the table shared with the next ones.
  ~Menus() {
    for (PlatformMenu m : made) MenuDestroy(m);
  }
};

TEST(PopupMenu, CheckAndGreySearchSubmenusAndReportThePreviousState) {
  Menus m;
  const PlatformMenu root = m.Make();
  // Not made through m, because root takes it over once it is appended.
  const PlatformMenu sub = MenuCreate();
  ASSERT_EQ(MenuAppendItem(sub, MenuChecked, 40034, "Auto Hold"), 1);
  ASSERT_EQ(MenuAppendItem(sub, MenuSeparator, 0, nullptr), 1);
  ASSERT_EQ(MenuAppendSubmenu(root, sub, "Options"), 1);
  ASSERT_EQ(MenuAppendItem(root, MenuString, 40103, "Minimize"), 1);
  // The result is the state before the call. The item was appended checked, so the first call
  // gives 1, the second 0, and the third 0 although it sets the mark. The command lies in the
  // submenu, so the search goes down from root.
  EXPECT_EQ(MenuSetChecked(root, 40034, 0), 1);
  EXPECT_EQ(MenuSetChecked(root, 40034, 0), 0);
  EXPECT_EQ(MenuSetChecked(root, 40034, 1), 0);
  EXPECT_EQ(MenuSetGrayed(root, 40103, 1), 0);
  EXPECT_EQ(MenuSetGrayed(root, 40103, 0), 1);
  EXPECT_EQ(MenuSetGrayed(root, 40030, 1), -1) << "no such command";
  EXPECT_EQ(MenuSetChecked(root, 0, 1), -1) << "separators and submenus have no command";
}

TEST(PopupMenu, SubmenusCannotBeSharedOrMadeIntoACycle) {
  Menus m;
  const PlatformMenu a = m.Make();
  const PlatformMenu b = m.Make();
  const PlatformMenu c = MenuCreate();
  EXPECT_EQ(MenuAppendSubmenu(a, a, "self"), 0);
  ASSERT_EQ(MenuAppendSubmenu(a, c, "c"), 1);
  EXPECT_EQ(MenuAppendSubmenu(b, c, "c again"), 0) << "c is owned by a";
  const PlatformMenu d = MenuCreate();
  ASSERT_EQ(MenuAppendSubmenu(c, d, "d"), 1);
  // The chain is a, c, d, so the cycle shows only when the search goes up more than one owner.
  EXPECT_EQ(MenuAppendSubmenu(d, a, "a"), 0) << "a owns d";
  EXPECT_EQ(MenuAppendSubmenu(a, 12345, "none"), 0);
  EXPECT_EQ(MenuAppendItem(0, MenuString, 1, "x"), 0);
}

TEST(PopupMenu, DestroyTakesTheSubmenusAndOldHandlesNameNothing) {
  const PlatformMenu root = MenuCreate();
  const PlatformMenu sub = MenuCreate();
  MenuAppendItem(sub, MenuString, 7, "Seven");
  MenuAppendSubmenu(root, sub, "Sub");
  MenuDestroy(root);
  EXPECT_EQ(MenuSetChecked(sub, 7, 1), -1);
  EXPECT_EQ(MenuAppendItem(sub, MenuString, 8, "Eight"), 0);
  // The slots are free again, and a new menu there is not the old one.
  const PlatformMenu again = MenuCreate();
  ASSERT_NE(again, 0);
  // A handle must differ from earlier ones even where the slot is the same, or the stale root
  // below would destroy the new menu.
  EXPECT_NE(again, root);
  EXPECT_NE(again, sub);
  MenuDestroy(root);  // gone already: nothing
  EXPECT_EQ(MenuAppendItem(again, MenuString, 1, "x"), 1);
  MenuDestroy(again);
}

TEST(PopupMenu, ASubmenuDestroyedAloneLeavesItsOwner) {
  Menus m;
  const PlatformMenu root = m.Make();
  const PlatformMenu sub = MenuCreate();
  MenuAppendItem(sub, MenuString, 7, "Seven");
  MenuAppendSubmenu(root, sub, "Sub");
  // Appended after the submenu, so the removal happens in front of an item that must stay
  // findable.
  MenuAppendItem(root, MenuString, 9, "Nine");
  MenuDestroy(sub);
  EXPECT_EQ(MenuSetChecked(root, 7, 1), -1);
  EXPECT_EQ(MenuSetChecked(root, 9, 1), 0);
}

TEST(PopupMenu, TablesHaveLimitsAndSayWhenFull) {
  Menus m;
  const PlatformMenu menu = m.Make();
  int appended = 0;
  // The cap of 1000 only ends the loop should the table never report that it is full.
  while (MenuAppendItem(menu, MenuString, 100 + appended, "Item") == 1 && appended < 1000) {
    ++appended;
  }
  EXPECT_GT(appended, 8);
  EXPECT_LT(appended, 1000);
  int created = 0;
  for (PlatformMenu made = MenuCreate(); made != 0 && created < 1000; made = MenuCreate()) {
    // Handed to m, so the filled table is emptied again for the tests that follow.
    m.made.push_back(made);
    ++created;
  }
  EXPECT_LT(created, 1000) << "the table fills and then gives 0";
}

TEST(PopupMenu, LongTextIsCutNotOverrun) {
  Menus m;
  const PlatformMenu menu = m.Make();
  // 499 letters and a terminator, far longer than an item keeps. The item must still be appended
  // and be found by its id.
  std::vector<char> text(500, 'x');
  text.back() = '\0';
  EXPECT_EQ(MenuAppendItem(menu, MenuString, 5, text.data()), 1);
  EXPECT_EQ(MenuSetChecked(menu, 5, 1), 0);
}

}  // namespace
