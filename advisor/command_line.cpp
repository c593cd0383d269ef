/*
 * Turns the program's arguments into one answer, on `out`, or one line of refusal on `err`. The
 * arguments are first sorted into options and plain words, then the option values are checked, and
 * only then is a mode chosen: help, version, the return table or advice on a hand. The steps share
 * one Options record, and each reports failure as a nonzero exit code that its caller passes
 * straight up.
 */
#include "advisor/command_line.h"

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <thread>

#include "advisor/card_text.h"
#include "advisor/hand_report.h"
#include "advisor/json_report.h"
#include "advisor/return_report.h"
#include "advisor/saved_hand.h"

#ifndef ADVISOR_VERSION
#error "the build names the version"
#endif

namespace {

constexpr int BadInput = 2;
constexpr int MaxThreads = 256;
constexpr int LossesListed = 12;
constexpr const char ProgramName[] = "tallowmere-advisor";

// The limits and the default pay table are written out here and again in the messages of
// ReadValues, so a change to MaxCoins or MaxThreads has to be repeated in the text.
constexpr const char Usage[] =
    "Usage: tallowmere-advisor [--coins N] [--pays LIST] [--all] [--json] CARD CARD CARD CARD CARD\n"
    "       tallowmere-advisor [--coins N] [--pays LIST] [--all] [--json] FILE.dmr\n"
    "       tallowmere-advisor --return [--pays LIST] [--all] [--json] [--threads N]\n"
    "       tallowmere-advisor --help | --version\n"
    "\n"
    "Tells, exactly, what the holds of a dealt hand are worth: the best hold, the\n"
    "hint card's and what it costs, and the next best holds; or the same for the\n"
    "hand of a game saved before its draw; or the return of the game over every\n"
    "deal with the best play and with the hint card. Cards are rank and suit:\n"
    "AS KD Th 10h 9c.\n"
    "\n"
    "  --coins N    the bet the values are in credits for, 1 to 5 coins (5, or the\n"
    "               saved game's bet); every coin pays alike, so the best play and\n"
    "               the return are the same at every bet\n"
    "  --pays LIST  another Jacks or Better pay table, R,SF,4K,FH,FL,ST,3K,2P,JB:\n"
    "               the royal flush at five coins, the others a coin (the game's\n"
    "               is 4000,50,25,9,6,4,3,2,1)\n"
    "  --all        every hold with the probability of each final hand; with\n"
    "               --return, also where the hint card loses most\n"
    "  --json       the same answer as JSON\n"
    "  --threads N  threads for --return (all processors)\n"
    "  --help       this text\n"
    "  --version    the advisor's version\n";

constexpr const char NoCards[] =
    "no cards: give five cards (AS KD Th 10h 9c), a saved game (FILE.dmr) or --return";

// These ids index OptionNames, Options::given and Options::values, so the rows of OptionNames must
// stay in this order.
enum OptionId { CoinsOption, ThreadsOption, PaysOption, ReturnOption, AllOption, JsonOption,
                HelpOption, VersionOption, OptionCount };

struct OptionName {
  const char* name;
  const char* alias;
  bool takesValue;
};

constexpr OptionName OptionNames[OptionCount] = {
    {"--coins", nullptr, true}, {"--threads", nullptr, true}, {"--pays", nullptr, true},
    {"--return", nullptr, false}, {"--all", nullptr, false},   {"--json", nullptr, false},
    {"--help", "-h", false},      {"--version", nullptr, false},
};

// Zero-filled before reading. The words and values point into argv and are not copied, so argv
// must outlive the record.
struct Options {
  bool given[OptionCount];
  const char* values[OptionCount];
  int coins;    // 0: not given
  int threads;  // 0: not given
  Pays pays;
  const char* words[16];
  int wordCount;
};

// Prints detail directly after problem, so one of the two must bring the space between them.
// Returning the exit code lets callers refuse in a single return statement.
int Refuse(std::FILE* err, const char* problem, const char* detail = "") {
  std::fprintf(err, "%s: %s%s\n", ProgramName, problem, detail);
  return BadInput;
}

// A number from min to max, or -1.
int ReadNumber(const char* text, int min, int max) {
  char* end = nullptr;
  errno = 0;
  const long value = std::strtol(text, &end, 10);
  // Rejects overflow (errno), text without digits (end == text), trailing characters as in "3x",
  // and values out of range, the last before the narrowing to int. Since -1 means failure, min
  // must not be negative.
  if (errno || end == text || *end || value < min || value > max) return -1;
  return static_cast<int>(value);
}

// Matches whole arguments only: "--coins=3" is not found, and ReadWords then refuses it as an
// unknown option.
int FindOption(const char* arg) {
  for (int id = 0; id < OptionCount; ++id) {
    const OptionName& o = OptionNames[id];
    if (std::strcmp(arg, o.name) == 0 || (o.alias && std::strcmp(arg, o.alias) == 0)) return id;
  }
  return -1;
}

int ReadWords(int argc, const char* const argv[], Options* options, std::FILE* err) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    const int id = FindOption(arg);
    if (id >= 0) {
      if (options->given[id]) return Refuse(err, OptionNames[id].name, " is given twice");
      options->given[id] = true;
      // The next argument is taken as the value whatever it looks like, even another option. At
      // the end of the line the value is an empty string, which ReadNumber refuses because it has
      // no digits.
      if (OptionNames[id].takesValue) options->values[id] = i + 1 < argc ? argv[++i] : "";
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

// Numbers not given stay 0, which no accepted value can be, so later code tests coins and threads
// for zero instead of looking at `given`.
int ReadValues(Options* options, std::FILE* err) {
  if (options->given[CoinsOption]) {
    options->coins = ReadNumber(options->values[CoinsOption], 1, MaxCoins);
    if (options->coins < 0) return Refuse(err, "--coins needs a number from 1 to 5");
  }
  if (options->given[ThreadsOption]) {
    options->threads = ReadNumber(options->values[ThreadsOption], 1, MaxThreads);
    if (options->threads < 0) return Refuse(err, "--threads needs a number from 1 to 256");
  }
  // Set first, so that the game's own table stands when --pays is absent.
  options->pays = GamePays();
  if (options->given[PaysOption]) {
    char problem[PaysProblemSize];
    if (ReadPays(options->values[PaysOption], &options->pays, problem)) return Refuse(err, problem);
  }
  return 0;
}

// The record is cleared first because ReadWords relies on `given` being false and wordCount being
// 0.
int ReadOptions(int argc, const char* const argv[], Options* options, std::FILE* err) {
  *options = {};
  if (const int refused = ReadWords(argc, argv, options, err)) return refused;
  return ReadValues(options, err);
}

// Ignores the case of the letters, so GAME.DMR counts too.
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
        // The card is not terminated where it ends inside its word, hence the explicit length, cut
        // to 20 characters to keep the message short.
        std::fprintf(err, "%s: unknown card \"%.*s\" (write rank and suit: AS, KD, Th, 10h, 9c)\n",
                     ProgramName, length > 20 ? 20 : length, start);
        return BadInput;
      }
      // Compares with the stored cards only, which are at most the first five.
      for (int i = 0; i < count && i < CardPlaceCount; ++i) {
        if (cards[i] != card) continue;
        char text[3];
        FormatCard(card, text);
        std::fprintf(err, "%s: the card %s is given twice\n", ProgramName, text);
        return BadInput;
      }
      if (count < CardPlaceCount) cards[count] = card;
      // Counts on past five without storing, so that seven distinct cards are reported as 7 and
      // the array is not overrun.
      ++count;
    }
  }
  if (count == 0) return Refuse(err, NoCards);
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
  // A single word is a file when it ends in .dmr or contains a slash, which no card does. With two
  // or more words each is read as cards, even one ending in .dmr.
  if (options.wordCount == 1 &&
      (EndsWithDmr(options.words[0]) || std::strchr(options.words[0], '/'))) {
    SavedHand saved;
    char problem[SavedHandProblemSize];
    if (ReadSavedHand(options.words[0], &saved, problem)) {
      std::fprintf(err, "%s: %s: %s\n", ProgramName, options.words[0], problem);
      return BadInput;
    }
    // From here 0 means a saved game with nothing held, as distinct from -1 for typed cards. Held
    // places 0 and 2 give 1 + 4 = 5.
    savedHold = 0;
    for (int place = 0; place < CardPlaceCount; ++place) {
      cards[place] = saved.cards[place];
      if (saved.held[place]) savedHold |= 1 << place;
    }
    // A bet given with --coins overrides the saved one.
    if (!options.coins) coins = saved.coins;
  } else if (const int refused = ReadCards(options, cards, err)) {
    return refused;
  }
  HandAdvice advice;
  AdviseHand(cards, coins, options.pays, &advice);
  // Must follow AdviseHand, which resets savedHold to -1.
  advice.savedHold = savedHold;
  if (options.given[JsonOption]) {
    PrintHandJson(out, advice, options.given[AllOption]);
  } else {
    PrintHandAdvice(out, advice, options.given[AllOption]);
  }
  return 0;
}

int PrintReturn(const Options& options, std::FILE* out) {
  // Static storage keeps the table off the stack; a later call in the same process reuses it.
  static ReturnTable table;
  int threads = options.threads;
  if (!threads) threads = static_cast<int>(std::thread::hardware_concurrency());
  ComputeReturnTable(options.pays, threads, &table);
  // Without --all the printers are asked for 0 losses.
  const int losses = options.given[AllOption] ? LossesListed : 0;
  if (options.given[JsonOption]) {
    PrintReturnJson(out, table, losses);
  } else {
    PrintReturnTable(out, table, losses);
  }
  return 0;
}

}  // namespace

int RunAdvisor(int argc, const char* const argv[], std::FILE* out, std::FILE* err) {
  Options options;
  if (const int refused = ReadOptions(argc, argv, &options, err)) return refused;
  // Help comes before version and before the checks on combined options, but after ReadOptions, so
  // a bad value is refused even beside --help.
  if (options.given[HelpOption]) {
    std::fputs(Usage, out);
    return 0;
  }
  if (options.given[VersionOption]) {
    std::fprintf(out, "%s %s\n", ProgramName, ADVISOR_VERSION);
    return 0;
  }
  // Options that would have no effect in the chosen mode are refused, not ignored: --coins and
  // cards with --return here, --threads without it below.
  if (options.given[ReturnOption]) {
    if (options.wordCount) return Refuse(err, "--return takes no cards");
    if (options.coins) {
      return Refuse(err, "--coins goes only with a hand: the return is the same at every bet");
    }
    return PrintReturn(options, out);
  }
  if (options.threads) return Refuse(err, "--threads goes only with --return");
  return AdviseOnHand(options, out, err);
}
