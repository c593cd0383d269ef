// The driver's script language (docs/driver.md): one command a line, '#'
// starts a comment. The parser takes any bytes and never reads outside them;
// a script it cannot read is reported with the line at fault.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

enum ScriptOp : int {
  OpClick,        // a, b: the point
  OpPress,        // a, b
  OpRelease,      // a, b
  OpMove,         // a, b
  OpRightClick,   // a, b
  OpKey,          // a: a KeyCode (platform/input.h)
  OpKeys,         // keys: KeyCodes, pressed before the program takes any
  OpType,         // chars: the characters' code points (the text was UTF-8)
  OpFocusOut,     //
  OpFocusIn,      //
  OpDisplay,      // a, b, c: width, height, depth
  OpSecondStart,  //
  OpCommand,      // a: the command id
  OpWait,         // a: virtual milliseconds
  OpShot,         // text: the file name without .png
  OpState,        // text: the file name without .txt
};

struct ScriptCommand {
  int op;    // a ScriptOp
  int line;  // 1 for the first line of the script
  int a;
  int b;
  int c;
  std::string text;        // type: the text as written (UTF-8); shot, state: the name
  std::vector<int> chars;  // type: the characters, printable code points
  std::vector<int> keys;   // keys: the KeyCodes in order
};

struct ScriptError {
  int line;  // the line at fault, 1 for the first
  std::string message;
};

// Limits of the values a script may give.
constexpr int ScriptCoordinateLimit = 32767;  // |x| and |y| of a point
constexpr int ScriptDisplayLimit = 4096;      // width and height of a display
constexpr int ScriptWaitLimit = 86400000;     // one virtual day
constexpr int ScriptNameLimit = 64;           // bytes of a shot or state name
constexpr int ScriptTypeLimit = 1024;         // bytes of the text of a type

// Reads size bytes of a script. Returns 1 with out holding its commands in
// order, or 0 with error naming the first line that cannot be read (out is
// then left empty).
int ParseScript(const char* bytes, size_t size, std::vector<ScriptCommand>* out,
                ScriptError* error);

// The command as the log shows it: its word and values, one space apart
// ("click 120 300", "key Escape", "type Name.dmr").
std::string FormatScriptCommand(const ScriptCommand& command);

// The character that a key types on the desktop (letters in lower case,
// digits, the blank), or 0 for a key that types none.
int KeyCharacter(int key);

// Reads "WxH" or "WxHxDEPTH" (depth 24 when left out) within the display
// limits; returns 1 with the three values set, else 0.
int ParseDisplaySize(const std::string& text, int* width, int* height, int* depth);
