// Our help file read as the viewer reads it, checked against the game it
// describes: the pay table, the hint card's rows and the menu's commands,
// and the figures its strategy topic quotes, counted by the advisor.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "advisor/card_text.h"
#include "advisor/draw_counts.h"
#include "advisor/hint_strategy.h"
#include "advisor/hold_values.h"
#include "engine/game_state.h"
#include "engine/hint_card.h"
#include "platform/data_folder.h"
#include "platform/rooms/help/help_file.h"

namespace {

// Each test parses the file anew, so none sees a document another has used. The raw bytes stay in
// the fixture beside the parsed document and live as long as it does.
class HelpText : public ::testing::Test {
 protected:
  void SetUp() override {
    char path[PATH_MAX];
    ASSERT_EQ(FindDataFile("Dustmoor_se.HLP", path, sizeof path), 1);
    std::FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr);
    // One byte more than the limit, so a file that is too long shows up as more than
    // HelpMaxFileBytes bytes instead of being cut to a length that fits.
    bytes.resize(HelpMaxFileBytes + 1);
    // fread fills the full-sized buffer first, and then its count shrinks the vector, so the
    // parser gets just the bytes read.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    ASSERT_EQ(HelpParse(bytes.data(), static_cast<int>(bytes.size()), doc.get()), 1)
        << "damaged at line " << doc->errorLine;
  }
  // Rows and AllText use the result as an index without checking it, so the id passed on to them
  // must name a topic of the file.
  int Topic(const char* id) { return HelpFindTopic(*doc, id, static_cast<int>(std::strlen(id))); }
  // The cells of each table row of the topic.
  std::vector<std::vector<std::string>> Rows(int topic) {
    std::vector<std::vector<std::string>> rows;
    const HelpTopic& t = doc->topics[topic];
    for (int b = t.firstBlock; b < t.firstBlock + t.blockCount; ++b) {
      const HelpBlock& block = doc->blocks[b];
      // Prose and other blocks between the rows are passed over, so row numbers count table rows
      // and not blocks.
      if (block.kind != HelpTableRow) continue;
      int starts[HelpMaxColumns];
      int lengths[HelpMaxColumns];
      const int n = HelpSplitCells(block.text, block.length, starts, lengths, HelpMaxColumns);
      std::vector<std::string> cells;
      // Cells are pieces of the block's text given by start and length, so the length must go into
      // the string.
      for (int c = 0; c < n; ++c) cells.emplace_back(block.text + starts[c], lengths[c]);
      rows.push_back(cells);
    }
    return rows;
  }
  // Every text of the topic's blocks, one after another.
  std::string AllText(int topic) {
    std::string all;
    const HelpTopic& t = doc->topics[topic];
    for (int b = t.firstBlock; b < t.firstBlock + t.blockCount; ++b) {
      all.append(doc->blocks[b].text, doc->blocks[b].length);
      // The newline keeps a search from matching across two blocks, and lets the strategy test cut
      // out one item by looking for the next newline.
      all += '\n';
    }
    return all;
  }
  std::vector<char> bytes;
  std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
};

// Every topic but the contents itself, which must be topic 0, has to be linked there; that is why
// the loop starts at 1.
TEST_F(HelpText, EveryTopicIsLinkedFromTheContents) {
  EXPECT_STREQ(doc->title, "Tallowmere Poker Help");
  ASSERT_EQ(Topic("contents"), 0);
  const std::string contents = AllText(0);
  for (int t = 1; t < doc->topicCount; ++t) {
    // The closing brackets are part of the search: without them a topic "play" would pass on a
    // link to "playing".
    const std::string link = std::string("[[") + doc->topics[t].id + "]]";
    EXPECT_NE(contents.find(link), std::string::npos) << doc->topics[t].id;
  }
  // The loop above sees only the topics that exist, so a topic dropped together with its link
  // would go unnoticed without this list.
  for (const char* id : {"playing", "hands", "paytable", "strategy", "menu", "options", "saving",
                         "stats", "preferences", "keys"}) {
    EXPECT_GE(Topic(id), 0) << id;
  }
}

TEST_F(HelpText, ThePayTableHasTheGamesValues) {
  // Indexed by hand rank, as PayPerCoin is. The first rank has no label and no row, so the table
  // is one row shorter than the list of ranks.
  const char* const labels[HandRankCount] = {
      "",      "Jacks or Better", "Two Pairs",      "Three of a Kind", "Straight",
      "Flush", "Full House",      "Four of a Kind", "Straight Flush",  "Royal Flush"};
  // Rows are matched to ranks by label, so the help may list them in either direction.
  const auto rows = Rows(Topic("paytable"));
  ASSERT_EQ(rows.size(), static_cast<size_t>(HandRankCount - 1));
  for (const auto& row : rows) {
    // The label and then the pay for 1 to 5 coins, which makes the number of coins the index of
    // its cell.
    ASSERT_EQ(row.size(), 6u);
    int rank = 0;
    while (rank < HandRankCount && row[0] != labels[rank]) ++rank;
    // No label matched. Stopping here keeps PayPerCoin from being read past its end.
    ASSERT_LT(rank, HandRankCount) << row[0];
    for (int coins = 1; coins <= 5; ++coins) {
      // Pay grows in step with the coins: a rank paying 3 for one coin must show 3, 6, 9, 12 and
      // 15.
      EXPECT_EQ(std::atoi(row[coins].c_str()), PayPerCoin[rank] * coins) << row[0] << " " << coins;
    }
  }
}

TEST_F(HelpText, TheHintCardsRowsComeInItsOrderEachExplained) {
  const int topic = Topic("strategy");
  const auto rows = Rows(topic);
  // An assertion and not an expectation, because the loop indexes rows by the card's count.
  ASSERT_EQ(rows.size(), static_cast<size_t>(HintCardRowCount));
  const std::string all = AllText(topic);
  for (int i = 0; i < HintCardRowCount; ++i) {
    const char* const* row = HintCardRows[i];
    EXPECT_EQ(rows[i], (std::vector<std::string>{row[0], row[1]})) << i;
    // The colon and space tell the explaining item from the bare name in the table, which was
    // compared just above.
    EXPECT_NE(all.find(std::string(row[0]) + ": "), std::string::npos) << row[0];
  }
}

TEST_F(HelpText, EveryMenuCommandIsDescribed) {
  const std::string all = AllText(Topic("menu"));
  for (const char* item :
       {"New", "Open", "Save", "Save As...", "Quit", "Show Hint Card...", "Show Game Stats...",
        "Auto Hold", "Sound", "Help...", "About...", "Minimize"}) {
    // The colon also keeps short names apart: "Save" is not found in "Save As...: ".
    EXPECT_NE(all.find(std::string(item) + ": "), std::string::npos) << item;
  }
}

TEST_F(HelpText, ThePreferencesFileIsWhereTheGameKeepsIt) {
  // Both forms must be there: the folder named by the environment variable and the one under the
  // home directory that stands in when it is not set.
  const std::string all = AllText(Topic("preferences"));
  EXPECT_NE(all.find("$XDG_CONFIG_HOME/tallowmere-poker/dmrpfs.pfs"), std::string::npos);
  EXPECT_NE(all.find("~/.config/tallowmere-poker/dmrpfs.pfs"), std::string::npos);
}

// A figure of the strategy topic: in the item of a hint card row, the text
// with the number of draws of the row's hold of an example hand that end in
// one of the ranks.
struct Figure {
  const char* row;
  // Five two-character cards, each a rank and a suit with T for ten, one space apart. The test
  // reads them at fixed steps of three characters.
  const char* hand;
  // The counts of these ranks are added up, so one figure can cover "a flush or a straight".
  std::vector<int> ranks;
  const char* text;  // printf format of the count
};

// Worked for 8H 7H 6H 5H: 9H and 4H complete the straight flush, which is 2. The 7 other hearts
// make a flush and the 6 other nines and fours a straight, which is 13. The remaining 47 - 2 - 13
// = 32 pay nothing, as a pair of eights or lower does not count.
const Figure StrategyFigures[] = {
    {"4 cards to a royal flush",
     "AS KS QS JS JH",
     {RoyalFlush},
     "%d of the 47 cards left makes the royal flush"},
    {"4 cards to a straight flush (open)",
     "8H 7H 6H 5H 2C",
     {StraightFlush},
     "%d cards complete it"},
    {"4 cards to a straight flush (open)",
     "8H 7H 6H 5H 2C",
     {Flush, Straight},
     "%d others make a flush or a straight"},
    {"4 cards to a straight flush (open)",
     "8H 7H 6H 5H 2C",
     {LosingHand},
     "with no high card the other %d of the 47 pay nothing"},
    {"Two pairs", "KH KC 5D 5S 2C", {FullHouse}, "%d cards make a full house"},
    {"4 cards to a straight flush (inside)",
     "9H 7H 6H 5H 2C",
     {StraightFlush},
     "only %d card completes it"},
    {"4 cards to a straight flush (inside)",
     "9H 7H 6H 5H 2C",
     {Flush, Straight},
     "%d others make a flush or a straight"},
    {"4 cards to a flush", "2H 5H 8H JH 3C", {Flush}, "%d cards of the suit are left"},
    {"4 cards to a straight w/3 high cards",
     "TH JC QD KS 3C",
     {Straight},
     "%d cards complete 10, J, Q, K"},
    {"4 cards to a straight w/3 high cards",
     "9H JC QD KS 3C",
     {Straight},
     "%d cards one with a gap inside, as 9, J, Q, K"},
    {"4 cards to a straight w/3 high cards",
     "TH JC QD KS 3C",
     {JacksOrBetter},
     "%d cards pair a high card"},
    {"4 cards to a straight w/3 or more high cards",
     "AS KC QD JH 3C",
     {Straight},
     "%d cards complete J, Q, K, A"},
    {"3 cards to a straight flush (outside)",
     "5H 6H 7H 2C KS",
     {StraightFlush},
     "%d pairs of cards complete the straight flush"},
    {"3 cards to a straight flush (inside)",
     "5H 6H 8H 2C KS",
     {StraightFlush},
     "%d pairs of cards complete it"},
    {"4 cards to a straight w/3 high (inside)",
     "9H JC QD KS 3C",
     {Straight},
     "only %d cards complete an inside straight"},
};

// The match is exact, so a figure whose row name differs from the card in one character gives -1
// and fails its test.
int HintRowNamed(const std::string& name) {
  for (int i = 0; i < HintCardRowCount; ++i) {
    if (name == HintCardRows[i][0]) return i;
  }
  return -1;
}

// The places the row keeps of the hand: the one hold of its size that
// fits, -1 when there is none or more than one.
int HoldOfRow(const CardCode cards[CardPlaceCount], int row) {
  int found = -1;
  // Below the size of the empty hold, so that even mask 0 can be taken as a first find.
  int size = -1;
  for (int mask = 0; mask < HoldCount; ++mask) {
    if (!HoldFitsHintRow(cards, mask, row)) continue;
    if (HeldCards(mask) > size) {
      found = mask;
      size = HeldCards(mask);
    } else if (HeldCards(mask) == size) {
      // A tie clears the find but leaves the size, so a third hold of that size cannot bring it
      // back; only a larger one can.
      found = -1;
    }
  }
  return found;
}

// Each figure goes from row name to hold, from hold to counted draws, and from the count to the
// sentence the help must contain. A change in the hint card, the counting or the wording therefore
// shows up here.
TEST_F(HelpText, TheStrategyFiguresAreTheAdvisorsCounts) {
  const std::string all = AllText(Topic("strategy"));
  for (const Figure& figure : StrategyFigures) {
    const int row = HintRowNamed(figure.row);
    ASSERT_GE(row, 0) << figure.row;
    CardCode cards[CardPlaceCount];
    for (int place = 0; place < CardPlaceCount; ++place) {
      // Place 2 of "AS KS QS JS JH" starts at character 6 and reads "QS".
      cards[place] = ParseCard(figure.hand + 3 * place, 2);
      ASSERT_GE(cards[place], 0) << figure.hand;
    }
    const int mask = HoldOfRow(cards, row);
    ASSERT_GE(mask, 0) << figure.hand << " has no one hold of " << figure.row;
    HoldCounts counts;
    CountHolds(cards, &counts);
    int count = 0;
    // One call has counted the draws of all holds; the row's mask picks the one that matters.
    for (int rank : figure.ranks) count += counts.hands[mask][rank];
    char text[160];
    std::snprintf(text, sizeof text, figure.text, count);
    const size_t item = all.find(std::string(figure.row) + ": ");
    ASSERT_NE(item, std::string::npos) << figure.row;
    // Only the row's own item is searched, so the same words under another row do not count.
    // AllText ends each block with a newline, so there is an end to find.
    const std::string line = all.substr(item, all.find('\n', item) - item);
    EXPECT_NE(line.find(text), std::string::npos) << "\"" << text << "\" not in: " << line;
  }
  // The pay is taken from the game's table, so changing it there without the help fails here.
  EXPECT_NE(all.find("a straight pays " + std::to_string(PayPerCoin[Straight]) + " times the bet"),
            std::string::npos);
}

}  // namespace
