/*
 * Runs the popup menu on a headless desktop and checks where it opens, what chooses or closes it,
 * and how it looks. MenuTrack does not return until the menu has closed, so input that depends on
 * item positions is queued from inside it: the observer records each event and calls onOpen when a
 * level opens, and onOpen measures the items and queues the next step. A chosen command is both
 * the result of MenuTrack and a message to the owner, which Commands collects. What the callbacks
 * see is kept in globals and checked after the menu has closed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backends/headless/headless.h"
#include "platform/input.h"
#include "platform/rooms/menu/popup_menu.h"
#include "platform/window.h"
#include "tests/platform/message_log.h"

namespace {

constexpr uint32_t Navy = 0x000080;
constexpr uint32_t White = 0xffffff;
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Grey = 0x808080;

// Positions in the menu that SetUp builds, separators included. They must follow the order of its
// append calls.
enum RootItem { File, Options, Sep1, Help, About, Sep2, Minimize };
// Positions in resource 173, the first submenu; Save is the item that SetUp greys.
enum FileItem { New, Open, FileSep1, Save, SaveAs, FileSep2, Quit };
// Positions in resource 174, the second submenu.
enum OptionsItem { HintCard, GameStats, OptionsSep, AutoHold, Sound };

// What a and b hold depends on the kind: the requested point when the menu opens, the command id
// in a when an item is chosen.
struct MenuEvent {
  int kind;
  int level;
  int a;
  int b;
};
std::vector<MenuEvent> events;
// Run by the observer when a level opens: queues the input for it.
void (*onOpen)(int level) = nullptr;

// The event is stored before onOpen runs, so the list is already up to date inside the callback.
void Observe(int kind, int level, int a, int b) {
  events.push_back(MenuEvent{kind, level, a, b});
  if (kind == MenuEventOpen && onOpen != nullptr) onOpen(level);
}

// Works only while the level is open. Otherwise the check fails and the point is 0, 0.
Point Centre(int level, int item) {
  Rect r{};
  EXPECT_EQ(MenuTrackedItemRect(level, item, &r), 1) << level << " " << item;
  return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void QueueMoveTo(int level, int item) {
  const Point p = Centre(level, item);
  HeadlessQueueMove(HeadlessNext, p.x, p.y);
}

void QueueClickOn(int level, int item) {
  const Point p = Centre(level, item);
  HeadlessQueueClick(HeadlessNext, p.x, p.y);
}

// The game's popup menu, as the shell builds it, on an 800 x 600 desktop
// under a window that logs its messages.
class MenuTrackTest : public ::testing::Test {
 protected:
  // The two loaded menus pass to the new one, so TearDown destroys just that. Save is greyed
  // through the top menu, which searches its submenus. The event list and onOpen are reset here
  // because they are globals and keep what the last test left.
  void SetUp() override {
    ASSERT_TRUE(HeadlessStart(800, 600, 24));
    main = OpenLoggedWindow(Rect{0, 0, 800, 600});
    DispatchPending();
    MessageLog().clear();
    menu = MenuCreate();
    ASSERT_EQ(MenuAppendSubmenu(menu, MenuLoadResource(173), "File"), 1);
    ASSERT_EQ(MenuAppendSubmenu(menu, MenuLoadResource(174), "Options"), 1);
    MenuAppendItem(menu, MenuSeparator, 0, nullptr);
    MenuAppendItem(menu, MenuString, 40104, "Help...");
    MenuAppendItem(menu, MenuString, 40102, "About...");
    MenuAppendItem(menu, MenuSeparator, 0, nullptr);
    MenuAppendItem(menu, MenuString, 40103, "Minimize");
    MenuSetGrayed(menu, 40030, 1);
    events.clear();
    onOpen = nullptr;
    MenuSetObserver(Observe);
  }
  void TearDown() override {
    MenuSetObserver(nullptr);
    MenuDestroy(menu);
    HeadlessStop();
  }
  // The command ids that reached the main window.
  std::vector<intptr_t> Commands() {
    // The command reaches the owner as a queued message, so the queue is emptied before the log is
    // read.
    DispatchPending();
    std::vector<intptr_t> ids;
    for (const LoggedMessage& m : MessageLog()) {
      if (m.window == main && m.id == MsgCommand) ids.push_back(m.wParam);
    }
    return ids;
  }
  PlatformWindow main = 0;
  PlatformMenu menu = 0;
};

TEST_F(MenuTrackTest, OpensCentredOnThePointWithItsTopThere) {
  onOpen = [](int level) {
    Rect r{};
    // A fatal check leaves only the lambda, and then no Escape is queued. The test still ends,
    // because the menu closes when the input runs out.
    ASSERT_EQ(level, 0);
    ASSERT_EQ(MenuTrackedItemRect(0, File, &r), 1);
    EXPECT_LE(std::abs(r.left + r.right - 2 * 300), 1);
    EXPECT_EQ(r.top, 200 + 3) << "the first item sits inside the frame";
    const PlatformWindow w = WindowFindByClass("#menu");
    ASSERT_NE(w, 0);
    Rect outer{};
    WindowGetRect(w, &outer);
    EXPECT_EQ(outer.top, 200);
    EXPECT_EQ(r.left, outer.left + 3);
    EXPECT_EQ(r.right, outer.right - 3);
    // The width is halved in whole pixels, so an odd one leaves the sum of the edges one off from
    // 600.
    EXPECT_LE(std::abs(outer.left + outer.right - 600), 1);
    EXPECT_EQ(PointerCapture(), w);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  EXPECT_EQ(MenuTrack(menu, 300, 200, main), 0);
  ASSERT_GE(events.size(), 2u);
  EXPECT_EQ(events[0].kind, MenuEventOpen);
  // The first event reports the point asked for, not the corner of the window that was placed
  // around it.
  EXPECT_EQ(events[0].a, 300);
  EXPECT_EQ(events[0].b, 200);
  EXPECT_EQ(events.back().kind, MenuEventDismiss);
  EXPECT_EQ(WindowFindByClass("#menu"), 0);
  EXPECT_EQ(PointerCapture(), 0);
  EXPECT_EQ(MenuTracked(), 0);
  EXPECT_TRUE(Commands().empty());
}

struct EdgeCase {
  int x;
  int y;
};

class MenuEdges : public MenuTrackTest, public ::testing::WithParamInterface<EdgeCase> {};

Rect seenRect;
// This is the first submenu item, not the window around it. Items lie 3 pixels inside the frame,
// which is the slack allowed when comparing it with the menu's edges.
Rect seenSubRect;

TEST_P(MenuEdges, StaysOnTheScreenWithItsSubmenu) {
  onOpen = [](int level) {
    const PlatformWindow w = WindowFindByClass("#menu");
    if (level == 0) {
      WindowGetRect(w, &seenRect);
      QueueMoveTo(0, Options);
      return;
    }
    MenuTrackedItemRect(1, HintCard, &seenSubRect);
    // One Escape for each open level.
    HeadlessQueueKey(HeadlessNext, KeyEscape);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  const EdgeCase c = GetParam();
  MenuTrack(menu, c.x, c.y, main);
  EXPECT_GE(seenRect.left, 0);
  EXPECT_GE(seenRect.top, 0);
  EXPECT_LE(seenRect.right, 800);
  EXPECT_LE(seenRect.bottom, 600);
  EXPECT_GE(seenSubRect.left, 0);
  EXPECT_LE(seenSubRect.right, 800);
  EXPECT_LE(seenSubRect.bottom, 600);
  // The submenu does not cover the root menu.
  EXPECT_TRUE(seenSubRect.left >= seenRect.right - 3 || seenSubRect.right <= seenRect.left + 3);
  // The expected side follows from the height seen. A menu 150 pixels high opened at 560 would
  // reach 710, so its bottom has to be at 560 instead.
  if (c.y + (seenRect.bottom - seenRect.top) > 600) {
    EXPECT_EQ(seenRect.bottom, c.y) << "opens upwards from the point";
  } else {
    EXPECT_EQ(seenRect.top, c.y);
  }
}

// The four corners, a point near the right edge where a submenu may lack room, and one near the
// bottom. The last pixel of the desktop is 799, 599.
INSTANTIATE_TEST_SUITE_P(Points, MenuEdges,
                         ::testing::Values(EdgeCase{400, 300}, EdgeCase{0, 0}, EdgeCase{799, 0},
                                           EdgeCase{799, 599}, EdgeCase{0, 599}, EdgeCase{700, 300},
                                           EdgeCase{400, 560}));

TEST_F(MenuTrackTest, HoverOpensASubmenuAndAClickChoosesAfterTheMenuCloses) {
  onOpen = [](int level) {
    if (level == 0) QueueMoveTo(0, File);
    if (level == 1) QueueClickOn(1, Open);
  };
  EXPECT_EQ(MenuTrack(menu, 400, 300, main), 40029);
  ASSERT_GE(events.size(), 3u);
  // Event 0 is the menu itself, so event 1 must be the submenu that hovering opened.
  EXPECT_EQ(events[1].kind, MenuEventOpen);
  EXPECT_EQ(events[1].level, 1);
  EXPECT_EQ(events.back().kind, MenuEventChoose);
  EXPECT_EQ(events.back().a, 40029);
  EXPECT_EQ(Commands(), std::vector<intptr_t>{40029});
  EXPECT_EQ(CountLogged(main, MsgLeftButtonDown), 0) << "the click was the menu's";
  EXPECT_EQ(CountLogged(main, MsgKillFocus), 0) << "the owner keeps the focus";
  EXPECT_EQ(WindowFocus(), main);
}

TEST_F(MenuTrackTest, AClickOnASubmenuItemOpensItToo) {
  onOpen = [](int level) {
    if (level == 0) QueueClickOn(0, Options);
    if (level == 1) QueueClickOn(1, GameStats);
  };
  EXPECT_EQ(MenuTrack(menu, 400, 300, main), 40033);
}

TEST_F(MenuTrackTest, TheRightButtonAndGreyedItemsChooseNothing) {
  onOpen = [](int level) {
    if (level == 0) {
      // The release of the right click that opened the menu, then a right
      // click on an item.
      HeadlessQueue(HeadlessEvent{HeadlessRightRelease, HeadlessNext, 400, 300, 0});
      const Point p = Centre(0, About);
      HeadlessQueue(HeadlessEvent{HeadlessRightClick, HeadlessNext, p.x, p.y, 0});
      // Works only if the menu is still open after the right click, and it opens the File submenu
      // for the second half of the test.
      QueueClickOn(0, File);
    }
    if (level == 1) {
      // Neither the greyed item nor the separator may choose anything. The two Escapes then close
      // what is open.
      QueueClickOn(1, Save);
      QueueClickOn(1, FileSep1);
      HeadlessQueueKey(HeadlessNext, KeyEscape);
      HeadlessQueueKey(HeadlessNext, KeyEscape);
    }
  };
  EXPECT_EQ(MenuTrack(menu, 400, 300, main), 0);
  EXPECT_TRUE(Commands().empty());
}

TEST_F(MenuTrackTest, AClickOutsideClosesTheMenuAndReachesNothing) {
  // 20, 20 is far from a menu centred on 400. The menu consumes the click, so the window under it
  // must not see a button message.
  onOpen = [](int) { HeadlessQueueClick(HeadlessNext, 20, 20); };
  EXPECT_EQ(MenuTrack(menu, 400, 300, main), 0);
  DispatchPending();
  EXPECT_EQ(CountLogged(main, MsgLeftButtonDown), 0);
  EXPECT_EQ(WindowFindByClass("#menu"), 0);
}

// The item under the release decides, not the one under the press.
TEST_F(MenuTrackTest, PressingOnOneItemAndReleasingOnAnotherChoosesTheSecond) {
  onOpen = [](int level) {
    if (level != 0) return;
    const Point a = Centre(0, Help);
    const Point b = Centre(0, Minimize);
    HeadlessQueue(HeadlessEvent{HeadlessPress, HeadlessNext, a.x, a.y, 0});
    HeadlessQueueMove(HeadlessNext, b.x, b.y);
    HeadlessQueue(HeadlessEvent{HeadlessRelease, HeadlessNext, b.x, b.y, 0});
  };
  EXPECT_EQ(MenuTrack(menu, 400, 300, main), 40103);
}

// A chosen value of 0 means that the menu closes without a command.
struct KeyCase {
  const char* name;
  std::vector<int> keys;
  int chosen;
};

class MenuKeys : public MenuTrackTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(MenuKeys, KeysChoose) {
  // Keys do not depend on where items lie, so they can be queued before the menu opens.
  for (int key : GetParam().keys) HeadlessQueueKey(HeadlessNext, key);
  EXPECT_EQ(MenuTrack(menu, 400, 300, main), GetParam().chosen);
  const std::vector<intptr_t> expected =
      GetParam().chosen ? std::vector<intptr_t>{GetParam().chosen} : std::vector<intptr_t>{};
  EXPECT_EQ(Commands(), expected);
  EXPECT_EQ(CountLogged(main, MsgKeyDown), 0) << "keys were the menu's";
}

// Nothing is highlighted at first, so Down goes to File and Up wraps to Minimize. Three Downs pass
// File and Options, skip the separator and reach Help. Opening a submenu by key highlights its
// first item, so Enter there gives 40028. In the greyed case S must move the highlight off New, or
// the Enter after it would choose 40028. In the letters case Z does nothing, Home and Enter open
// File, and A picks Save As.
INSTANTIATE_TEST_SUITE_P(
    Table, MenuKeys,
    ::testing::Values(
        KeyCase{"EnterOpensTheSubmenuOnItsFirstItem", {KeyDown, KeyEnter, KeyEnter}, 40028},
        KeyCase{"RightOpensTheSubmenu", {KeyDown, KeyRight, KeyDown, KeyEnter}, 40029},
        KeyCase{"EndGoesToTheLastItem", {KeyDown, KeyDown, KeyRight, KeyEnd, KeyEnter}, 40035},
        KeyCase{"AccessLetterChooses", {KeyDown, KeyRight, 'Q'}, 40001},
        KeyCase{"AccessLetterInOptions", {KeyDown, KeyDown, KeyRight, 'G'}, 40033},
        KeyCase{"UpWrapsToTheLastItem", {KeyUp, KeyEnter}, 40103},
        KeyCase{"SeparatorsAreSkipped", {KeyDown, KeyDown, KeyDown, KeyEnter}, 40104},
        KeyCase{"LeftClosesTheSubmenu",
                {KeyDown, KeyRight, KeyLeft, KeyDown, KeyRight, KeyEnter},
                40032},
        KeyCase{"EscapeClosesOneLevelAtATime",
                {KeyDown, KeyRight, KeyEscape, KeyDown, KeyEnter, KeyEnter},
                40032},
        KeyCase{"GreyedSaveCannotBeChosen",
                {KeyDown, KeyRight, 'S', KeyEnter, KeyEscape, KeyEscape},
                0},
        KeyCase{"LettersWithoutAnItemDoNothing", {'Z', KeyHome, KeyEnter, 'A'}, 40031},
        KeyCase{"InputRunningOutDismisses", {KeyDown}, 0}),
    [](const ::testing::TestParamInfo<KeyCase>& param) { return std::string(param.param.name); });

TEST_F(MenuTrackTest, QuitWhileOpenClosesTheMenuAndIsPostedAgain) {
  // The menu's own message loop takes the quit message, so it has to post it again for the
  // caller's loop, with the exit code 3 unchanged.
  onOpen = [](int) { PostQuit(3); };
  EXPECT_EQ(MenuTrack(menu, 400, 300, main), 0);
  Message m;
  EXPECT_EQ(GetMessageWait(&m), 0);
  EXPECT_EQ(m.wParam, 3);
}

TEST_F(MenuTrackTest, AnotherProgramTakingTheFocusClosesTheMenu) {
  onOpen = [](int) {
    HeadlessQueue(HeadlessEvent{HeadlessFocusOut, HeadlessNext, 0, 0, 0});
    HeadlessQueueKey(HeadlessNext, KeyEnter);
  };
  EXPECT_EQ(MenuTrack(menu, 400, 300, main), 0);
  EXPECT_EQ(WindowFindByClass("#menu"), 0);
}

TEST_F(MenuTrackTest, ANestedTrackIsRefused) {
  onOpen = [](int) {
    // Called while the outer menu is being tracked. The refusal must leave that one running, so it
    // still takes the Escape.
    EXPECT_EQ(MenuTrack(MenuTracked(), 10, 10, 0), 0);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  EXPECT_EQ(MenuTrack(menu, 400, 300, main), 0);
  EXPECT_EQ(MenuTrack(0, 400, 300, main), 0);
}

// Pixels of the screen inside r.
struct Ink {
  int navy = 0;
  int white = 0;
  int black = 0;
  int grey = 0;
};

// Right and bottom are exclusive. Each comparison adds 0 or 1, and pixels of other colours are not
// counted.
Ink InkIn(const Rect& r) {
  Ink ink;
  for (int y = r.top; y < r.bottom; ++y) {
    for (int x = r.left; x < r.right; ++x) {
      const uint32_t p = HeadlessPixel(x, y);
      ink.navy += p == Navy;
      ink.white += p == White;
      ink.black += p == Black;
      ink.grey += p == Grey;
    }
  }
  return ink;
}

// Globals, because onOpen is a plain function pointer and its lambdas cannot capture.
Ink saveInk, newInk, autoHoldInk, soundInk, fileInk, optionsInk;
Rect newRect;

TEST_F(MenuTrackTest, LooksLikeADesktopMenu) {
  // Sound is loaded checked, so its mark is taken off to give an unchecked item to compare Auto
  // Hold with.
  MenuSetChecked(menu, 40035, 0);
  onOpen = [](int level) {
    if (level == 0) {
      Rect r{};
      MenuTrackedItemRect(0, File, &r);
      fileInk = InkIn(r);
      QueueMoveTo(0, File);
      return;
    }
    Rect r{};
    // Level 1 opens twice, first for File and then for Options. Both submenus have an item at
    // position 3, so only the highlight in the top menu tells which one is open.
    if (MenuTrackedItemRect(1, Save, &r) && MenuTrackedHighlight(0) == File) {
      saveInk = InkIn(r);
      MenuTrackedItemRect(1, New, &newRect);
      newInk = InkIn(newRect);
      QueueMoveTo(0, Options);
      return;
    }
    MenuTrackedItemRect(0, Options, &r);
    optionsInk = InkIn(r);
    MenuTrackedItemRect(1, AutoHold, &r);
    autoHoldInk = InkIn(r);
    MenuTrackedItemRect(1, Sound, &r);
    soundInk = InkIn(r);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  MenuTrack(menu, 400, 300, main);
  EXPECT_EQ(fileInk.navy, 0) << "nothing is highlighted at first";
  EXPECT_GT(fileInk.black, 10) << "black text, with the submenu arrow";
  EXPECT_GT(optionsInk.navy, 100) << "the item with its submenu open stays highlighted";
  EXPECT_GT(optionsInk.white, 10) << "in white text";
  EXPECT_EQ(saveInk.black, 0) << "greyed text is etched, not black";
  EXPECT_GT(saveInk.grey, 10);
  EXPECT_GT(saveInk.white, 10);
  EXPECT_GT(newInk.black, 10);
  // Auto Hold is checked and Sound is not: the check mark's 20 pixels are
  // the difference between two labels of nearly the same ink.
  EXPECT_GT(autoHoldInk.black, soundInk.black);
}

TEST_F(MenuTrackTest, TheAccessLetterIsUnderlined) {
  onOpen = [](int level) {
    if (level == 0) {
      // Opened by hovering, which leaves New without a highlight and its text black. The keyboard
      // would highlight it and turn the text white.
      QueueMoveTo(0, File);
      return;
    }
    Rect r{};
    MenuTrackedItemRect(1, New, &r);
    newRect = r;
    HeadlessQueueKey(HeadlessNext, KeyEscape);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
    // A row below the text with a short black run: the underline under N.
    int longest = 0;
    for (int y = r.top; y < r.bottom; ++y) {
      int run = 0;
      for (int x = r.left; x < r.right; ++x) {
        // The count restarts at each pixel that is not black and at each row, so longest is the
        // widest unbroken horizontal stroke.
        run = HeadlessPixel(x, y) == Black ? run + 1 : 0;
        if (run > longest) longest = run;
      }
    }
    EXPECT_GE(longest, 6) << "an underline as wide as the letter";
  };
  MenuTrack(menu, 400, 300, main);
  EXPECT_GT(newRect.bottom, newRect.top);
}

TEST_F(MenuTrackTest, TheScreenBeneathComesBackWhenTheMenuCloses) {
  // Taken before the menu opens, at a point ten pixels below its top edge and so covered by it.
  const uint32_t before = HeadlessPixel(400, 310);
  onOpen = [](int) {
    EXPECT_EQ(HeadlessPixel(400, 301), 0xffffff) << "the frame's light edge";
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  MenuTrack(menu, 400, 300, main);
  EXPECT_EQ(HeadlessPixel(400, 310), before);
}

TEST_F(MenuTrackTest, OnAnEightBitDisplayTheMenuHasTheSameColours) {
  // Starts the desktop again at the new depth, so the main window is opened anew as well. The menu
  // built by SetUp is used as it is.
  ASSERT_TRUE(HeadlessStart(800, 600, 8));
  main = OpenLoggedWindow(Rect{0, 0, 800, 600});
  onOpen = [](int level) {
    if (level == 0) {
      // Keys open the submenu here, and File stays highlighted while it is open, which is where
      // the navy comes from.
      HeadlessQueueKey(HeadlessNext, KeyDown);
      HeadlessQueueKey(HeadlessNext, KeyRight);
      return;
    }
    Rect r{};
    MenuTrackedItemRect(0, File, &r);
    fileInk = InkIn(r);
    MenuTrackedItemRect(1, Save, &r);
    saveInk = InkIn(r);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  MenuTrack(menu, 400, 300, main);
  EXPECT_GT(fileInk.navy, 100);
  EXPECT_GT(fileInk.white, 10);
  EXPECT_GT(saveInk.grey, 10);
  EXPECT_EQ(saveInk.black, 0);
}

TEST_F(MenuTrackTest, TheWindowBeneathIsPaintedWhileTheMenuIsOpen) {
  onOpen = [](int level) {
    if (level != 0) return;
    // Invalidated from inside the tracking, so the paint has to be dispatched by the menu's own
    // loop.
    WindowInvalidate(WindowFindByClass("logged"));
    HeadlessQueueKey(HeadlessNext, KeyDown);
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  MenuTrack(menu, 400, 300, main);
  // Counted before anything else is dispatched, so the paint took place while the menu was open.
  // Exactly one also means that the menu caused no further paint of the window beneath.
  EXPECT_EQ(CountLogged(main, MsgPaint), 1);
}

// On a display change the menu stays open, each level placed again by its
// own rule on the new desktop: the menu itself where it was asked to open,
// pulled onto the smaller screen, its submenu beside the item that opened
// it; the keys then still choose in it.
Rect placedRoot{};
// Both rectangles start empty and are filled by the queued call, so the check that
// placedRoot.right is above 0 shows that the call ran.
Rect placedSub{};

TEST_F(MenuTrackTest, ADisplayChangePlacesEveryLevelAgain) {
  onOpen = [](int level) {
    if (level != 1) return;
    HeadlessQueue(HeadlessEvent{HeadlessDisplayChange, HeadlessNext, 640, 480, 24});
    // Queued behind the display change, so it measures the levels after they have been placed
    // again and before Enter closes them.
    HeadlessQueueCall(HeadlessNext, [] {
      MenuTrackedItemRect(0, File, &placedRoot);
      MenuTrackedItemRect(1, New, &placedSub);
    });
    HeadlessQueueKey(HeadlessNext, KeyEnter);  // New, highlighted as the submenu opened
  };
  HeadlessQueueKey(HeadlessNext, KeyDown);
  HeadlessQueueKey(HeadlessNext, KeyRight);
  // The point 700, 500 lies outside a 640 x 480 desktop, so the menu cannot stay where it was.
  EXPECT_EQ(MenuTrack(menu, 700, 500, main), 40028);
  EXPECT_GT(placedRoot.right, 0);
  EXPECT_LE(placedRoot.right, 640) << "the menu is on the smaller screen";
  EXPECT_LE(placedSub.right, 640);
  EXPECT_GE(placedSub.left, 0);
  EXPECT_EQ(placedSub.top, placedRoot.top) << "the submenu's first item level with File";
  EXPECT_TRUE(placedSub.right <= placedRoot.left || placedSub.left >= placedRoot.right)
      << "beside the menu, not over it";
}

}  // namespace
