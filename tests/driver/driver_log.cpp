/*
 * Turns what the platform layer reports into lines of text. LogStart keeps the stream and
 * registers one callback for each source of events; a callback picks fixed words for the codes it
 * is given, passes captions and box texts through Quoted, and hands the result to LogLine, which
 * puts the virtual time in front. The stream belongs to the caller: it is not closed here, and it
 * has to stay open for as long as lines may be logged.
 */
#include "tests/driver/driver_log.h"

#include <cstring>

#include "platform/rooms/boxes/message_box.h"
#include "platform/clock.h"
#include "platform/backends/headless/headless.h"
#include "platform/backends/headless/sound.h"
#include "platform/rooms/menu/popup_menu.h"
#include "storage/data_file.h"

namespace {

std::FILE* logFile = nullptr;

struct KindName {
  const char* className;
  const char* kind;
};

constexpr KindName Kinds[] = {
    {"Tallowmere Poker v1.0", "main"},
    {"#splash", "splash"},
    {"#about", "about"},
    {"#hint", "hint"},
    {"#stats", "stats"},
    {"MessageBox", "box"},
    {"#menu", "menu"},
    {"#chooser", "chooser"},
    {"#help", "help"},
};

void WindowSeen(PlatformWindow window, int opened) {
  LogLine(std::string("window ") + (opened ? "open " : "close ") + WindowKind(window) + " " +
          Quoted(WindowTitle(window)));
}

const char* AnswerLabel(int answer) {
  switch (answer) {
    case AnswerOk:
      return "OK";
    case AnswerCancel:
      return "Cancel";
    case AnswerYes:
      return "Yes";
    case AnswerNo:
      return "No";
    default:
      return "none";
  }
}

void BoxAnswered(const BoxRecord& box) {
  LogLine("box " + Quoted(box.caption) + " " + Quoted(box.text) + " -> " + AnswerLabel(box.answer));
}

const char* OutcomeLabel(int outcome) {
  switch (outcome) {
    case SoundPlayed:
      return "played";
    case SoundDropped:
      return "dropped";
    case SoundMissing:
      return "missing";
    default:
      return "silent";
  }
}

void SoundRequested(const HeadlessSoundRecord& record) {
  LogLine("sound " + std::to_string(record.id) + " " + OutcomeLabel(record.outcome));
}

// Only the menu itself is logged, not each submenu it opens.
void MenuSeen(int kind, int level, int a, int b) {
  if (kind == MenuEventOpen && level == 0) {
    LogLine("menu open " + std::to_string(a) + " " + std::to_string(b));
  }
  // For a choice, a is the id of the chosen item; the level is not checked here, unlike for an
  // opening.
  if (kind == MenuEventChoose) LogLine("menu choose " + std::to_string(a));
}

void FileMoved(int kind, const char* path, int bytes) {
  // Every kind but DataFileWrite is logged as a read.
  LogLine(std::string("file ") + (kind == DataFileWrite ? "write " : "read ") + path + " " +
          std::to_string(bytes));
}

}  // namespace

void LogStart(std::FILE* out) {
  logFile = out;
  SetWindowObserver(WindowSeen);
  HeadlessSetBoxAnsweredObserver(BoxAnswered);
  HeadlessSetSoundObserver(SoundRequested);
  MenuSetObserver(MenuSeen);
  SetDataFileObserver(FileMoved);
}

void LogStop() {
  SetWindowObserver(nullptr);
  HeadlessSetBoxAnsweredObserver(nullptr);
  HeadlessSetSoundObserver(nullptr);
  MenuSetObserver(nullptr);
  SetDataFileObserver(nullptr);
}

void LogLine(const std::string& text) {
  // Before the first LogStart there is no stream, and lines are dropped.
  if (logFile == nullptr) return;
  std::fprintf(logFile, "%u %s\n", static_cast<unsigned>(ClockNowMs()), text.c_str());
  // A program that crashes or hangs still leaves the lines logged before it did.
  std::fflush(logFile);
}

std::string Quoted(const char* text) {
  std::string out = "\"";
  for (const char* p = text; *p != '\0'; ++p) {
    // Plain char may be signed; a byte such as 0xe9 would then be negative, and shifting it would
    // index outside Hex.
    const auto byte = static_cast<unsigned char>(*p);
    if (byte == '"' || byte == '\\') {
      out += '\\';
      out += *p;
    } else if (byte == '\n') {
      out += "\\n";
    } else if (byte == '\t') {
      out += "\\t";
    } else if (byte == '\r') {
      out += "\\r";
    } else if (byte < 32 || byte > 126) {
      static const char Hex[] = "0123456789abcdef";
      out += "\\x";
      // High half first: 0xe9 gives 14 and 9, written as \xe9.
      out += Hex[byte >> 4];
      out += Hex[byte & 15];
    } else {
      out += *p;
    }
  }
  return out + "\"";
}

const char* WindowKind(PlatformWindow window) {
  const char* name = WindowClassName(window);
  for (const KindName& k : Kinds) {
    if (std::strcmp(name, k.className) == 0) return k.kind;
  }
  return "other";
}
