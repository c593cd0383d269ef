// The dump tool, run as a person would on files of the table's kinds.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/byte_order.h"
#include "storage/saved_game_image.h"
#include "tests/platform/temp_folder.h"

namespace {

// What one run of the tool printed and answered; exitCode is -1 when the pipe could not be opened
// or the command did not exit normally.
struct ToolRun {
  std::string output;
  int exitCode;
};

// Runs the tool through the shell with its error stream joined to its output, so messages are
// found whichever stream they use. The path stands in single quotes and so must not contain one.
ToolRun DumpTool(const std::string& path) {
  const std::string command = std::string(DUMP_SAVED_GAME) + " '" + path + "' 2>&1";
  ToolRun run{"", -1};
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return run;
  char chunk[512];
  // Reads to the end of the output before pclose, so the tool is never cut off while still
  // printing. The chunk has no terminating zero, hence the append by length.
  for (size_t n = std::fread(chunk, 1, sizeof chunk, pipe); n > 0;
       n = std::fread(chunk, 1, sizeof chunk, pipe)) {
    run.output.append(chunk, n);
  }
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// An image of a game between hands. Fields not set here are zero from the initialiser, and the
// expected lines of the first test count on that.
std::vector<unsigned char> NewGameImage() {
  GameState game{};
  game.phase = PhaseBetting;
  const CardCode royal[CardPlaceCount] = {35, 36, 37, 38, 26};
  for (int place = 0; place < CardPlaceCount; ++place) game.cards[place] = royal[place];
  game.credits = 1000;
  game.buttonStates[2] = ButtonDisabled;
  std::vector<unsigned char> bytes(SavedGameSize);
  EncodeSavedGame(game, bytes.data());
  return bytes;
}

TEST(DumpSavedGame, PrintsEveryFieldByNameAndTakesAGoodFile) {
  TempFolder folder;
  folder.Write("good.dmr", NewGameImage());
  const ToolRun run = DumpTool(folder / "good.dmr");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // Each line is searched for on its own, so their order is not checked. The newline at the end
  // stops "credits: 1000" from matching a longer number.
  for (const char* line :
       {"size: 304 bytes\n", "buttonStates: 0 0 2\n", "cards: 35 36 37 38 26\n", "phase: 1\n",
        "lastWin: 0\n", "bet: 0\n", "betPanelValue: 0\n", "lastRank: 0\n", "credits: 1000\n",
        "held: 0 0 0 0 0\n", "scoringMarks: 0 0 0 0 0\n", "taken\n"}) {
    EXPECT_NE(run.output.find(line), std::string::npos) << line << run.output;
  }
}

TEST(DumpSavedGame, NamesTheFieldAHostileFileBreaks) {
  TempFolder folder;
  std::vector<unsigned char> bytes = NewGameImage();
  // Three button states and five cards take 32 bytes, phase and lastWin 8 more, so bet starts at
  // 40.
  WriteInt32(bytes.data() + 40, 9);  // bet
  folder.Write("bad.dmr", bytes);
  const ToolRun run = DumpTool(folder / "bad.dmr");
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.output.find("refused: bet: 9 is outside 0..5\n"), std::string::npos) << run.output;
}

TEST(DumpSavedGame, SaysWhereAShortFileEnds) {
  TempFolder folder;
  std::vector<unsigned char> bytes = NewGameImage();
  // The cut falls right after lastWin, which makes bet the first field the file lacks. A short
  // file is still accepted, hence exit code 0.
  bytes.resize(40);
  folder.Write("short.dmr", bytes);
  const ToolRun run = DumpTool(folder / "short.dmr");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("size: 40 bytes\n"), std::string::npos);
  EXPECT_NE(run.output.find("from bet on"), std::string::npos) << run.output;
}

TEST(DumpSavedGame, AFileThatCannotBeReadIsExitCodeTwo) {
  TempFolder folder;
  // Code 2 keeps a file that cannot be read apart from one that was read and refused, which gives
  // 1.
  EXPECT_EQ(DumpTool(folder / "missing.dmr").exitCode, 2);
}

}  // namespace
