/*
 * Checks the script parser from both sides: scripts it must read, with the values and log text
 * they give, and scripts it must refuse, with the line and message reported. Two tables drive the
 * single-line cases through AcceptedLine and RejectedLine; the separate tests cover what a table
 * row cannot show, such as key lists, code points, line counting, sizes and random input. Most go
 * through the helper Parse, while those that need the return value call ParseScript directly. The
 * last test covers the display size format.
 */
#include "tests/driver/script_parser.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/input.h"

namespace {

// Drops the return value: a refused script shows up as an empty list, because ParseScript clears
// its output on a fault. Pass error to see the reason.
std::vector<ScriptCommand> Parse(const std::string& text, ScriptError* error = nullptr) {
  std::vector<ScriptCommand> commands;
  ScriptError ignored{};
  ParseScript(text.data(), text.size(), &commands, error != nullptr ? error : &ignored);
  return commands;
}

// The name of a shot or state has no field of its own here; it is checked through formatted.
struct Accepted {
  const char* line;
  int op;
  int a;
  int b;
  int c;
  const char* formatted;  // as the log shows it
};

class AcceptedLine : public ::testing::TestWithParam<Accepted> {};

TEST_P(AcceptedLine, GivesItsCommandAndFormatsBack) {
  const Accepted& want = GetParam();
  ScriptError error{};
  const std::vector<ScriptCommand> commands = Parse(want.line, &error);
  // Must be an ASSERT, since commands[0] is read next; the parser's message is printed when the
  // line was refused.
  ASSERT_EQ(commands.size(), 1u) << error.message;
  const ScriptCommand& c = commands[0];
  EXPECT_EQ(c.op, want.op);
  EXPECT_EQ(c.a, want.a);
  EXPECT_EQ(c.b, want.b);
  EXPECT_EQ(c.c, want.c);
  EXPECT_EQ(c.line, 1);
  EXPECT_EQ(FormatScriptCommand(c), want.formatted);
}

// Besides one or more rows for most commands, the rows cover loose blanks with a comment, a tab as
// a blank, coordinates at both limits, and a '\r' left at the end of the line.
INSTANTIATE_TEST_SUITE_P(
    Commands, AcceptedLine,
    ::testing::Values(Accepted{"click 120 300", OpClick, 120, 300, 0, "click 120 300"},
                      Accepted{"  press\t5   6  # down", OpPress, 5, 6, 0, "press 5 6"},
                      Accepted{"release -3 0", OpRelease, -3, 0, 0, "release -3 0"},
                      Accepted{"move 32767 -32767", OpMove, 32767, -32767, 0, "move 32767 -32767"},
                      Accepted{"rclick 400 300", OpRightClick, 400, 300, 0, "rclick 400 300"},
                      Accepted{"key Escape", OpKey, KeyEscape, 0, 0, "key Escape"},
                      Accepted{"key F1", OpKey, KeyF1, 0, 0, "key F1"},
                      Accepted{"key Backspace", OpKey, KeyBackspace, 0, 0, "key Backspace"},
                      Accepted{"key Home", OpKey, KeyHome, 0, 0, "key Home"},
                      Accepted{"key Z", OpKey, 'Z', 0, 0, "key Z"},
                      Accepted{"key 7", OpKey, '7', 0, 0, "key 7"},
                      Accepted{"focus out", OpFocusOut, 0, 0, 0, "focus out"},
                      Accepted{"focus in", OpFocusIn, 0, 0, 0, "focus in"},
                      Accepted{"display 640 480 8", OpDisplay, 640, 480, 8, "display 640 480 8"},
                      Accepted{"second-start", OpSecondStart, 0, 0, 0, "second-start"},
                      Accepted{"command 40028", OpCommand, 40028, 0, 0, "command 40028"},
                      Accepted{"wait 6500 # splash and pause", OpWait, 6500, 0, 0, "wait 6500"},
                      Accepted{"wait 0", OpWait, 0, 0, 0, "wait 0"},
                      Accepted{"shot table_1.a-b", OpShot, 0, 0, 0, "shot table_1.a-b"},
                      Accepted{"state after\r", OpState, 0, 0, 0, "state after"}));

// message needs to be only a piece of the text, so a row can check the part that matters, such as
// the range.
struct Rejected {
  const char* line;
  const char* message;  // a part of the error
};

class RejectedLine : public ::testing::TestWithParam<Rejected> {};

TEST_P(RejectedLine, NamesTheLineAndTheFault) {
  const std::string script = std::string("wait 1\n# fine\n\n") + GetParam().line + "\nwait 2\n";
  ScriptError error{};
  std::vector<ScriptCommand> commands;
  EXPECT_EQ(ParseScript(script.data(), script.size(), &commands, &error), 0);
  EXPECT_TRUE(commands.empty());
  EXPECT_EQ(error.line, 4);
  EXPECT_NE(error.message.find(GetParam().message), std::string::npos) << error.message;
}

// The long number has more digits than 64 bits can hold; ReadInteger gives up at its tenth 9, once
// the value passes 2^32. Of the "type" rows, \xe9 starts a sequence that is cut short,
// \xed\xa0\x80 encodes a surrogate, which UTF-8 forbids, and \xc2\x85 is valid UTF-8 for the
// control character U+0085, so it fails the later, printable check instead.
INSTANTIATE_TEST_SUITE_P(
    Faults, RejectedLine,
    ::testing::Values(
        Rejected{"jump 1 2", "unknown command 'jump'"},
        Rejected{"Click 1 2", "unknown command 'Click'"},
        Rejected{"click 1", "click takes 2 values"},
        Rejected{"click 1 2 3", "click takes 2 values"},
        Rejected{"click 1 y", "'y' is not a whole number"},
        Rejected{"click 1 +2", "'+2' is not a whole number"},
        Rejected{"click 1 32768", "from -32767 to 32767"},
        Rejected{"move 99999999999999999999 1", "is not a whole number"},
        Rejected{"click - 1", "'-' is not"}, Rejected{"wait -1", "from 0 to 86400000"},
        Rejected{"wait 86400001", "from 0 to 86400000"}, Rejected{"wait", "wait takes 1 value"},
        Rejected{"command 65536", "from 0 to 65535"},
        Rejected{"display 640 480 16", "depth must be 8 or 24"},
        Rejected{"display 0 480 24", "from 1 to 4096"},
        Rejected{"display 640 480", "display takes 3 values"},
        Rejected{"key escape", "unknown key 'escape'"}, Rejected{"key a", "unknown key 'a'"},
        Rejected{"key F2", "unknown key 'F2'"}, Rejected{"key", "key takes one key name"},
        Rejected{"keys", "keys takes one or more key names"},
        Rejected{"keys F1 Down b", "unknown key 'b'"},
        Rejected{"focus", "focus takes 'out' or 'in'"},
        Rejected{"focus away", "focus takes 'out' or 'in'"},
        Rejected{"second-start now", "second-start takes 0 values"},
        Rejected{"shot ../escape", "must be letters, digits"},
        Rejected{"shot a/b", "must be letters, digits"},
        Rejected{"shot .hidden", "not starting with '.'"},
        Rejected{"state", "state takes one name"}, Rejected{"shot a b", "shot takes one name"},
        Rejected{"type", "type needs the text"}, Rejected{"type ", "type needs the text"},
        Rejected{"type caf\xe9", "UTF-8 only"}, Rejected{"type \xed\xa0\x80", "UTF-8 only"},
        Rejected{"type \xc2\x85", "printable characters only"},
        Rejected{"type a\tb", "printable characters only"},
        Rejected{"type \x7f", "printable characters only"},
        Rejected{"click 1\x01 2", "unexpected byte"}, Rejected{"wait 5\xff", "unexpected byte"}));

// The first blank after the word separates; the second is text, as are the '#' and the blank at
// the end. Only "\r\n" is removed.
TEST(ScriptParser, TypeTakesTheRestOfTheLineAfterOneBlank) {
  const std::vector<ScriptCommand> commands = Parse("type  My game #1.dmr \r\n");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].op, OpType);
  EXPECT_EQ(commands[0].text, " My game #1.dmr ");
  const std::string text = commands[0].text;
  ASSERT_EQ(commands[0].chars.size(), text.size());
  // The text is plain ASCII, so each byte equals its code point.
  for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(commands[0].chars[i], text[i]);
  EXPECT_EQ(FormatScriptCommand(commands[0]), "type  My game #1.dmr ");
}

// The characters take one to four bytes each, 19 bytes for ten code points. The literal is split
// before the 5 because a hex escape runs on over any hex digits that follow, and would take the 5
// in.
TEST(ScriptParser, TypeTakesUtf8AndGivesCodePoints) {
  const std::vector<ScriptCommand> commands = Parse(
      "type Caf\xc3\xa9 \xe2\x82\xac"
      "5\xd0\x96\xe6\x97\xa5\xf0\x9f\x82\xa1\n");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].chars,
            (std::vector<int>{'C', 'a', 'f', 0xe9, ' ', 0x20AC, '5', 0x416, 0x65E5, 0x1F0A1}));
  EXPECT_EQ(FormatScriptCommand(commands[0]),
            "type Caf\xc3\xa9 \xe2\x82\xac"
            "5\xd0\x96\xe6\x97\xa5\xf0\x9f\x82\xa1");
}

// Mixes names from the key table with a single letter, whose code is the character itself, and
// ends with a comment that must not be taken for key names.
TEST(ScriptParser, KeysTakesKeyNamesInOrder) {
  const std::vector<ScriptCommand> commands = Parse("keys F1 Down Right A Escape # ahead\n");
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].op, OpKeys);
  EXPECT_EQ(commands[0].keys, (std::vector<int>{KeyF1, KeyDown, KeyRight, 'A', KeyEscape}));
  EXPECT_EQ(FormatScriptCommand(commands[0]), "keys F1 Down Right A Escape");
}

// Covers both ends of the letter and digit ranges, the space key, and named keys that must give 0
// because they type no character.
TEST(ScriptParser, AKeysCharacterIsWhatTheDesktopTypes) {
  struct Case {
    int key;
    int character;
  };
  for (const Case c : {Case{'A', 'a'}, Case{'Z', 'z'}, Case{'0', '0'}, Case{'9', '9'},
                       Case{KeySpace, ' '}, Case{KeyEnter, 0}, Case{KeyEscape, 0}, Case{KeyF1, 0},
                       Case{KeyBackspace, 0}, Case{KeyTab, 0}, Case{KeyDown, 0}}) {
    EXPECT_EQ(KeyCharacter(c.key), c.character) << c.key;
  }
}

// The limit applies to the text alone: "type " and 1024 letters pass, one letter more is refused.
TEST(ScriptParser, TypeTextHasALimit) {
  ScriptError error{};
  EXPECT_EQ(Parse("type " + std::string(ScriptTypeLimit, 'a')).size(), 1u);
  EXPECT_TRUE(Parse("type " + std::string(ScriptTypeLimit + 1, 'a'), &error).empty());
  EXPECT_NE(error.message.find("up to 1024 bytes"), std::string::npos);
}

TEST(ScriptParser, CommentsBlankLinesAndLineEndsAreSkippedAndLinesCounted) {
  const std::vector<ScriptCommand> commands =
      Parse("# start\r\n\n   \t\nwait 6500\r\nclick 1 2 # deal\n\n# end\nshot last");
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].line, 4);
  EXPECT_EQ(commands[1].line, 5);
  EXPECT_EQ(commands[2].line, 8);
  EXPECT_EQ(commands[2].text, "last");
}

TEST(ScriptParser, CommentsMayHoldAnyBytes) {
  EXPECT_EQ(Parse(std::string("wait 1 # caf\xc3\xa9 \x01\x7f\n# \xff\n", 17)).size(), 1u);
}

TEST(ScriptParser, AnEmptyScriptHasNoCommands) {
  ScriptError error{};
  std::vector<ScriptCommand> commands;
  EXPECT_EQ(ParseScript("", 0, &commands, &error), 1);
  EXPECT_TRUE(commands.empty());
}

// The size decides where the script ends, not a NUL. With all 8 bytes the '\0' is part of the line
// and is refused as an unexpected byte; with 6 the script is just "wait 1".
TEST(ScriptParser, NulBytesAndBytesPastTheSizeAreNotRead) {
  const char bytes[] = {'w', 'a', 'i', 't', ' ', '1', '\0', '2'};
  ScriptError error{};
  std::vector<ScriptCommand> commands;
  EXPECT_EQ(ParseScript(bytes, sizeof bytes, &commands, &error), 0);
  EXPECT_EQ(error.line, 1);
  // Uses the same list again, which ParseScript clears at its start.
  EXPECT_EQ(ParseScript(bytes, 6, &commands, &error), 1);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].a, 1);
}

// The fixed seed gives the same 2000 scripts on each run, of 0 to 63 bytes.
TEST(ScriptParser, RandomBytesAreEitherReadOrRefusedWithALine) {
  std::mt19937 random(12345);
  // Holds the letters of several command words along with digits, blanks, '#', line ends and two
  // bytes that are not allowed outside comments.
  const std::string alphabet = "clickwaitype 0123456789-#\n\r\tshot\x01\xff";
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 64, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    ScriptError error{0, ""};
    std::vector<ScriptCommand> commands;
    if (ParseScript(text.data(), text.size(), &commands, &error) == 0) {
      EXPECT_GE(error.line, 1);
      EXPECT_FALSE(error.message.empty());
    }
  }
}

TEST(DisplaySize, ReadsWidthHeightAndAnOptionalDepth) {
  int w = 0;
  int h = 0;
  int d = 0;
  EXPECT_EQ(ParseDisplaySize("640x480", &w, &h, &d), 1);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 480);
  // d was 0 before the call, so 24 shows that the default is written out.
  EXPECT_EQ(d, 24);
  EXPECT_EQ(ParseDisplaySize("1024x768x8", &w, &h, &d), 1);
  EXPECT_EQ(d, 8);
  // "640x" and "x480" have an empty part, "640X480" has no lower-case 'x' and so is one part, and
  // depth 16 lies between 8 and 24 but is neither. "0x480" and "4097x10" fall just outside the
  // allowed sides, 1 to 4096.
  for (const char* bad : {"", "640", "640x", "x480", "640x480x16", "640x480x24x1", "0x480",
                          "4097x10", "640X480", "-640x480"}) {
    EXPECT_EQ(ParseDisplaySize(bad, &w, &h, &d), 0) << bad;
  }
}

}  // namespace
