/*
 * Turns the bytes of a script into a list of commands, and a command back into the text the log
 * shows. ParseScript cuts the input into lines and gives each to ParseLine, which passes over
 * blank and comment lines, hands the raw text of "type" to ParseType, and sends the rest through
 * CheckBytes and SplitWords to ParseWords. A fault travels back up as a LineResult, and
 * ParseScript adds the line number to it and drops what was read before. The constant tables of
 * keys and plain commands are the only shared data.
 */
#include "tests/driver/script_parser.h"

#include <cstdint>
#include <utility>

#include "platform/input.h"
#include "platform/text_encoding.h"

namespace {

struct KeyName {
  const char* name;
  int code;
};

// Read in both directions: FindKey goes from name to code, KeyWord from code to name. Names match
// by exact case, and each is longer than one character, so none can clash with the single letters
// and digits that FindKey takes by themselves.
constexpr KeyName KeyNames[] = {
    {"Escape", KeyEscape}, {"F1", KeyF1},     {"Enter", KeyEnter},
    {"Space", KeySpace},   {"Tab", KeyTab},   {"Backspace", KeyBackspace},
    {"Delete", KeyDelete}, {"Left", KeyLeft}, {"Right", KeyRight},
    {"Up", KeyUp},         {"Down", KeyDown}, {"Home", KeyHome},
    {"End", KeyEnd},
};

// Commands of a fixed number of integer values, and the range of each.
struct Range {
  int low;
  int high;
};

// ranges[i] bounds the i-th value, which ParsePlain stores in a, b and c in that order. Only the
// first count entries are used; count must stay at 3 or below, as both the ranges and the fields
// stop there.
struct PlainCommand {
  const char* word;
  int op;
  int count;
  Range ranges[3];
};

constexpr Range Coordinate{-ScriptCoordinateLimit, ScriptCoordinateLimit};
constexpr Range DisplaySide{1, ScriptDisplayLimit};

// The range {8, 24} of the display depth still lets 9 to 23 through; ParsePlain narrows it to the
// two ends.
constexpr PlainCommand PlainCommands[] = {
    {"click", OpClick, 2, {Coordinate, Coordinate, {}}},
    {"press", OpPress, 2, {Coordinate, Coordinate, {}}},
    {"release", OpRelease, 2, {Coordinate, Coordinate, {}}},
    {"move", OpMove, 2, {Coordinate, Coordinate, {}}},
    {"rclick", OpRightClick, 2, {Coordinate, Coordinate, {}}},
    {"display", OpDisplay, 3, {DisplaySide, DisplaySide, {8, 24}}},
    {"second-start", OpSecondStart, 0, {}},
    {"command", OpCommand, 1, {{0, 65535}, {}, {}}},
    {"wait", OpWait, 1, {{0, ScriptWaitLimit}, {}, {}}},
};

int IsBlank(char c) { return c == ' ' || c == '\t'; }

// The words of a line, split at blanks.
std::vector<std::string> SplitWords(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !IsBlank(line[i])) ++i;
    // Blanks at the end of the line leave i equal to start, so no empty word is added.
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// A decimal integer with an optional leading '-', within range; 1 when it
// is one.
int ReadInteger(const std::string& word, Range range, int* out) {
  // A lone "-" does not count as a sign: i stays 0 and the digit test below refuses it.
  size_t i = word.size() > 1 && word[0] == '-' ? 1 : 0;
  if (i == word.size()) return 0;
  int64_t value = 0;
  for (; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9') return 0;
    value = value * 10 + (word[i] - '0');
    // Stops a long run of digits before the product can overflow 64 bits. The bounds of a Range
    // are ints and so lie below this limit; no valid value is lost.
    if (value > int64_t{1} << 32) return 0;
  }
  // "-0" becomes 0 and passes a range that starts at 0.
  if (word[0] == '-') value = -value;
  if (value < range.low || value > range.high) return 0;
  *out = static_cast<int>(value);
  return 1;
}

// Tries the table first, then a single 'A' to 'Z' or '0' to '9', whose code is the character
// itself. "a" is refused. On failure *code is left as it was.
int FindKey(const std::string& name, int* code) {
  for (const KeyName& k : KeyNames) {
    if (name == k.name) {
      *code = k.code;
      return 1;
    }
  }
  const int single = name.size() == 1;
  if (single && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= '0' && name[0] <= '9'))) {
    *code = name[0];
    return 1;
  }
  return 0;
}

int IsNameByte(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-' || c == '.';
}

// Shot and state names stay inside the output folder: letters, digits, '_',
// '-' and '.', not starting with '.'.
int IsSafeName(const std::string& name) {
  // Refusing a leading '.' rules out "." and "..", and IsNameByte has no '/', so a name cannot
  // lead to another folder. "a..b" is still accepted.
  if (name.empty() || name.size() > static_cast<size_t>(ScriptNameLimit) || name[0] == '.') {
    return 0;
  }
  for (char c : name) {
    if (!IsNameByte(c)) return 0;
  }
  return 1;
}

// Expects a code that FindKey gave. The table comes first so that the space key is written as
// "Space" and not as a blank, which would not read back as a key name.
std::string KeyWord(int code) {
  for (const KeyName& k : KeyNames) {
    if (k.code == code) return k.name;
  }
  return std::string(1, static_cast<char>(code));
}

// message is empty when ok is 1. It carries no line number, since the functions that parse one
// line do not know it.
struct LineResult {
  int ok;
  std::string message;
};

LineResult Fail(std::string message) { return LineResult{0, std::move(message)}; }

// "type" takes the rest of the line after the blank that follows the word,
// written in UTF-8; each character must be a printable one, which is what
// the program's text fields take.
LineResult ParseType(const std::string& rest, ScriptCommand* command) {
  if (rest.empty()) return Fail("type needs the text to type");
  // Counts bytes, not characters: a two-byte letter uses up two.
  if (rest.size() > static_cast<size_t>(ScriptTypeLimit)) {
    return Fail("type takes up to " + std::to_string(ScriptTypeLimit) + " bytes");
  }
  const int count = static_cast<int>(rest.size());
  for (int at = 0; at < count;) {
    uint32_t codePoint = 0;
    const int length = Utf8Decode(rest.data(), count, at, &codePoint);
    // A length of 0 must end the loop here, as at would not move on.
    if (length == 0) return Fail("type takes UTF-8 only");
    if (!TypesCharacter(static_cast<int>(codePoint))) {
      return Fail("type takes printable characters only");
    }
    command->chars.push_back(static_cast<int>(codePoint));
    at += length;
  }
  command->op = OpType;
  command->text = rest;
  return LineResult{1, ""};
}

LineResult ParsePlain(const PlainCommand& plain, const std::vector<std::string>& words,
                      ScriptCommand* command) {
  // words[0] is the command itself, so "click 1" has one value where two are wanted.
  if (static_cast<int>(words.size()) - 1 != plain.count) {
    return Fail(words[0] + " takes " + std::to_string(plain.count) + " value" +
                (plain.count == 1 ? "" : "s"));
  }
  int* const values[3] = {&command->a, &command->b, &command->c};
  for (int i = 0; i < plain.count; ++i) {
    const Range r = plain.ranges[i];
    if (!ReadInteger(words[i + 1], r, values[i])) {
      // A depth outside 8 to 24, or one that is no number, gets the same message as 16 does below,
      // rather than one that suggests a whole range.
      if (plain.op == OpDisplay && i == 2) return Fail("display depth must be 8 or 24");
      return Fail("'" + words[i + 1] + "' is not a whole number from " + std::to_string(r.low) +
                  " to " + std::to_string(r.high));
    }
  }
  if (plain.op == OpDisplay && command->c != 8 && command->c != 24) {
    return Fail("display depth must be 8 or 24");
  }
  command->op = plain.op;
  return LineResult{1, ""};
}

// words must not be empty. ParseLine sees to that: it calls this only when the first character
// that is not a blank is not '#', so at least one word is left once the comment is cut.
LineResult ParseWords(const std::vector<std::string>& words, ScriptCommand* command) {
  const std::string& word = words[0];
  for (const PlainCommand& plain : PlainCommands) {
    if (word == plain.word) return ParsePlain(plain, words, command);
  }
  if (word == "key") {
    if (words.size() != 2) return Fail("key takes one key name");
    if (!FindKey(words[1], &command->a)) return Fail("unknown key '" + words[1] + "'");
    command->op = OpKey;
    return LineResult{1, ""};
  }
  if (word == "keys") {
    if (words.size() < 2) return Fail("keys takes one or more key names");
    for (size_t i = 1; i < words.size(); ++i) {
      int code = 0;
      // The codes already pushed stay in command; that does no harm, because ParseScript discards
      // the command on a fault.
      if (!FindKey(words[i], &code)) return Fail("unknown key '" + words[i] + "'");
      command->keys.push_back(code);
    }
    command->op = OpKeys;
    return LineResult{1, ""};
  }
  if (word == "focus") {
    if (words.size() != 2 || (words[1] != "out" && words[1] != "in")) {
      return Fail("focus takes 'out' or 'in'");
    }
    command->op = words[1] == "out" ? OpFocusOut : OpFocusIn;
    return LineResult{1, ""};
  }
  if (word == "shot" || word == "state") {
    if (words.size() != 2) return Fail(word + " takes one name");
    if (!IsSafeName(words[1])) {
      return Fail("name '" + words[1] + "' must be letters, digits, '_', '-' or '.' (up to " +
                  std::to_string(ScriptNameLimit) + ", not starting with '.')");
    }
    command->op = word == "shot" ? OpShot : OpState;
    command->text = words[1];
    return LineResult{1, ""};
  }
  return Fail("unknown command '" + word + "'");
}

// Outside the text of "type", a line holds printable ASCII and blanks, and
// anything after '#'.
LineResult CheckBytes(const std::string& line) {
  for (char c : line) {
    const auto byte = static_cast<unsigned char>(c);
    // The rest is a comment, which may hold any bytes.
    if (byte == '#') break;
    if ((byte < 32 && byte != '\t') || byte > 126) return Fail("unexpected byte in the line");
  }
  return LineResult{1, ""};
}

// Parses one line (without its end); 1 in *present when it holds a command.
LineResult ParseLine(const std::string& line, ScriptCommand* command, int* present) {
  *present = 0;
  size_t start = 0;
  while (start < line.size() && IsBlank(line[start])) ++start;
  if (start == line.size() || line[start] == '#') return LineResult{1, ""};
  *present = 1;
  size_t end = start;
  while (end < line.size() && !IsBlank(line[end])) ++end;
  // "type" is picked out before CheckBytes and the cut at '#', so its text may hold UTF-8 and '#'.
  if (line.compare(start, end - start, "type") == 0) {
    // Skips just one blank, so further blanks belong to the text. When the word ends the line
    // there is nothing after it, and substr(end + 1) would throw.
    return ParseType(end < line.size() ? line.substr(end + 1) : std::string(), command);
  }
  const LineResult bytes = CheckBytes(line);
  if (!bytes.ok) return bytes;
  const size_t hash = line.find('#');
  return ParseWords(SplitWords(hash == std::string::npos ? line : line.substr(0, hash)), command);
}

}  // namespace

int ParseScript(const char* bytes, size_t size, std::vector<ScriptCommand>* out,
                ScriptError* error) {
  out->clear();
  int lineNumber = 0;
  size_t at = 0;
  // A last line without '\n' is still read, while a '\n' at the very end does not start another
  // line.
  while (at < size) {
    ++lineNumber;
    size_t end = at;
    while (end < size && bytes[end] != '\n') ++end;
    std::string line(bytes + at, end - at);
    // Removes one '\r', so that files with "\r\n" line ends read the same and the text of "type"
    // does not end in it.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    at = end + 1;
    // Made anew for each line, with its numbers at 0 and its lists empty, so that no value carries
    // over from the line before.
    ScriptCommand command{};
    command.line = lineNumber;
    int present = 0;
    const LineResult result = ParseLine(line, &command, &present);
    if (!result.ok) {
      out->clear();
      *error = ScriptError{lineNumber, result.message};
      return 0;
    }
    if (present) out->push_back(std::move(command));
  }
  return 1;
}

// Writes the parsed values, not the source line: "  press\t5   6  # down" comes out as "press 5
// 6". Only "type" keeps its text byte for byte.
std::string FormatScriptCommand(const ScriptCommand& command) {
  const auto point = [&](const char* word) {
    return std::string(word) + " " + std::to_string(command.a) + " " + std::to_string(command.b);
  };
  switch (command.op) {
    case OpClick:
      return point("click");
    case OpPress:
      return point("press");
    case OpRelease:
      return point("release");
    case OpMove:
      return point("move");
    case OpRightClick:
      return point("rclick");
    case OpKey:
      return "key " + KeyWord(command.a);
    case OpKeys: {
      std::string text = "keys";
      for (int code : command.keys) text += " " + KeyWord(code);
      return text;
    }
    case OpType:
      return "type " + command.text;
    case OpFocusOut:
      return "focus out";
    case OpFocusIn:
      return "focus in";
    case OpDisplay:
      return point("display") + " " + std::to_string(command.c);
    case OpSecondStart:
      return "second-start";
    case OpCommand:
      return "command " + std::to_string(command.a);
    case OpWait:
      return "wait " + std::to_string(command.a);
    case OpShot:
      return "shot " + command.text;
    case OpState:
      return "state " + command.text;
    default:
      return "?";
  }
}

// Works on key codes, where letters are the upper-case characters: 'A' gives 'a'.
int KeyCharacter(int key) {
  if (key >= 'A' && key <= 'Z') return key - 'A' + 'a';
  if ((key >= '0' && key <= '9') || key == KeySpace) return key;
  return 0;
}

int ParseDisplaySize(const std::string& text, int* width, int* height, int* depth) {
  std::vector<std::string> parts;
  size_t start = 0;
  // Runs one step past the last character to push the final part. "640x" thus gives "640" and "",
  // and ReadInteger refuses the empty one.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == 'x') {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  if (parts.size() != 2 && parts.size() != 3) return 0;
  int w = 0;
  int h = 0;
  int d = 24;
  // Reads into locals, so the caller's values stay untouched unless the whole text is valid.
  if (!ReadInteger(parts[0], DisplaySide, &w) || !ReadInteger(parts[1], DisplaySide, &h)) return 0;
  if (parts.size() == 3 && (!ReadInteger(parts[2], Range{8, 24}, &d) || (d != 8 && d != 24))) {
    return 0;
  }
  *width = w;
  *height = h;
  *depth = d;
  return 1;
}
