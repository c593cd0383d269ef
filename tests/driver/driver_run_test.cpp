/*
 * Runs short scripts through RunDriver against a toy program and compares two records of the run.
 * ToyMain opens one window and loops over messages; ToyProc notes what arrives in seen, with the
 * virtual time, while the driver writes its own log to a temporary file that Run reads back into
 * logLines. The toy's handlers provoke one behaviour for each key: a delay, a timer, a box, a
 * sound, a file or a quit. Since the toy's records are globals, SetUp clears the lists before each
 * test.
 */
#include "tests/driver/driver_run.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/rooms/boxes/message_box.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/rooms/menu/popup_menu.h"
#include "platform/messages.h"
#include "platform/modal_loop.h"
#include "platform/sound.h"
#include "platform/timers.h"
#include "services/main_window.h"
#include "storage/data_file.h"

namespace fs = std::filesystem;

namespace {

// A small program for the driver to run: one window over the desktop that
// notes what reaches it with the virtual time, and a message loop.
std::vector<std::string> seen;
// Stays 1 while a ToyMain call is in its message loop, which is how a nested second start
// recognises the first.
int running = 0;
std::string configSeen;
std::string startSeen;

void Note(const std::string& what) { seen.push_back(std::to_string(ClockNowMs()) + " " + what); }

std::string At(intptr_t lParam) {
  return std::to_string(MessagePointX(lParam)) + " " + std::to_string(MessagePointY(lParam));
}

// A left press is tracked as the table's buttons are: the pointer is polled
// until the button comes up.
void TrackPress(intptr_t lParam) {
  Note("down " + At(lParam));
  Point last{MessagePointX(lParam), MessagePointY(lParam)};
  // Each turn asks the device again, which gives the feeder its chance to supply the next move or
  // release; the loop would not end without a release.
  while (PrimaryButtonDown()) {
    const Point p = ReadPointerScreen();
    if (p.x != last.x || p.y != last.y)
      Note("at " + std::to_string(p.x) + " " + std::to_string(p.y));
    // Remembering the last point keeps repeated polls of a resting pointer out of seen.
    last = p;
  }
  Note("up");
}

void KeyDown(int key) {
  Note("key " + std::to_string(key));
  // The 7 comes back as wParam of the quit message and becomes the result of ToyMain.
  if (key == 'Q') PostQuit(7);
  if (key == 'S') ClockSleepMs(300);  // a busy stretch: the next input waits for it
  if (key == 'T') SetWindowTimer(MainWindowHandle, 1, 400);
  if (key == 'B') {
    // The call returns once the box is answered, so keys fed in the meantime go to the box and not
    // to ToyProc.
    const int answer =
        ShowMessageBox(MainWindowHandle, "Go \"on\"?", "Ask", BoxYesNo, IconQuestion, ModalOwner);
    Note("answer " + std::to_string(answer));
  }
  if (key == 'P') SoundPlayResource(129);
  // CreateDataFile and OpenDataFile return 0 on success.
  if (key == 'W' && CreateDataFile("toy.bin") == 0) {
    WriteBlock("\1\0\0\0", 4);
    CommitDataFile();
  }
  if (key == 'R' && OpenDataFile("toy.bin") == 0) {
    // Larger than the four bytes that W writes, so the size in the log shows what was read and not
    // what was asked for.
    char bytes[8];
    ReadBlock(bytes, 8);
    CloseDataFile();
  }
}

// A right click at x = 50 opens a menu of two items, chosen by letter.
void OpenMenu(int x, int y) {
  const PlatformMenu menu = MenuCreate();
  MenuAppendItem(menu, MenuString, 77, "&Go");
  MenuAppendItem(menu, MenuString, 78, "&Stay");
  // The chosen id arrives at the window as MsgCommand, where ToyProc notes it.
  MenuTrack(menu, x, y, MainWindowHandle);
  MenuDestroy(menu);
}

intptr_t ToyProc(PlatformWindow window, int id, intptr_t wParam, intptr_t lParam) {
  switch (id) {
    case MsgLeftButtonDown:
      TrackPress(lParam);
      return 0;
    case MsgRightButtonDown:
      Note("right " + At(lParam));
      if (MessagePointX(lParam) == 50) OpenMenu(MessagePointX(lParam), MessagePointY(lParam));
      return 0;
    case MsgKeyDown:
      KeyDown(static_cast<int>(wParam));
      return 0;
    case MsgChar:
      Note("char " + std::string(1, static_cast<char>(wParam)));
      return 0;
    case MsgTimer:
      Note("timer");
      return 0;
    case MsgCommand:
      Note("command " + std::to_string(wParam));
      return 0;
    case MsgDisplayChange:
      // The depth is in wParam and the size is packed in lParam, so the script's "display 200 100
      // 8" is noted as "display 8 200 100".
      Note("display " + std::to_string(wParam) + " " + At(lParam));
      return 0;
    case MsgDestroy:
      // Closing the window thus ends the loop with code 0, which the driver replaces by 3 when the
      // close came from the script running out.
      PostQuit(0);
      return 0;
    default:
      return DefaultWindowProc(window, id, wParam, lParam);
  }
}

int ToyMain(int, int, const char*, int) {
  if (running) return 5;  // a second start finds the first and ends
  running = 1;
  // Copied while the program runs, since the driver puts the variable and the working directory
  // back before Run returns.
  configSeen = std::getenv("XDG_CONFIG_HOME") != nullptr ? std::getenv("XDG_CONFIG_HOME") : "";
  startSeen = fs::current_path().string();
  MainWindowHandle = WindowCreate(WindowSpec{"Tallowmere Poker v1.0", "Toy", Rect{0, 0, 320, 240},
                                             ToyProc, WindowPlain, 0, 0x000000});
  ShowWindowState(MainWindowHandle, ShowNormal);
  Message m{};
  int got = 0;
  while ((got = GetMessageWait(&m)) > 0) DispatchWindowMessage(m);
  MainWindowHandle = 0;
  running = 0;
  // GetMessageWait gives 0 for the quit message, whose wParam holds the exit code; a negative
  // result is a failure and gives 1.
  return got == 0 ? static_cast<int>(m.wParam) : 1;
}

// When the program first asked for input, and what had reached it by then.
std::vector<std::string> firstInputs;
// Adds one entry for each call, holding the number of notes so far: a single "0" proves one call
// made before any input.
void NoteFirstInput() { firstInputs.push_back(std::to_string(seen.size())); }

std::string stateWritten;
int WriteToyState(const char* path) {
  stateWritten = path;
  std::ofstream(path) << "toy\n";
  return 1;
}

class DriverRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    seen.clear();
    firstInputs.clear();
    stateWritten.clear();
    char pattern[] = "/tmp/driver-run-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    options.width = 320;
    options.height = 240;
    // These three folders do not exist yet; the driver has to make them.
    options.outDir = folder + "/out";
    options.configDir = folder + "/config";
    options.startDir = folder + "/start";
    options.scriptPath = "toy.script";
  }
  void TearDown() override { fs::remove_all(folder); }

  // Runs the script on the toy; returns the driver's exit code.
  int Run(const char* script) {
    std::vector<ScriptCommand> commands;
    ScriptError error{};
    // A script that does not parse fails the test here, but the run still goes on with the
    // commands read so far.
    EXPECT_TRUE(ParseScript(script, std::string(script).size(), &commands, &error))
        << error.message;
    std::FILE* log = std::tmpfile();
    const int code =
        RunDriver(options, commands, DriverProgram{ToyMain, WriteToyState, NoteFirstInput}, log);
    // The log was written through this same stream, so it is read again from the start.
    std::rewind(log);
    logLines.clear();
    char line[512];
    while (std::fgets(line, sizeof line, log) != nullptr) {
      std::string text(line);
      // Drops the line feed, so that expected lines can be written without it.
      if (!text.empty() && text.back() == '\n') text.pop_back();
      logLines.push_back(text);
    }
    std::fclose(log);
    return code;
  }

  // The lines of the log whose text (after the time) starts with prefix.
  std::vector<std::string> LogWith(const std::string& prefix) {
    std::vector<std::string> lines;
    for (const std::string& l : logLines) {
      const size_t space = l.find(' ');
      // Compares from just after the time: in "250 exit 3" the space is at 3, so the text starts
      // at 4.
      if (l.compare(space + 1, prefix.size(), prefix) == 0) lines.push_back(l);
    }
    return lines;
  }

  std::string folder;
  DriverOptions options;
  std::vector<std::string> logLines;
};

using Lines = std::vector<std::string>;

TEST_F(DriverRunTest, EachInputArrivesAfterTheOneBeforeWasHandled) {
  EXPECT_EQ(Run("key S\nkey S\nclick 10 20\ntype ab\n"), 3);
  // A key's character arrives as the desktop's does: after the press, at
  // the next request for input.
  EXPECT_EQ(seen, (Lines{"0 key 83", "300 char s", "300 key 83", "600 char s", "600 down 10 20",
                         "601 up", "601 char a", "601 char b"}));
  EXPECT_EQ(LogWith("input"), (Lines{"0 input key S", "300 input key S", "600 input click 10 20",
                                     "601 input type ab"}));
}

TEST_F(DriverRunTest, TheFirstInputHookRunsOnceBeforeAnyInput) {
  EXPECT_EQ(Run("key C\nkey D\n"), 3);
  // One entry means one call, and its 0 means that nothing had reached the window by then.
  EXPECT_EQ(firstInputs, (Lines{"0"}));
  EXPECT_EQ(seen, (Lines{"0 key 67", "0 char c", "0 key 68", "0 char d"}));
}

TEST_F(DriverRunTest, KeysTypedAheadReachTheWindowThatOpenedMeanwhile) {
  // Both keys arrive before the program takes B; N then answers the box
  // that B opened, and neither character reaches the table.
  EXPECT_EQ(Run("keys B N\n"), 3);
  EXPECT_EQ(LogWith("input"), (Lines{"0 input keys B N"}));
  EXPECT_EQ(seen, (Lines{"0 key 66", "0 answer 7"}));
}

TEST_F(DriverRunTest, WaitLetsVirtualTimePassWithTimersFiring) {
  EXPECT_EQ(Run("key T\nwait 1000\nkey A\n"), 3);
  // The timer set at 0 repeats every 400 ms and so fires twice within the wait; A follows at
  // exactly 1000.
  EXPECT_EQ(seen, (Lines{"0 key 84", "0 char t", "400 timer", "800 timer", "1000 key 65",
                         "1000 char a"}));
}

TEST_F(DriverRunTest, AScriptThatRunsOutClosesTheProgramAndExitsThree) {
  // The close is sent once the wait is over, so both the closing of the window and the exit are
  // logged at 250.
  EXPECT_EQ(Run("wait 250\n"), 3);
  EXPECT_EQ(logLines.back(), "250 exit 3");
  EXPECT_EQ(LogWith("window"),
            (Lines{"0 window open main \"Toy\"", "250 window close main \"Toy\""}));
}

TEST_F(DriverRunTest, TheProgramsOwnExitCodeEndsTheRunAndTheRestIsNotFed) {
  EXPECT_EQ(Run("key Q\nkey A\nshot never\n"), 7);
  EXPECT_EQ(logLines.back(), "0 exit 7");
  // The quit ends the loop before the character of Q is taken, and the feeder is not asked for the
  // remaining commands.
  EXPECT_EQ(seen, (Lines{"0 key 81"}));
  EXPECT_FALSE(fs::exists(options.outDir + "/never.png"));
}

TEST_F(DriverRunTest, APressIsFollowedWhileTheProgramTracksIt) {
  EXPECT_EQ(Run("press 10 10\nmove 50 60\nwait 100\nmove 70 80\nrelease 70 80\nrclick 5 6\n"), 3);
  // The fifth note is the right click. The release at 70 80 adds no "at" of its own, because the
  // pointer is already there.
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[0], "0 down 10 10");
  // Compared from the space on, because the exact millisecond of a poll is not what is tested.
  EXPECT_EQ(seen[1].substr(seen[1].find(' ')), " at 50 60");
  EXPECT_EQ(seen[2].substr(seen[2].find(' ')), " at 70 80");
  // A hundred-odd polls of a millisecond each: the wait passed while held.
  EXPECT_GE(std::stoi(seen[2]), 100);
  EXPECT_EQ(seen[4].substr(seen[4].find(' ')), " right 5 6");
}

TEST_F(DriverRunTest, ShotsAndStatesGoToTheOutputFolder) {
  EXPECT_EQ(Run("shot first\nstate one\n"), 3);
  EXPECT_TRUE(fs::exists(options.outDir + "/first.png"));
  EXPECT_EQ(stateWritten, options.outDir + "/one.txt");
}

TEST_F(DriverRunTest, AShotThatCannotBeWrittenIsAScriptErrorAndEndsTheProgram) {
  // A directory with the name of the shot makes writing the file fail.
  fs::create_directories(options.outDir + "/taken.png");
  EXPECT_EQ(Run("shot taken\nkey A\n"), DriverScriptError);
  EXPECT_EQ(running, 0);
  // The failure closes the program at once, so key A is not fed.
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(logLines.back(), "0 exit 2");
}

TEST_F(DriverRunTest, TheProgramRunsInTheStartFolderWithTheConfigFolderAsXdgConfigHome) {
  // A known value set beforehand shows that the driver restores it and does not merely remove it.
  setenv("XDG_CONFIG_HOME", "/before", 1);
  const fs::path here = fs::current_path();
  // With an empty script the program is closed at its first request for input, after it has noted
  // its surroundings.
  EXPECT_EQ(Run(""), 3);
  EXPECT_EQ(configSeen, options.configDir);
  EXPECT_EQ(startSeen, options.startDir);
  EXPECT_EQ(fs::current_path(), here);
  EXPECT_STREQ(std::getenv("XDG_CONFIG_HOME"), "/before");
}

TEST_F(DriverRunTest, FreshTemporaryFoldersAreMadeAndRemoved) {
  options.configDir.clear();
  options.startDir.clear();
  EXPECT_EQ(Run(""), 3);
  // The tag given to MakeFolder is part of the folder's name, which tells the two temporary
  // folders apart.
  EXPECT_NE(configSeen.find("poker-config-"), std::string::npos);
  EXPECT_NE(startSeen.find("poker-start-"), std::string::npos);
  EXPECT_FALSE(fs::exists(configSeen));
  EXPECT_FALSE(fs::exists(startSeen));
}

TEST_F(DriverRunTest, BoxesSoundsCommandsAndSecondStartsAreLogged) {
  EXPECT_EQ(Run("key B\nkey N\nkey P\ncommand 40028\nsecond-start\ndisplay 200 100 8\n"), 3);
  // The quotes within the text are escaped by Quoted; the log itself holds \"on\".
  EXPECT_EQ(LogWith("box"), (Lines{"0 box \"Ask\" \"Go \\\"on\\\"?\" -> No"}));
  EXPECT_EQ(LogWith("window"),
            (Lines{"0 window open main \"Toy\"", "0 window open box \"Ask\"",
                   "0 window close box \"Ask\"", "0 window close main \"Toy\""}));
  EXPECT_EQ(LogWith("sound"), (Lines{"0 sound 129 played"}));
  // The toy is still running at that point, so the nested ToyMain call returns 5.
  EXPECT_EQ(LogWith("second-start"), (Lines{"0 second-start exit 5"}));
  EXPECT_EQ(seen[0], "0 key 66");
  EXPECT_EQ(seen[1], "0 answer 7");  // N's character went with the box
  EXPECT_EQ(seen[2], "0 key 80");
  EXPECT_EQ(seen[3], "0 char p");
  EXPECT_EQ(seen[4], "0 command 40028");
  EXPECT_EQ(seen[5], "0 display 8 200 100");
  EXPECT_EQ(LogWith("input"),
            (Lines{"0 input key B", "0 input key N", "0 input key P", "0 input command 40028",
                   "0 input second-start", "0 input display 200 100 8"}));
}

TEST_F(DriverRunTest, TheMenuIsLoggedWhenItOpensAndWhenAnItemIsChosen) {
  EXPECT_EQ(Run("rclick 50 40\nkey S\nrclick 50 40\nkey Escape\n"), 3);
  // The letter S picks "&Stay", item 78; Escape closes the second menu without a choice, hence two
  // openings and one choice.
  EXPECT_EQ(LogWith("menu"), (Lines{"0 menu open 50 40", "0 menu choose 78", "0 menu open 50 40"}));
  EXPECT_EQ(seen[1], "0 command 78");
  // The two right clicks and the command: S and Escape went to the menu and left no key notes.
  EXPECT_EQ(seen.size(), 3u);
  const Lines windows = LogWith("window");
  // Opening and closing of the main window and of the menu, which was shown twice: 2 + 2 * 2 = 6.
  ASSERT_EQ(windows.size(), 6u);
  EXPECT_EQ(windows[1], "0 window open menu \"\"");
}

TEST_F(DriverRunTest, DataFilesWrittenAndReadAreLoggedWithTheirSize) {
  EXPECT_EQ(Run("key W\nkey R\n"), 3);
  EXPECT_EQ(LogWith("file"), (Lines{"0 file write toy.bin 4", "0 file read toy.bin 4"}));
  // The toy gives a bare file name, and the file ends up in the start folder, its working
  // directory during the run.
  EXPECT_TRUE(fs::exists(options.startDir + "/toy.bin"));
}

}  // namespace
