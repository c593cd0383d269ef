#include "advisor/command_line.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>

#include "advisor/card_text.h"
#include "advisor/hand_advice.h"
#include "advisor/return_report.h"
#include "advisor/saved_hand.h"

namespace {

constexpr int BadInput = 2;
constexpr int MaxThreads = 256;
constexpr int LossesListed = 12;
constexpr const char ProgramName[] = "tallowmere-advisor";

constexpr const char Usage[] =
    "Usage: tallowmere-advisor [--coins N] CARD CARD CARD CARD CARD\n"
    "       tallowmere-advisor [--coins N] FILE.dmr\n"
    "       tallowmere-advisor --return [--coins N] [--threads N]\n"
    "\n"
    "Ranks all 32 holds of a dealt hand by the credits each returns per credit\n"
    "bet, exactly, with the probability of every final hand and the hold of the\n"
    "hint card; or does the same for the hand of a game saved before its draw;\n"
    "or prints the return of the game over every deal, with the best hold and\n"
    "with the hint card. Cards are rank and suit: AS KD Th 10h 9c.\n"
    "\n"
    "  --coins N    the bet, 1 to 5 coins (a hand: 5 or the saved bet;\n"
    "               --return: every bet)\n"
    "  --threads N  threads for --return (all processors)\n";

struct Options {
  int coins;    // 0: not given
  int threads;  // 0: not given
  bool returnTable;
  bool help;
  const char* words[16];
  int wordCount;
};

// A number from min to max, or -1.
int ReadNumber(const char* text, int min, int max) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  if (errno || end == text || *end || value < min || value > max) return -1;
  return static_cast<int>(value);
}

int Refuse(std::FILE* err, const char* problem, const char* detail = "") {
  std::fprintf(err, "%s: %s%s\n", ProgramName, problem, detail);
  return BadInput;
}

int ReadOptions(int argc, const char* const argv[], Options* options, std::FILE* err) {
  *options = {};
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const bool coins = std::strcmp(arg, "--coins") == 0;
    const bool threads = std::strcmp(arg, "--threads") == 0;
    if (coins || threads) {
      const int value = i + 1 < argc ? ReadNumber(argv[++i], 1, coins ? MaxCoins : MaxThreads) : -1;
      if (value < 0) {
        return Refuse(err, coins ? "--coins needs a number from 1 to 5"
                                 : "--threads needs a number from 1 to 256");
      }
      (coins ? options->coins : options->threads) = value;
    } else if (std::strcmp(arg, "--return") == 0) {
      options->returnTable = true;
    } else if (std::strcmp(arg, "--help") == 0 || std::strcmp(arg, "-h") == 0) {
      options->help = true;
    } else if (arg[0] == '-' && arg[1]) {
      return Refuse(err, "unknown option ", arg);
    } else if (options->wordCount == static_cast<int>(std::size(options->words))) {
      return Refuse(err, "too many arguments");
    } else {
      options->words[options->wordCount++] = arg;
    }
  }
  return 0;
}

bool EndsWithDmr(const char* text) {
  const size_t length = std::strlen(text);
  if (length < 4) return false;
  const char* tail = text + length - 4;
  return tail[0] == '.' && std::tolower(static_cast<unsigned char>(tail[1])) == 'd' &&
         std::tolower(static_cast<unsigned char>(tail[2])) == 'm' &&
         std::tolower(static_cast<unsigned char>(tail[3])) == 'r';
}

// Five cards from the words, which may hold several cards each ("AS KS").
int ReadCards(const Options& options, CardCode cards[CardPlaceCount], std::FILE* err) {
  int count = 0;
  for (int w = 0; w < options.wordCount; ++w) {
    for (const char* p = options.words[w]; *p;) {
      if (std::isspace(static_cast<unsigned char>(*p))) {
        ++p;
        continue;
      }
      const char* start = p;
      while (*p && !std::isspace(static_cast<unsigned char>(*p))) ++p;
      const int length = static_cast<int>(p - start);
      const CardCode card = ParseCard(start, length);
      if (card < 0) {
        std::fprintf(err, "%s: unknown card \"%.*s\" (write rank and suit: AS, KD, Th, 10h, 9c)\n",
                     ProgramName, length > 20 ? 20 : length, start);
        return BadInput;
      }
      for (int i = 0; i < count && i < CardPlaceCount; ++i) {
        if (cards[i] != card) continue;
        char text[3];
        FormatCard(card, text);
        std::fprintf(err, "%s: the card %s is given twice\n", ProgramName, text);
        return BadInput;
      }
      if (count < CardPlaceCount) cards[count] = card;
      ++count;
    }
  }
  if (count != CardPlaceCount) {
    std::fprintf(err, "%s: a hand is five cards, not %d\n", ProgramName, count);
    return BadInput;
  }
  return 0;
}

int AdviseOnHand(const Options& options, std::FILE* out, std::FILE* err) {
  CardCode cards[CardPlaceCount];
  int coins = options.coins ? options.coins : MaxCoins;
  int savedHold = -1;
  if (options.wordCount == 1 &&
      (EndsWithDmr(options.words[0]) || std::strchr(options.words[0], '/'))) {
    SavedHand saved;
    char problem[SavedHandProblemSize];
    if (ReadSavedHand(options.words[0], &saved, problem)) {
      std::fprintf(err, "%s: %s: %s\n", ProgramName, options.words[0], problem);
      return BadInput;
    }
    savedHold = 0;
    for (int place = 0; place < CardPlaceCount; ++place) {
      cards[place] = saved.cards[place];
      if (saved.held[place]) savedHold |= 1 << place;
    }
    if (!options.coins) coins = saved.coins;
  } else if (const int refused = ReadCards(options, cards, err)) {
    return refused;
  }
  HandAdvice advice;
  AdviseHand(cards, coins, &advice);
  advice.savedHold = savedHold;
  PrintHandAdvice(out, advice);
  return 0;
}

int PrintReturn(const Options& options, std::FILE* out) {
  static ReturnTable tables[MaxCoins];
  int threads = options.threads;
  if (!threads) threads = static_cast<int>(std::thread::hardware_concurrency());
  const int first = options.coins ? options.coins : 1;
  const int last = options.coins ? options.coins : MaxCoins;
  for (int coins = first; coins <= last; ++coins) {
    ComputeReturnTable(coins, threads, &tables[coins - first]);
  }
  PrintReturnTables(out, tables, last - first + 1, LossesListed);
  return 0;
}

}  // namespace

int RunAdvisor(int argc, const char* const argv[], std::FILE* out, std::FILE* err) {
  FillPayTable();
  Options options;
  if (const int refused = ReadOptions(argc, argv, &options, err)) return refused;
  if (options.help) {
    std::fputs(Usage, out);
    return 0;
  }
  if (options.returnTable) {
    if (options.wordCount) return Refuse(err, "--return takes no cards");
    return PrintReturn(options, out);
  }
  if (options.threads) return Refuse(err, "--threads goes only with --return");
  if (!options.wordCount) {
    std::fputs(Usage, err);
    return BadInput;
  }
  return AdviseOnHand(options, out, err);
}
