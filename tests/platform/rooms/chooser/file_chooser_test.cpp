/*
 * Runs the file chooser on a headless desktop against a real temporary folder and checks its
 * result, the path it hands back and the folders it lists. RunFileChooser does not return until
 * the chooser closes, so a test queues input beforehand or from the onListed hook, which Observe
 * calls after each listing. The hook is where item rectangles and colours can be read, because the
 * list is on show then. onListed and listedFolders are shared by the tests in this file, so the
 * fixture resets them around each one. A typical test sets the hook, calls Run and then compares
 * the result, chosen and listedFolders.
 */
#include "platform/rooms/chooser/file_chooser.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/font.h"
#include "platform/input.h"
#include "platform/raster.h"
#include "platform/screen.h"
#include "platform/surface.h"
#include "platform/window_frame.h"
#include "tests/platform/child_process.h"
#include "tests/platform/message_log.h"
#include "tests/platform/temp_folder.h"

namespace {

// What the observer does each time the chooser has listed a folder; the
// test sets it and reads what was seen.
std::function<void(const ChooserView&)> onListed;
std::vector<std::string> listedFolders;

// The folder is recorded before the hook runs, so a hook sees listedFolders.size() == 1 during the
// first listing. Many hooks use that size as a step counter. Listing the same folder again adds
// another entry.
void Observe(const ChooserView& view) {
  listedFolders.push_back(view.directory);
  if (onListed) onListed(view);
}

// Integer division rounds the centre to a whole pixel: a rectangle from 0 to 25 gives 12.
Point Centre(const Rect& r) { return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

void QueueClickOn(const Rect& r, uint32_t time = HeadlessNext) {
  const Point p = Centre(r);
  HeadlessQueueClick(time, p.x, p.y);
}

// The rectangle is looked up when the click is queued, not when it is delivered, so a list that
// changes in between gets the click at the old position. A failed ASSERT returns from this helper
// alone: the calling test goes on without the click.
void QueueClickOnItem(const char* name, uint32_t time = HeadlessNext) {
  const Rect r = ChooserItemRect(ChooserFindItem(name));
  ASSERT_FALSE(RectIsEmpty(r)) << name << " is not in sight";
  QueueClickOn(r, time);
}

// Sends one event per byte. The unsigned char keeps bytes from 0x80 up positive: "\xe9" is queued
// as 233, where a signed char would give -23.
void QueueText(const std::string& text) {
  for (unsigned char c : text) HeadlessQueue(HeadlessEvent{HeadlessText, HeadlessNext, c, 0, 0});
}

void QueueKeys(std::initializer_list<int> keys) {
  for (int key : keys) HeadlessQueueKey(HeadlessNext, key);
}

// The folder holds two files that match "*.dmr" in sight, and others that a listing must leave
// out: a hidden folder, a hidden game and a text file. Tests count rows from this content, so
// adding a file here shifts their expected positions.
class FileChooserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here makes GoogleTest skip the test body, but TearDown still runs.
    ASSERT_TRUE(HeadlessStart(800, 600, 24));
    main = OpenLoggedWindow(Rect{0, 0, 800, 600}, WindowPlain, "main");
    DispatchPending();
    folder.MakeFolder("a/b");
    folder.MakeFolder(".hidden");
    folder.Write("a/b/deep.dmr", {1});
    folder.Write("a/other.txt", {1});
    folder.Write("game.dmr", {1});
    folder.Write("Second.DMR", {1});
    folder.Write("notes.txt", {1});
    folder.Write(".secret.dmr", {1});
    // These are globals left over from the test before. They must be empty before the observer is
    // set, or the hooks' step counts would start too high.
    listedFolders.clear();
    onListed = nullptr;
    SetFileChooserObserver(Observe);
  }
  // Hooks capture locals of the test body by reference. Those are gone by now, so the observer is
  // taken off and the hook dropped before the desktop stops.
  void TearDown() override {
    SetFileChooserObserver(nullptr);
    HeadlessSetBoxObserver(nullptr);
    onListed = nullptr;
    HeadlessStop();
  }

  // The title follows the mode, and the test for a missing path expects to find it again as the
  // caption of the message box.
  ChooserRequest Request(int mode = ChooserOpen, const char* name = "*.dmr") const {
    return ChooserRequest{mode,
                          mode == ChooserOpen ? "Open" : "Save As",
                          "Dustmoor Poker (*.dmr)",
                          "*.dmr",
                          "dmr",
                          folder.path().c_str(),
                          name,
                          main};
  }

  // Runs the chooser on request; the result, with the path in chosen.
  int Run(const ChooserRequest& request, int size = 256) {
    // Filled with 'x' so that the chooser has to write the terminator itself. An empty chosen
    // after a cancel therefore shows that the buffer was cleared, not that it started out as
    // zeros.
    std::vector<char> out(size, 'x');
    const int result = RunFileChooser(request, out.data(), size);
    chosen = out.data();
    return result;
  }

  // Built before SetUp and destroyed after TearDown, so the files are there for as long as a
  // chooser can be open.
  TempFolder folder;
  PlatformWindow main = 0;
  std::string chosen;
};

// The expected rows also fix how case is treated: "game.dmr" comes before "Second.DMR", though 'S'
// sorts before 'g' by byte value, and "*.dmr" has to match ".DMR".
TEST_F(FileChooserTest, ListsDotDotThenFoldersThenMatchingFiles) {
  std::vector<std::string> names;
  onListed = [&](const ChooserView& view) {
    EXPECT_EQ(view.itemCount, 4);
    for (const char* name : {"..", "a", "game.dmr", "Second.DMR"}) {
      names.push_back(std::to_string(ChooserFindItem(name)));
    }
    for (const char* hidden : {"notes.txt", ".hidden", ".secret.dmr", "."}) {
      EXPECT_EQ(ChooserFindItem(hidden), -1) << hidden;
    }
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  EXPECT_EQ(Run(Request()), ChooserCancelled);
  EXPECT_EQ(names, (std::vector<std::string>{"0", "1", "2", "3"}));
}

// A folder of 2000 saved games lists every one, and End shows the last.
bool lastInSight = false;
// Runs from the input queue between End and Escape, so it sees the list after it has scrolled and
// before the chooser closes. The answer goes out through lastInSight.
void CheckLastInSight() {
  lastInSight = !RectIsEmpty(ChooserItemRect(ChooserFindItem("g1999.dmr")));
}

// Since 7 and 2000 share no factor, (i * 7) % 2000 yields each number from 0 to 1999 once, but out
// of order: 0, 7, 14 and so on to 1995, then 2. The files are thus not created in the order the
// list must show.
TEST_F(FileChooserTest, ALargeFolderListsEveryGameAndEndShowsTheLast) {
  folder.MakeFolder("many");
  char name[32];
  for (int i = 0; i < 2000; ++i) {
    std::snprintf(name, sizeof name, "many/g%04d.dmr", (i * 7) % 2000);
    folder.Write(name, {});
  }
  // The request holds a bare pointer into this string, so the string has to outlive the call to
  // Run.
  const std::string many = folder / "many";
  ChooserRequest request = Request();
  request.initialDirectory = many.c_str();
  int listed = 0;
  onListed = [&](const ChooserView& view) {
    listed = view.itemCount;
    // Tab first moves the focus from the name field to the list. Without it, End would move the
    // caret in the name.
    QueueKeys({KeyTab, KeyEnd});
    HeadlessQueueCall(HeadlessNext, CheckLastInSight);
    QueueKeys({KeyEscape});
  };
  lastInSight = false;
  EXPECT_EQ(Run(request), ChooserCancelled);
  EXPECT_EQ(listed, 2001) << "\"..\" and every game";
  EXPECT_TRUE(lastInSight);
}

// Each listing queues the input for the next step, since the items of a folder have no rectangles
// until that folder is shown. The three branches follow the path from the start folder to "a" and
// then "a/b".
TEST_F(FileChooserTest, OpensAFileTwoFoldersDownByClicksAndADoubleClick) {
  char before[PATH_MAX];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  int ownerEnabled = -1;
  std::string title;
  std::string className;
  onListed = [&](const ChooserView& view) {
    const std::string at = view.directory;
    if (at == folder.path()) {
      // The owner's state and the chooser's title and class can be read only while the chooser is
      // open, so they are stored here and checked after Run. The -1 that ownerEnabled starts with
      // would fail the check if this branch were not reached.
      ownerEnabled = WindowIsEnabled(main);
      title = WindowTitle(view.window);
      className = WindowClassName(view.window);
      QueueClickOnItem("a");
    } else if (at == folder / "a") {
      // A person looks at the new list before the next click.
      QueueClickOnItem("b", ClockNowMs() + DoubleClickMs + 1);
    } else if (at == folder / "a/b") {
      // Computed once so that both clicks carry the same time and count as a double click, while
      // staying more than DoubleClickMs after the click that entered "b".
      const uint32_t later = ClockNowMs() + DoubleClickMs + 1;
      QueueClickOnItem("deep.dmr", later);
      QueueClickOnItem("deep.dmr", later);
    }
  };
  EXPECT_EQ(Run(Request()), ChooserChosen);
  EXPECT_EQ(chosen, folder / "a/b/deep.dmr");
  EXPECT_EQ(listedFolders, (std::vector<std::string>{folder.path(), folder / "a", folder / "a/b"}));
  EXPECT_EQ(ownerEnabled, 0) << "the owner is disabled while the chooser is open";
  EXPECT_EQ(title, "Open");
  EXPECT_EQ(className, "#chooser");
  EXPECT_TRUE(WindowIsEnabled(main));
  EXPECT_EQ(OpenFileChooser(), nullptr);
  char after[PATH_MAX];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before) << "the working directory is left alone";
}

// Both clicks are aimed at row 1 of the first listing. Inside "a" the rows are ".." and "b",
// because other.txt does not match, so row 1 is now "b". If the second press counted there, "a/b"
// would turn up as a third listing.
TEST_F(FileChooserTest, ADoubleClickOnAFolderEntersOnlyThatFolder) {
  onListed = [&](const ChooserView&) {
    if (listedFolders.size() > 1) {
      HeadlessQueueKey(HeadlessNext, KeyEscape);
      return;
    }
    // The second press lands where "b" shows once "a" is entered.
    QueueClickOnItem("a");
    QueueClickOnItem("a");
  };
  EXPECT_EQ(Run(Request()), ChooserCancelled);
  EXPECT_EQ(listedFolders, (std::vector<std::string>{folder.path(), folder / "a"}));
}

TEST_F(FileChooserTest, AFolderThatCannotBeReadIsReportedAndTheListStays) {
  folder.MakeFolder("locked");
  // Mode 0755 lets any user list the parent folder, so "locked" with mode 0 is the one folder that
  // refuses.
  ASSERT_EQ(chmod(folder.path().c_str(), 0755), 0);
  ASSERT_EQ(chmod((folder / "locked").c_str(), 0), 0);
  // The lambda reports through its return value: a short failure text, or the text of the message
  // box, which is compared below.
  const std::string found = RunInChild(
      [&] {
        onListed = [&](const ChooserView&) {
          // The refused folder causes a second listing of the parent. Without this check the hook
          // would click "locked" again and raise another box.
          if (listedFolders.size() == 1) {
            QueueClickOnItem("locked");
            HeadlessQueueKey(HeadlessNext, KeyEnter);  // answers the box
            HeadlessQueueKey(HeadlessNext, KeyEscape);
          }
        };
        if (Run(Request()) != ChooserCancelled) return std::string("not cancelled");
        // The start folder is expected twice: once on opening and once more after the refusal.
        if (listedFolders != std::vector<std::string>{folder.path(), folder.path()}) {
          return "listed " + listedFolders.back();
        }
        if (HeadlessBoxCount() != 1) return std::string("no box");
        return std::string(HeadlessBoxAt(0)->text);
      },
      1);
  EXPECT_EQ(found, "The folder \"" + (folder / "locked") + "\" cannot be opened.");
}

// The expected parent is the path cut at its last slash: "/tmp/x" gives "/tmp".
TEST_F(FileChooserTest, DotDotGoesUp) {
  onListed = [&](const ChooserView& view) {
    if (listedFolders.size() == 1) QueueClickOnItem("..");
    if (listedFolders.size() == 2) {
      EXPECT_STREQ(view.directory, folder.path().substr(0, folder.path().rfind('/')).c_str());
      HeadlessQueueKey(HeadlessNext, KeyEscape);
    }
  };
  EXPECT_EQ(Run(Request()), ChooserCancelled);
  EXPECT_EQ(listedFolders.size(), 2u);
}

// Escape is queued later than the second click so that both clicks are handled first. Were they
// taken as a double click, the result would be ChooserChosen.
TEST_F(FileChooserTest, TwoClicksOnAFileFarApartOnlySelectIt) {
  onListed = [&](const ChooserView&) {
    QueueClickOnItem("game.dmr");
    QueueClickOnItem("game.dmr", ClockNowMs() + DoubleClickMs + 100);
    HeadlessQueueKey(ClockNowMs() + DoubleClickMs + 200, KeyEscape);
  };
  EXPECT_EQ(Run(Request()), ChooserCancelled);
}

// One click must put the name into the field without closing the chooser. OK then takes that name,
// with its case kept as on disk.
TEST_F(FileChooserTest, AClickOnAFileFillsTheNameAndOkChoosesIt) {
  onListed = [&](const ChooserView& view) {
    QueueClickOnItem("Second.DMR");
    QueueClickOn(view.okButton);
  };
  EXPECT_EQ(Run(Request()), ChooserChosen);
  EXPECT_EQ(chosen, folder / "Second.DMR");
}

// No hook is needed: the key waits in the queue until the chooser reads it.
TEST_F(FileChooserTest, EscapeCancels) {
  QueueKeys({KeyEscape});
  EXPECT_EQ(Run(Request()), ChooserCancelled);
  EXPECT_EQ(chosen, "");
}

TEST_F(FileChooserTest, TheCancelButtonCancels) {
  onListed = [&](const ChooserView& view) { QueueClickOn(view.cancelButton); };
  EXPECT_EQ(Run(Request()), ChooserCancelled);
  EXPECT_EQ(chosen, "");
}

// The release comes 200 pixels below the press, off the button. "Untitled.dmr" is a name that OK
// would accept, so a button that fired anyway would show up as ChooserChosen.
TEST_F(FileChooserTest, APressDraggedOffOkChoosesNothing) {
  onListed = [&](const ChooserView& view) {
    const Point p = Centre(view.okButton);
    HeadlessQueue(HeadlessEvent{HeadlessPress, HeadlessNext, p.x, p.y, 0});
    HeadlessQueue(HeadlessEvent{HeadlessMove, HeadlessNext, p.x, p.y + 200, 0});
    HeadlessQueue(HeadlessEvent{HeadlessRelease, HeadlessNext, p.x, p.y + 200, 0});
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  EXPECT_EQ(Run(Request(ChooserSave, "Untitled.dmr")), ChooserCancelled);
}

// The focus starts in the name field and goes to the list first, so the third Tab lands on Cancel.
// Enter must then press the focused button, because the default one would accept the name.
TEST_F(FileChooserTest, TabMovesTheFocusRoundToCancel) {
  QueueKeys({KeyTab, KeyTab, KeyTab, KeyEnter});
  EXPECT_EQ(Run(Request(ChooserSave, "Untitled.dmr")), ChooserCancelled);
}

// No row is selected when the list gets the focus: the first Down goes to ".." and the second to
// "a", which Enter opens. The focus stays in the list for the new folder.
TEST_F(FileChooserTest, TheListTakesArrowsAndEnterEntersAFolder) {
  onListed = [&](const ChooserView& view) {
    if (listedFolders.size() == 1) {
      EXPECT_EQ(view.focus, ChooserFocusName);
      QueueKeys({KeyTab, KeyDown, KeyDown, KeyEnter});
    } else {
      EXPECT_EQ(view.focus, ChooserFocusList);
      QueueKeys({KeyEscape});
    }
  };
  EXPECT_EQ(Run(Request()), ChooserCancelled);
  EXPECT_EQ(listedFolders, (std::vector<std::string>{folder.path(), folder / "a"}));
}

// The prefilled "*.dmr" is selected, so the first letter replaces all of it. "my game" has no
// extension and gets the request's "dmr".
TEST_F(FileChooserTest, TypingReplacesTheSelectedNameAndAddsTheExtension) {
  QueueText("my game");
  QueueKeys({KeyEnter});
  EXPECT_EQ(Run(Request()), ChooserChosen) << "Open takes a file that does not exist";
  EXPECT_EQ(chosen, folder / "my game.dmr");
}

TEST_F(FileChooserTest, ANameWithAnExtensionKeepsIt) {
  QueueText("old.sav");
  QueueKeys({KeyEnter});
  EXPECT_EQ(Run(Request(ChooserSave, "Untitled.dmr")), ChooserChosen);
  EXPECT_EQ(chosen, folder / "old.sav");
}

// The name goes from "Untitled" to "ntitled", "Xntitled" and "Xnt-itled" with the caret after the
// dash. Right and Left then cancel out, and Delete removes the "i", leaving "Xnt-tled", to which
// Enter adds ".dmr".
TEST_F(FileChooserTest, EditingKeysChangeTheName) {
  // "Untitled.dmr": End, four Backspaces, Home, Delete, X, Right twice, "-",
  // Left, Delete.
  QueueKeys({KeyEnd, KeyBackspace, KeyBackspace, KeyBackspace, KeyBackspace, KeyHome, KeyDelete});
  QueueText("X");
  QueueKeys({KeyRight, KeyRight});
  QueueText("-");
  QueueKeys({KeyRight, KeyLeft, KeyDelete, KeyEnter});
  EXPECT_EQ(Run(Request(ChooserSave, "Untitled.dmr")), ChooserChosen);
  EXPECT_EQ(chosen, folder / "Xnt-tled.dmr");
}

// Had the click left the name selected, typing "2" would replace it and give "2.dmr".
TEST_F(FileChooserTest, AClickInTheFieldPlacesTheCaretAndEndsTheSelection) {
  onListed = [&](const ChooserView& view) {
    // Right of all the text: the caret goes to its end.
    HeadlessQueueClick(HeadlessNext, view.nameField.right - 4, Centre(view.nameField).y);
    QueueText("2");
    QueueKeys({KeyEnter});
  };
  EXPECT_EQ(Run(Request(ChooserSave, "Untitled")), ChooserChosen);
  EXPECT_EQ(chosen, folder / "Untitled2.dmr");
}

TEST_F(FileChooserTest, ATypedFullPathIsTakenAsItIs) {
  QueueText(folder / "a/b/deep.dmr");
  QueueKeys({KeyEnter});
  EXPECT_EQ(Run(Request()), ChooserChosen);
  EXPECT_EQ(chosen, folder / "a/b/deep.dmr");
}

// Covers three listings: the start folder, "a" after its name is typed, and "a" again with the new
// pattern. Entering a folder puts the pattern back in the name field, selected, so "*.txt"
// replaces it.
TEST_F(FileChooserTest, ATypedFolderIsEnteredAndWildcardsList) {
  onListed = [&](const ChooserView& view) {
    if (listedFolders.size() == 1) {
      QueueText("a");
      QueueKeys({KeyEnter});
    } else if (listedFolders.size() == 2) {
      EXPECT_STREQ(view.name, "*.dmr");
      EXPECT_EQ(ChooserFindItem("other.txt"), -1);
      QueueText("*.txt");
      QueueKeys({KeyEnter});
    } else {
      EXPECT_NE(ChooserFindItem("other.txt"), -1);
      QueueKeys({KeyEscape});
    }
  };
  EXPECT_EQ(Run(Request()), ChooserCancelled);
  EXPECT_EQ(listedFolders.size(), 3u);
}

// The refusal leaves the chooser open, which is why a final Escape is needed to end the run.
TEST_F(FileChooserTest, APathThatDoesNotExistIsRefusedWithABox) {
  QueueText("missing/game");
  QueueKeys({KeyEnter, KeyEnter, KeyEscape});  // the second Enter answers the box
  EXPECT_EQ(Run(Request(ChooserSave, "Untitled.dmr")), ChooserCancelled);
  ASSERT_EQ(HeadlessBoxCount(), 1);
  EXPECT_STREQ(HeadlessBoxAt(0)->caption, "Save As");
  EXPECT_NE(std::string(HeadlessBoxAt(0)->text).find("missing/game"), std::string::npos);
}

// The 250 letters, ".dmr" and the terminator take 255 of the 256 bytes. One byte is left for the
// folder and the slash, so the path cannot fit.
TEST_F(FileChooserTest, APathLongerThanTheBufferIsRefused) {
  QueueText(std::string(250, 'n'));
  QueueKeys({KeyEnter});
  EXPECT_EQ(Run(Request()), ChooserTooLong);
  EXPECT_EQ(chosen, "");
}

// The size is the length of the full path plus one for the terminator. An exact fit must be
// accepted; a check that is off by one would return ChooserTooLong.
TEST_F(FileChooserTest, APathThatJustFitsIsChosen) {
  const int size = static_cast<int>((folder / "g.dmr").size()) + 1;
  QueueText("g");
  QueueKeys({KeyEnter});
  EXPECT_EQ(Run(Request(), size), ChooserChosen);
  EXPECT_EQ(chosen, folder / "g.dmr");
}

TEST_F(FileChooserTest, TheWheelScrollsTheList) {
  // Numbers from 100 to 129 all have three digits, so sorting by text gives the same order as
  // sorting by number.
  for (int i = 0; i < 30; ++i) {
    std::string name = "f";
    name += std::to_string(100 + i);
    name += ".dmr";
    folder.Write(name, {1});
  }
  onListed = [&](const ChooserView& view) {
    const Point p = Centre(view.list);
    HeadlessQueue(HeadlessEvent{HeadlessWheel, HeadlessNext, p.x, p.y, -1});
    // The top row now shows the fourth entry: "..", "a", f100, f101 ...
    HeadlessQueueClick(HeadlessNext, p.x, view.list.top + 4);
    QueueKeys({KeyEnter});
  };
  EXPECT_EQ(Run(Request()), ChooserChosen);
  EXPECT_EQ(chosen, folder / "f101.dmr");
}

// Text events carry Windows-1252 bytes while paths are UTF-8, so the single byte E9 must come back
// as the pair C3 A9.
TEST_F(FileChooserTest, UnicodeNamesAreTypedAndChosenAsUtf8) {
  QueueText("\xe9t\xe9");  // "été" in Windows-1252
  QueueKeys({KeyEnter});
  EXPECT_EQ(Run(Request()), ChooserChosen);
  EXPECT_EQ(chosen, folder / "\xc3\xa9t\xc3\xa9.dmr");
}

// The black pixels of a rectangle, cropped to their bounding box, one row
// of '#' and '.' a line.
std::string InkPicture(int left, int top, int right, int bottom,
                       const std::function<uint32_t(int, int)>& pixel) {
  // The box starts inside out, so the first black pixel sets all four sides. The right and bottom
  // sides are exclusive: one pixel at (5, 7) gives 5 to 6 and 7 to 8, and the picture "#". With no
  // black pixel the loops below do not run and the picture is empty.
  int x0 = right, y0 = bottom, x1 = left, y1 = top;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      if (pixel(x, y) != 0) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x + 1);
      y1 = std::max(y1, y + 1);
    }
  }
  std::string picture;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) picture += pixel(x, y) == 0 ? '#' : '.';
    picture += '\n';
  }
  return picture;
}

// name drawn by itself in the chooser's font, black on white.
std::string WordPicture(const char* name) {
  // Where the word is drawn does not matter, because InkPicture crops to the ink. That lets it be
  // compared with a row of the list.
  Surface s{};
  EXPECT_EQ(SurfaceCreate(&s, 400, 40, 24), 1);
  RasterFill(s, Rect{0, 0, 400, 40}, 0xffffff, nullptr);
  FontDrawText(s, SystemFont(0), 4, 4, name, static_cast<int>(std::strlen(name)), 0, TextAlignLeft,
               nullptr);
  // Puts the three bytes of a 24-bit pixel together with the lowest first: 01 02 03 becomes
  // 0x030201.
  const std::string picture = InkPicture(0, 0, 400, 40, [&](int x, int y) {
    const unsigned char* p = SurfacePixelAddress(s, x, y);
    return static_cast<uint32_t>(p[0] | p[1] << 8 | p[2] << 16);
  });
  SurfaceFree(&s);
  return picture;
}

TEST_F(FileChooserTest, NamesInAnyScriptAreDrawnWithTheirLetters) {
  const char* const names[] = {
      "\xd0\x94\xd0\xbe\xd0\xba\xd1\x83\xd0\xbc\xd0\xb5\xd0\xbd\xd1\x82\xd1\x8b",
      "\xd0\x98\xd0\xb3\xd1\x80\xd0\xb0.dmr", "caf\xc3\xa9.dmr"};
  folder.MakeFolder(names[0]);
  folder.Write(names[1], {1});
  folder.Write(names[2], {1});
  // An ASSERT in the hook leaves only the hook, so this count shows that all three names were
  // really compared.
  int checked = 0;
  onListed = [&](const ChooserView&) {
    for (const char* name : names) {
      const Rect row = ChooserItemRect(ChooserFindItem(name));
      ASSERT_FALSE(RectIsEmpty(row)) << name;
      // Past the icon, the row holds the name alone.
      const std::string drawn =
          InkPicture(row.left + 20, row.top, row.right, row.bottom, HeadlessPixel);
      EXPECT_EQ(drawn, WordPicture(name)) << name;
      ++checked;
    }
    // Not the question marks of a narrowing to Windows-1252.
    const Rect folderRow = ChooserItemRect(ChooserFindItem(names[0]));
    // The folder's name has nine letters, hence nine question marks.
    EXPECT_NE(InkPicture(folderRow.left + 20, folderRow.top, folderRow.right, folderRow.bottom,
                         HeadlessPixel),
              WordPicture("?????????"));
    HeadlessQueueKey(HeadlessNext, KeyEscape);
  };
  EXPECT_EQ(Run(Request()), ChooserCancelled);
  EXPECT_EQ(checked, 3);
}

// With nothing queued, the chooser must give up instead of waiting for input that will not come.
TEST_F(FileChooserTest, InputRunningOutCancels) {
  EXPECT_EQ(Run(Request()), ChooserCancelled);
  EXPECT_EQ(OpenFileChooser(), nullptr);
}

TEST_F(FileChooserTest, WithNoDesktopItIsCancelled) {
  HeadlessStop();
  EXPECT_EQ(Run(Request()), ChooserCancelled);
}

// The same colours are expected at 24 and 8 bits, so the palette used at 8 bits has to hold them
// exactly.
TEST_F(FileChooserTest, ItLooksLikeADialogAtBothDepths) {
  for (int depth : {24, 8}) {
    ASSERT_TRUE(HeadlessStart(800, 600, depth));
    onListed = [&](const ChooserView& view) {
      Rect frame;
      ASSERT_TRUE(WindowGetRect(view.window, &frame));
      EXPECT_EQ(HeadlessPixel(frame.left + 10, frame.top + FrameWidth + 2), 0x000080u) << "caption";
      EXPECT_EQ(HeadlessPixel(view.okButton.left, view.okButton.top), 0x000000u) << "default";
      EXPECT_EQ(HeadlessPixel(view.list.right - 30, view.list.bottom - 5), 0xffffffu) << "list";
      // The prefilled name is selected: its highlight fills part of the field.
      int highlight = 0;
      // Adds one for each pixel in the selection colour along the middle of the field. Letters
      // interrupt the highlight, so a minimum is checked and not an exact width.
      for (int x = view.nameField.left; x < view.nameField.right; ++x) {
        highlight += HeadlessPixel(x, Centre(view.nameField).y) == 0x000080u;
      }
      EXPECT_GT(highlight, 10);
      // A yellow folder icon on the row of "a".
      const Rect row = ChooserItemRect(ChooserFindItem("a"));
      int yellow = 0;
      for (int x = row.left; x < row.left + 20; ++x) {
        yellow += HeadlessPixel(x, Centre(row).y) == 0xffff00u;
      }
      EXPECT_GT(yellow, 5);
      HeadlessQueueKey(HeadlessNext, KeyEscape);
    };
    EXPECT_EQ(Run(Request()), ChooserCancelled);
  }
}

}  // namespace
