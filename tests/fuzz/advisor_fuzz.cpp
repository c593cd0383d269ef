// Arbitrary bytes as the advisor's outside input: as the words of its
// command line (cards, options, a pay table, a file name), as a pay table
// on its own, and as a saved game it is asked to read. The return table
// (--return) takes a good part of a second, so words naming it are left out.
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "advisor/card_text.h"
#include "advisor/command_line.h"
#include "advisor/pays.h"
#include "advisor/saved_hand.h"

static char filePath[] = "/tmp/advisor_fuzz_XXXXXX.dmr";

static std::FILE* Sink() {
  static std::FILE* sink = std::fopen("/dev/null", "w");
  return sink;
}

static void ReadAsSavedGame(const uint8_t* data, size_t size) {
  static const int fd = mkstemps(filePath, 4);
  if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) {
    std::abort();
  }
  SavedHand hand;
  char problem[SavedHandProblemSize];
  if (ReadSavedHand(filePath, &hand, problem) != 0 && problem[0] == '\0') std::abort();
  const char* argv[] = {"tallowmere-advisor", filePath};
  RunAdvisor(2, argv, Sink(), Sink());
}

static void RunAsCommandLine(const uint8_t* data, size_t size) {
  std::vector<std::string> words(1, "tallowmere-advisor");
  std::string word;
  for (size_t i = 0; i <= size; ++i) {
    const char c = i < size ? static_cast<char>(data[i]) : ' ';
    if (c != ' ' && c != '\n' && c != '\0') {
      word += c;
      continue;
    }
    if (!word.empty()) words.push_back(word);
    word.clear();
  }
  std::vector<const char*> argv;
  for (const std::string& w : words) {
    if (w == "--return" || w.find('/') != std::string::npos) return;
    ParseCard(w.c_str(), static_cast<int>(w.size()));
    argv.push_back(w.c_str());
  }
  RunAdvisor(static_cast<int>(argv.size()), argv.data(), Sink(), Sink());
}

// A table read is one the advisor can count with; a refusal says why.
static void ReadAsPays(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  Pays pays;
  char problem[PaysProblemSize] = "";
  if (ReadPays(text.c_str(), &pays, problem) != 0) {
    if (problem[0] == '\0') std::abort();
    return;
  }
  for (int rank = 0; rank < HandRankCount; ++rank) {
    const int32_t limit = rank == RoyalFlush ? MaxRoyalAtFiveCoins : MaxPayPerCoin * MaxCoins;
    if (pays.fiveCoins[rank] < 0 || pays.fiveCoins[rank] > limit) std::abort();
  }
  char again[PaysTextSize];
  FormatPays(pays, again);
  Pays reread;
  if (ReadPays(again, &reread, problem) != 0 ||
      std::memcmp(&pays, &reread, sizeof pays) != 0) {
    std::abort();
  }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  RunAsCommandLine(data, size);
  ReadAsPays(data, size);
  ReadAsSavedGame(data, size);
  return 0;
}
