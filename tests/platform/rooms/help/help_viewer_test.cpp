/*
 * Drives the help viewer on a headless 800 x 600 desktop and checks what it shows, records and
 * reports. The fixture writes help files into a temporary data folder, opens a main window and
 * installs an observer that copies each open and close into helpEvents. A test opens the viewer
 * with HelpShowContents, queues clicks and keys at points worked out from the current layout, and
 * calls Run to dispatch them; until then the queued input has no effect. Results are read from the
 * shared Viewer, ViewerPage and ViewerDocument state, or as pixels from the screen.
 */
#include "platform/rooms/help/help_viewer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/backends/headless/headless.h"
#include "platform/data_folder.h"
#include "platform/input.h"
#include "platform/rooms/help/help_viewer_state.h"
#include "platform/screen.h"
#include "tests/platform/message_log.h"

namespace {

constexpr uint32_t Navy = 0x000080;
constexpr uint32_t LinkGreen = 0x008000;

// Sixty paragraphs are enough to overflow the page view; the scrolling test asserts that more than
// 200 pixels are left to scroll.
std::string LongTopic() {
  std::string text = "@topic long A Long Topic\n@keywords scroll; zebra\n";
  for (int i = 0; i < 60; ++i) text += "Paragraph " + std::to_string(i) + " of the long topic.\n\n";
  return text;
}

// Topics are numbered from 0 in file order, and the tests rely on it: start is 0, long is 1, other
// is 2. The first topic links to both others, and zebra is a keyword of two topics on purpose.
const std::string SampleFile =
    "@help 1 Sample Help\n@topic start Start\n@keywords begin\n"
    "Go to [[long]] or to [[other|the other one]].\n" +
    LongTopic() + "@topic other Other\n@keywords apple; zebra\nOther.\n";

// The title is held as a string of its own, so it can still be compared after the viewer that
// reported it has closed.
struct HelpEvent {
  int opened;
  std::string title;
};
// Lives outside the fixture because the observer lambda captures nothing and could not reach a
// member.
std::vector<HelpEvent> helpEvents;

class HelpViewerTest : public ::testing::Test {
 protected:
  // mkdtemp fills in the six X characters in place, hence the writable name. The data folder is
  // set before a test can ask for a help file. The window's first messages are dispatched and the
  // log cleared, so a test starts from a quiet desktop, and the observer goes in last.
  void SetUp() override {
    std::string name = ::testing::TempDir() + "help_viewer_test.XXXXXX";
    folder = mkdtemp(name.data());
    Write("Sample.HLP", SampleFile);
    SetDataFolder(folder.c_str());
    ASSERT_TRUE(HeadlessStart(800, 600, 24));
    main = OpenLoggedWindow(Rect{0, 0, 800, 600}, WindowPlain, "main");
    DispatchPending();
    MessageLog().clear();
    helpEvents.clear();
    HelpSetObserver([](int opened, const char* title) { helpEvents.push_back({opened, title}); });
  }
  // The observer goes first, so a viewer still open here closes without adding an event. The
  // viewer is closed while the headless desktop still runs, and the data folder is reset before
  // the directory is deleted.
  void TearDown() override {
    HelpSetObserver(nullptr);
    HelpQuit();
    HeadlessStop();
    SetDataFolder(nullptr);
    std::system(("rm -rf '" + folder + "'").c_str());
  }
  // Binary mode and an explicit length put exactly the bytes of text on disk, control characters
  // included. A second call with the same name replaces the file.
  void Write(const char* fileName, const std::string& text) {
    std::FILE* f = std::fopen((folder + "/" + fileName).c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
  }
  // Runs the messages until the script is spent.
  void Run() {
    // Any result other than 1 ends the loop, which includes the 0 that GetMessageWait gives for a
    // quit message.
    Message m;
    while (GetMessageWait(&m) == 1) DispatchWindowMessage(m);
  }
  // Worked out afresh from the present client size, so it stays right after a resize. The viewer
  // must be open, and the rectangles are in client coordinates: they need Screen before they can
  // be clicked or sampled.
  HelpViewLayout Layout() {
    Rect client{};
    WindowGetClientRect(HelpWindow(), &client);
    HelpViewLayout l{};
    LayOutHelpViewer(client.right, client.bottom, &l);
    return l;
  }
  Point Screen(Point client) { return WindowClientToScreen(HelpWindow(), client); }
  Point Centre(const Rect& r) {
    return Screen(Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
  }
  // Only queues the click. The point is fixed now, so a click aimed at something that earlier
  // queued input will move needs a Run in between.
  void Click(Point p) { HeadlessQueueClick(HeadlessNext, p.x, p.y); }
  void ClickButton(int button) { Click(Centre(Layout().buttons[button])); }
  // The screen point of the first run on the page that links to topic.
  Point LinkTo(int topic) {
    // Runs are placed relative to the page, not the window, so the way to a screen point adds the
    // corner of the page view and takes off the scroll position. A line at 100 with height 16 on a
    // page scrolled by 40 gives 100 - 40 + 8 = 68 below the top of the view. The point is not
    // clipped to the view, so the link has to be scrolled into sight.
    const HelpViewLayout l = Layout();
    for (int i = 0; i < ViewerPage.lineCount; ++i) {
      const HelpLine& line = ViewerPage.lines[i];
      for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
        const HelpRun& run = ViewerPage.runs[r];
        if (run.link != topic) continue;
        return Screen(Point{l.pageView.left + run.x + run.width / 2,
                            l.pageView.top + line.top - Viewer.pageTop + line.height / 2});
      }
    }
    // ADD_FAILURE is used because the fatal ASSERT macros cannot stand in a function that returns
    // a value. The test is marked failed but runs on with the point 0, 0.
    ADD_FAILURE() << "no link to " << topic;
    return Point{0, 0};
  }
  std::string folder;
  PlatformWindow main = 0;
};

// The second half moves main to the front with the focus first, so that the repeated call has
// something to undo.
TEST_F(HelpViewerTest, OpensCentredOnItsFirstTopicWithTheFocus) {
  ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  const PlatformWindow w = HelpWindow();
  ASSERT_NE(w, 0);
  EXPECT_STREQ(WindowClassName(w), "#help");
  EXPECT_STREQ(WindowTitle(w), "Sample Help");
  EXPECT_EQ(WindowFindByClass("#help"), w);
  Rect r{};
  WindowGetRect(w, &r);
  // A centred window has left + right equal to the screen width. An odd width cannot be split
  // evenly: 501 pixels from 149 to 650 give 799, hence the tolerance of 1.
  EXPECT_LE(std::abs(r.left + r.right - 800), 1);
  EXPECT_LE(std::abs(r.top + r.bottom - 600), 1);
  EXPECT_EQ(WindowFocus(), w);
  EXPECT_EQ(Viewer.topic, 0);
  ASSERT_EQ(helpEvents.size(), 1u);
  EXPECT_EQ(helpEvents[0].opened, 1);
  EXPECT_EQ(helpEvents[0].title, "Sample Help");
  // Asked again, the same viewer comes forward.
  WindowBringToFront(main);
  WindowSetFocus(main);
  EXPECT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  EXPECT_EQ(HelpWindow(), w);
  // The middle of the screen is covered by both windows, so the one found there is the one in
  // front.
  EXPECT_EQ(WindowAtPoint(Point{400, 300}), w);
  EXPECT_EQ(WindowFocus(), w);
  // Bringing the open viewer forward is not an opening, so the observer hears nothing new.
  EXPECT_EQ(helpEvents.size(), 1u);
}

// Each pass opens the viewer again, so this also checks that it can be reopened after each way of
// closing. The close button and Escape return the focus to the window that asked for help, while
// HelpQuit leaves it with none.
TEST_F(HelpViewerTest, CloseButtonEscapeAndQuitEachCloseIt) {
  for (int way = 0; way < 3; ++way) {
    ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1) << way;
    if (way == 0) ClickButton(HelpButtonClose);
    if (way == 1) HeadlessQueueKey(HeadlessNext, KeyEscape);
    Run();
    if (way == 2) {
      HelpQuit();
      EXPECT_EQ(WindowFocus(), 0) << "quitting hands the focus to no window";
    } else {
      EXPECT_EQ(WindowFocus(), main) << way;
    }
    EXPECT_EQ(HelpWindow(), 0) << way;
    EXPECT_EQ(WindowFindByClass("#help"), 0) << way;
    // One opening and one closing are added per pass: 2, 4, then 6 events.
    ASSERT_EQ(helpEvents.size(), 2u * (way + 1)) << way;
    EXPECT_EQ(helpEvents.back().opened, 0);
    EXPECT_EQ(helpEvents.back().title, "Sample Help");
    WindowSetFocus(main);
  }
  HelpQuit();  // closed already: nothing
  EXPECT_EQ(helpEvents.size(), 6u);
}

// The name becomes part of the test's name, so it may hold only letters, digits and underscores.
// The words are a phrase that the message box must contain.
struct BadCase {
  const char* name;
  const char* content;  // null: no file at all
  const char* words;
};

class HelpViewerBadFiles : public HelpViewerTest, public ::testing::WithParamInterface<BadCase> {};

// Filled by a lambda without captures, so it has to be a global.
std::string seenText;

TEST_P(HelpViewerBadFiles, AreReportedInABoxAndNothingOpens) {
  if (GetParam().content != nullptr) Write("Bad.HLP", GetParam().content);
  // The test is held inside HelpShowContents while the box is up, so the Enter that answers it is
  // queued from the observer.
  HeadlessSetBoxObserver([](const BoxRecord& box) {
    seenText = box.text;
    HeadlessQueueKey(HeadlessNext, KeyEnter);
  });
  seenText.clear();
  EXPECT_EQ(HelpShowContents(main, "Bad.HLP"), 0);
  EXPECT_EQ(HelpWindow(), 0);
  // Fatal, because the lines below read the record of box 0.
  ASSERT_EQ(HeadlessBoxCount(), 1);
  EXPECT_STREQ(HeadlessBoxAt(0)->caption, "Help");
  EXPECT_EQ(HeadlessBoxAt(0)->answer, AnswerOk);
  EXPECT_NE(seenText.find("\"Bad.HLP\""), std::string::npos) << seenText;
  EXPECT_NE(seenText.find(GetParam().words), std::string::npos) << seenText;
  EXPECT_TRUE(helpEvents.empty());
  EXPECT_TRUE(WindowIsEnabled(main)) << "the game goes on";
}

// Only the absent file gets its own wording; the other three count as damaged. The last one is
// well formed except for a link to a topic that does not exist, so links have to be checked when
// the file is opened, not when they are clicked.
INSTANTIATE_TEST_SUITE_P(
    Files, HelpViewerBadFiles,
    ::testing::Values(BadCase{"Missing", nullptr, "cannot be found"},
                      BadCase{"Empty", "", "damaged"},
                      BadCase{"Garbage", "\x01\x02\x03 not help", "damaged"},
                      BadCase{"BrokenLink", "@help 1 T\n@topic a A\n[[nowhere]]\n", "damaged"}),
    [](const ::testing::TestParamInfo<BadCase>& param) { return std::string(param.param.name); });

// Covers both ways back, the button and Backspace. The last click and key share one Run, which
// handles them in the order queued.
TEST_F(HelpViewerTest, LinksLeadToTopicsAndBackReturns) {
  ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  Click(LinkTo(2));
  Run();
  EXPECT_EQ(Viewer.topic, 2);
  // Rows of the contents list are numbered like the topics, so the selected row equals the topic
  // shown.
  EXPECT_EQ(Viewer.selected[HelpTabContents], 2) << "the contents follow the page";
  ClickButton(HelpButtonBack);
  Run();
  EXPECT_EQ(Viewer.topic, 0);
  Click(LinkTo(1));
  HeadlessQueueKey(HeadlessNext, KeyBackspace);
  Run();
  EXPECT_EQ(Viewer.topic, 0);
}

// Back retraces the pages in the order they were left and never records the
// page it leaves: 0 -> 1 -> 2, Back twice gives 0, a third Back stays at 0.
TEST_F(HelpViewerTest, BackRetracesTheLinksAndStopsAtTheFirstPage) {
  Write("Chain.HLP",
        "@help 1 Chain\n@topic a A\nTo [[b]].\n@topic b B\nTo [[c]].\n"
        "@topic c C\nThe end.\n");
  ASSERT_EQ(HelpShowContents(main, "Chain.HLP"), 1);
  Click(LinkTo(1));
  Run();
  ASSERT_EQ(Viewer.topic, 1);
  Click(LinkTo(2));
  Run();
  ASSERT_EQ(Viewer.topic, 2);
  // The second 0 is a Back with the history already empty.
  for (const int expected : {1, 0, 0}) {
    ClickButton(HelpButtonBack);
    Run();
    EXPECT_EQ(Viewer.topic, expected);
  }
}

// The history keeps the last pages left: after 33 links in a row (one more
// than it holds) Back retraces the 32 latest and stops at the oldest of them.
TEST_F(HelpViewerTest, ALongTrailOfLinksKeepsTheLatestPagesItHolds) {
  // Links clicks need Links + 1 topics, t0 to t33 with a history of 32, and the last one has no
  // link of its own.
  constexpr int Links = HelpHistorySize + 1;
  std::string chain = "@help 1 Chain\n";
  for (int t = 0; t <= Links; ++t) {
    chain += "@topic t" + std::to_string(t) + " T" + std::to_string(t) + "\n";
    chain += t < Links ? "To [[t" + std::to_string(t + 1) + "]].\n" : "The end.\n";
  }
  Write("Chain.HLP", chain);
  ASSERT_EQ(HelpShowContents(main, "Chain.HLP"), 1);
  for (int t = 1; t <= Links; ++t) {
    Click(LinkTo(t));
    Run();
    ASSERT_EQ(Viewer.topic, t);
  }
  EXPECT_EQ(Viewer.historyCount, HelpHistorySize);
  // The pages left were 0 to 32. Page 0 was dropped to make room for 32, so the 32 steps back from
  // 33 show 32 down to 1.
  for (int t = Links - 1; t >= 1; --t) {
    ClickButton(HelpButtonBack);
    Run();
    ASSERT_EQ(Viewer.topic, t);
  }
  ClickButton(HelpButtonBack);
  Run();
  EXPECT_EQ(Viewer.topic, 1) << "the first page left fell out of the history";
}

// Help asked for while the viewer shows another page, or its index, shows
// the contents again from the first topic; Back leads to the page left.
TEST_F(HelpViewerTest, AskedAgainItShowsTheContentsFromTheFirstTopic) {
  ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  Click(LinkTo(1));
  ClickButton(HelpButtonIndex);
  Run();
  ASSERT_EQ(Viewer.topic, 1);
  ASSERT_EQ(Viewer.tab, HelpTabIndex);
  // Set by hand so that the page is known to be scrolled and the reset to 0 below can be seen.
  Viewer.pageTop = 40;
  WindowSetFocus(main);
  ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  EXPECT_EQ(Viewer.topic, 0);
  EXPECT_EQ(Viewer.tab, HelpTabContents);
  EXPECT_EQ(Viewer.pageTop, 0);
  EXPECT_EQ(WindowFocus(), HelpWindow());
  // The repeated request counts as leaving topic 1, so it went into the history like a followed
  // link.
  ClickButton(HelpButtonBack);
  Run();
  EXPECT_EQ(Viewer.topic, 1);
}

TEST_F(HelpViewerTest, TheContentsListShowsTheTopicClickedAndMovesWithKeys) {
  ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  const HelpViewLayout l = Layout();
  const Rect& rows = l.listRows;
  // Three pixels into the third row, counting from 0, which is the row of topic 2 as long as the
  // list is not scrolled.
  Click(Screen(Point{rows.left + 20, rows.top + l.rowHeight * 2 + 3}));
  Run();
  EXPECT_EQ(Viewer.topic, 2);
  // The focus matters for the keys below: with the page focused, Up would scroll the text instead
  // of moving the selection.
  EXPECT_EQ(Viewer.focusPane, HelpPaneList);
  // The selected row is navy.
  const Point row = Screen(Point{rows.left + 60, rows.top + l.rowHeight * 2 + 2});
  // Sampled two pixels below the top of the row, to hit the background and not the lettering.
  EXPECT_EQ(HeadlessPixel(row.x, row.y), Navy);
  HeadlessQueueKey(HeadlessNext, KeyUp);
  Run();
  EXPECT_EQ(Viewer.topic, 1);
  HeadlessQueueKey(HeadlessNext, KeyHome);
  Run();
  EXPECT_EQ(Viewer.topic, 0);
}

// Typing a capital S finds the keyword scroll, so the search ignores case. The page follows the
// selected keyword without a further key.
TEST_F(HelpViewerTest, TheIndexFindsWhatIsTyped) {
  ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  ClickButton(HelpButtonIndex);
  HeadlessQueue(HeadlessEvent{HeadlessText, HeadlessNext, 'S', 0, 0});
  Run();
  EXPECT_EQ(Viewer.tab, HelpTabIndex);
  // One keyword from start and two from each of the other topics; zebra is listed once for each
  // topic that names it.
  ASSERT_EQ(ViewerDocument.keywordCount, 5);
  EXPECT_STREQ(ViewerDocument.keywords[Viewer.selected[HelpTabIndex]].text, "scroll");
  EXPECT_EQ(Viewer.topic, 1);
  // "zebra" leads to two topics: the second is shown with its topic.
  HeadlessQueueKey(HeadlessNext, KeyBackspace);
  HeadlessQueue(HeadlessEvent{HeadlessText, HeadlessNext, 'z', 0, 0});
  HeadlessQueueKey(HeadlessNext, KeyDown);
  Run();
  EXPECT_EQ(Viewer.topic, 2);
  // The topic alone would not prove the point, since apple also leads to topic 2. In file order
  // apple stands between the two zebras, so Down reaches the second one only if equal keywords lie
  // side by side in the index.
  EXPECT_STREQ(ViewerDocument.keywords[Viewer.selected[HelpTabIndex]].text, "zebra");
}

// Each step starts from the position the one before it left, so their order matters.
TEST_F(HelpViewerTest, ThePageScrollsByWheelKeysAndScrollBar) {
  ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  Click(LinkTo(1));
  Run();
  ASSERT_EQ(Viewer.topic, 1);
  const HelpViewLayout l = Layout();
  const ScrollBar bar = HelpPageBar(l);
  const int max = ScrollBarMax(bar);
  ASSERT_GT(max, 200) << "the long topic does not fit";
  const int line = HelpLineHeight();
  const Point onPage = Centre(l.pageView);
  HeadlessQueue(HeadlessEvent{HeadlessWheel, HeadlessNext, onPage.x, onPage.y, -2});
  Run();
  // A notch of the wheel moves three lines, and negative counts scroll down: -2 gives 6 lines.
  EXPECT_EQ(Viewer.pageTop, 6 * line);
  HeadlessQueue(HeadlessEvent{HeadlessWheel, HeadlessNext, onPage.x, onPage.y, 1});
  HeadlessQueueKey(HeadlessNext, KeyDown);
  Run();
  // One notch up takes 6 lines to 3, and the Down key adds one to make 4.
  EXPECT_EQ(Viewer.pageTop, 4 * line) << "the page has the focus after the click on it";
  HeadlessQueueKey(HeadlessNext, KeyEnd);
  Run();
  EXPECT_EQ(Viewer.pageTop, max);
  HeadlessQueueKey(HeadlessNext, KeyHome);
  HeadlessQueueKey(HeadlessNext, KeyPageDown);
  Run();
  // Home first returns to 0, so the position is the length of one page step, which must exceed
  // half the view.
  EXPECT_GT(Viewer.pageTop, (l.pageView.bottom - l.pageView.top) / 2);
  // The arrow at the bottom of the bar: one line more.
  const int before = Viewer.pageTop;
  Click(Screen(Point{bar.rect.left + 8, bar.rect.bottom - 8}));
  Run();
  EXPECT_EQ(Viewer.pageTop, before + line);
  // The thumb dragged to the bottom of the track.
  const Rect thumb = ScrollBarThumb(HelpPageBar(l));
  const Point grab = Screen(Point{thumb.left + 8, thumb.top + 2});
  HeadlessQueue(HeadlessEvent{HeadlessPress, HeadlessNext, grab.x, grab.y, 0});
  // The pointer ends 40 pixels to the side and below the desktop's 600 rows. The drag must go on
  // outside the bar, which needs the pointer capture, and must stop at the end of the track.
  HeadlessQueueMove(HeadlessNext, grab.x + 40, grab.y + 600);
  HeadlessQueue(HeadlessEvent{HeadlessRelease, HeadlessNext, grab.x + 40, grab.y + 600, 0});
  Run();
  EXPECT_EQ(Viewer.pageTop, max);
  EXPECT_EQ(PointerCapture(), 0);
}

TEST_F(HelpViewerTest, LinksAreGreenAndTheTabButtonIsDown) {
  ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  const Point link = LinkTo(1);
  // The loops count green pixels in a 41 by 17 box around the link's centre, as a single sample
  // could fall between the strokes of the letters.
  int green = 0;
  for (int dy = -8; dy <= 8; ++dy) {
    for (int dx = -20; dx <= 20; ++dx)
      green += HeadlessPixel(link.x + dx, link.y + dy) == LinkGreen;
  }
  EXPECT_GT(green, 20);
  // The corner pixel belongs to the button's edge: grey when pressed in, white when raised.
  // Contents is the active tab in a viewer just opened.
  const Rect contents = Layout().buttons[HelpButtonContents];
  const Point topLeft = Screen(Point{contents.left, contents.top});
  EXPECT_EQ(HeadlessPixel(topLeft.x, topLeft.y), 0x808080u) << "sunken while active";
  const Rect index = Layout().buttons[HelpButtonIndex];
  const Point indexTopLeft = Screen(Point{index.left, index.top});
  EXPECT_EQ(HeadlessPixel(indexTopLeft.x, indexTopLeft.y), 0xffffffu) << "raised";
}

TEST_F(HelpViewerTest, ASmallerDisplayKeepsTheViewerOnIt) {
  ASSERT_EQ(HelpShowContents(main, "Sample.HLP"), 1);
  HeadlessQueue(HeadlessEvent{HeadlessDisplayChange, HeadlessNext, 640, 480, 24});
  Run();
  Rect r{};
  // A result of 1 also shows that the window survived the change, and not merely that r was left
  // at zeros.
  ASSERT_EQ(WindowGetRect(HelpWindow(), &r), 1);
  EXPECT_GE(r.left, 0);
  EXPECT_GE(r.top, 0);
  EXPECT_LE(r.right, 640);
  EXPECT_LE(r.bottom, 480);
  EXPECT_EQ(Viewer.topic, 0);
}

TEST_F(HelpViewerTest, OurOwnHelpFileOpens) {
  // Leaves the fixture's folder, which has no such file, for the default place where data files
  // are looked up.
  SetDataFolder(nullptr);
  ASSERT_EQ(HelpShowContents(main, "Dustmoor_se.HLP"), 1);
  EXPECT_STREQ(WindowTitle(HelpWindow()), "Tallowmere Poker Help");
  EXPECT_GE(ViewerDocument.topicCount, 10);
}

}  // namespace

namespace {

// A main window that closes the viewer when it goes, as the game's does.
int setFocusWhileGoing = 0;
// Set when the destruction begins and left at 1, so focus messages that come after HelpQuit has
// returned are counted too.
int going = 0;

// HelpQuit runs inside the owner's own destroy message, at a time when the owner must not be
// handed the focus back.
intptr_t QuittingProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  if (id == MsgDestroy) {
    going = 1;
    HelpQuit();
  }
  if (id == MsgSetFocus && going) ++setFocusWhileGoing;
  return DefaultWindowProc(window, id, wParam, lParam);
}

TEST_F(HelpViewerTest, QuitFromTheOwnersDestructionGivesItNoFocus) {
  const PlatformWindow owner = WindowCreate(
      WindowSpec{"owner", "Owner", Rect{0, 0, 800, 600}, QuittingProc, WindowPlain, 0, 0});
  ShowWindowState(owner, ShowNormal);
  ASSERT_EQ(HelpShowContents(owner, "Sample.HLP"), 1);
  // The viewer has to hold the focus here, otherwise closing it would have no focus to pass on and
  // the check would prove nothing.
  ASSERT_EQ(WindowFocus(), HelpWindow());
  going = 0;
  setFocusWhileGoing = 0;
  WindowDestroy(owner);
  EXPECT_EQ(HelpWindow(), 0);
  EXPECT_EQ(setFocusWhileGoing, 0);
  // One opening and one closing: the viewer is not reported closed a second time as its owner
  // goes.
  ASSERT_EQ(helpEvents.size(), 2u);
  EXPECT_EQ(helpEvents[1].opened, 0);
}

}  // namespace
