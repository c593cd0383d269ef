/*
 * Gathers the game's fields, a few other globals and the open windows into one text, and writes it
 * to a file in a single call. WriteStateFile builds that text from the global Game and the helpers
 * before it. The helpers that list values put the blank before each value themselves, so their
 * labels are written without a trailing one.
 */
#include "tests/driver/driver_state.h"

#include <cstdio>
#include <string>

#include "engine/game_state.h"
#include "platform/window.h"
#include "shell/main_window_proc.h"
#include "tests/driver/driver_log.h"
#include "view/table_layout.h"

namespace {

std::string Numbers(const int32_t* values, int count) {
  std::string text;
  // The blank comes before each value, so the result follows its label directly: 5 and 12 after
  // "cards" give "cards 5 12".
  for (int i = 0; i < count; ++i) text += " " + std::to_string(values[i]);
  return text;
}

// The cards whose dealt flag is set, in code order.
std::string DealtCards() {
  std::string text;
  for (int card = 0; card < DeckSize; ++card) {
    if (Game.dealt[card] != 0) text += " " + std::to_string(card);
  }
  return text;
}

// The file name as stored, after a blank: only '\' and bytes below 32 are
// escaped, so that the line stays one line. Nothing for an empty name.
std::string StoredName(const char* name) {
  std::string text = name[0] != '\0' ? " " : "";
  for (const char* p = name; *p != '\0' && p < name + FileNameSize; ++p) {
    // Unsigned, so that bytes from 128 up do not count as negative, and so below 32, where char is
    // signed: a tab (9) becomes \x09, byte 233 stays as it is.
    const auto byte = static_cast<unsigned char>(*p);
    if (byte == '\\') {
      text += "\\\\";
    } else if (byte < 32) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02x", byte);
      text += escape;
    } else {
      text += *p;
    }
  }
  return text;
}

std::string WindowLines() {
  PlatformWindow windows[MaxWindows];
  const int count = WindowsTopFirst(windows);
  std::string text;
  for (int i = 0; i < count; ++i) {
    Rect r{};
    WindowGetRect(windows[i], &r);
    text += std::string("window ") + WindowKind(windows[i]) + " " +
            Quoted(WindowTitle(windows[i])) + " " + std::to_string(r.left) + " " +
            std::to_string(r.top) + " " + std::to_string(r.right) + " " + std::to_string(r.bottom) +
            "\n";
  }
  return text;
}

}  // namespace

int WriteStateFile(const char* path) {
  // An existing file of that name is emptied here, so a failed write leaves no old state to be
  // taken for the new one.
  std::FILE* file = std::fopen(path, "w");
  if (file == nullptr) return 0;
  const std::string text =
      "phase " + std::to_string(Game.phase) + "\ncredits " + std::to_string(Game.credits) +
      "\nbet " + std::to_string(Game.bet) + "\nlastWin " + std::to_string(Game.lastWin) +
      "\nlastRank " + std::to_string(Game.lastRank) + "\nbetPanelValue " +
      std::to_string(Game.betPanelValue) + "\ncards" + Numbers(Game.cards, CardPlaceCount) +
      "\nheld" + Numbers(Game.held, CardPlaceCount) + "\nscoringMarks" +
      Numbers(Game.scoringMarks, CardPlaceCount) + "\nbuttonStates" +
      Numbers(Game.buttonStates, ButtonCount) + "\ndealt" + DealtCards() + "\nstats" +
      Numbers(Game.stats, HandRankCount + 1) + "\nautoHold " + std::to_string(Game.autoHold) +
      "\nsoundOn " + std::to_string(Game.soundOn) + "\nGameModified " +
      std::to_string(GameModified) + "\nFocusLost " + std::to_string(FocusLost) + "\nfileName" +
      StoredName(Game.fileName) + "\nMainWindowId " + std::to_string(MainWindowId) + "\n" +
      WindowLines();
  const int written = std::fputs(text.c_str(), file) >= 0;
  // fclose is called first so that the file is closed even after a failed write. Output is
  // buffered, so a full disk may show only here.
  return std::fclose(file) == 0 && written;
}
