// Our help file read as the viewer reads it, checked against the game it
// describes: the pay table, the hint card's rows and the menu's commands.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/game_state.h"
#include "engine/hint_card.h"
#include "platform/data_folder.h"
#include "platform/help/help_file.h"

namespace {

class HelpText : public ::testing::Test {
 protected:
  void SetUp() override {
    char path[PATH_MAX];
    ASSERT_EQ(FindDataFile("Dustmoor_se.HLP", path, sizeof path), 1);
    std::FILE* f = std::fopen(path, "rb");
    ASSERT_NE(f, nullptr);
    bytes.resize(HelpMaxFileBytes + 1);
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
    std::fclose(f);
    ASSERT_EQ(HelpParse(bytes.data(), static_cast<int>(bytes.size()), doc.get()), 1)
        << "damaged at line " << doc->errorLine;
  }
  int Topic(const char* id) { return HelpFindTopic(*doc, id, static_cast<int>(std::strlen(id))); }
  // The cells of each table row of the topic.
  std::vector<std::vector<std::string>> Rows(int topic) {
    std::vector<std::vector<std::string>> rows;
    const HelpTopic& t = doc->topics[topic];
    for (int b = t.firstBlock; b < t.firstBlock + t.blockCount; ++b) {
      const HelpBlock& block = doc->blocks[b];
      if (block.kind != HelpTableRow) continue;
      int starts[HelpMaxColumns];
      int lengths[HelpMaxColumns];
      const int n = HelpSplitCells(block.text, block.length, starts, lengths, HelpMaxColumns);
      std::vector<std::string> cells;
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
      all += '\n';
    }
    return all;
  }
  std::vector<char> bytes;
  std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
};

TEST_F(HelpText, EveryTopicIsLinkedFromTheContents) {
  EXPECT_STREQ(doc->title, "Tallowmere Poker Help");
  ASSERT_EQ(Topic("contents"), 0);
  const std::string contents = AllText(0);
  for (int t = 1; t < doc->topicCount; ++t) {
    const std::string link = std::string("[[") + doc->topics[t].id + "]]";
    EXPECT_NE(contents.find(link), std::string::npos) << doc->topics[t].id;
  }
  for (const char* id : {"playing", "hands", "paytable", "strategy", "menu", "options", "saving",
                         "stats", "preferences", "keys"}) {
    EXPECT_GE(Topic(id), 0) << id;
  }
}

TEST_F(HelpText, ThePayTableHasTheGamesValues) {
  const char* const labels[HandRankCount] = {
      "",      "Jacks or Better", "Two Pairs",      "Three of a Kind", "Straight",
      "Flush", "Full House",      "Four of a Kind", "Straight Flush",  "Royal Flush"};
  const auto rows = Rows(Topic("paytable"));
  ASSERT_EQ(rows.size(), static_cast<size_t>(HandRankCount - 1));
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 6u);
    int rank = 0;
    while (rank < HandRankCount && row[0] != labels[rank]) ++rank;
    ASSERT_LT(rank, HandRankCount) << row[0];
    for (int coins = 1; coins <= 5; ++coins) {
      EXPECT_EQ(std::atoi(row[coins].c_str()), PayPerCoin[rank] * coins) << row[0] << " " << coins;
    }
  }
}

TEST_F(HelpText, TheHintCardsRowsComeInItsOrderEachExplained) {
  const int topic = Topic("strategy");
  const auto rows = Rows(topic);
  ASSERT_EQ(rows.size(), static_cast<size_t>(HintCardRowCount));
  const std::string all = AllText(topic);
  for (int i = 0; i < HintCardRowCount; ++i) {
    const char* const* row = HintCardRows[i];
    EXPECT_EQ(rows[i], (std::vector<std::string>{row[0], row[1]})) << i;
    EXPECT_NE(all.find(std::string(row[0]) + ": "), std::string::npos) << row[0];
  }
}

TEST_F(HelpText, EveryMenuCommandIsDescribed) {
  const std::string all = AllText(Topic("menu"));
  for (const char* item :
       {"New", "Open", "Save", "Save As...", "Quit", "Show Hint Card...", "Show Game Stats...",
        "Auto Hold", "Sound", "Help...", "About...", "Minimize"}) {
    EXPECT_NE(all.find(std::string(item) + ": "), std::string::npos) << item;
  }
}

TEST_F(HelpText, ThePreferencesFileIsWhereTheGameKeepsIt) {
  const std::string all = AllText(Topic("preferences"));
  EXPECT_NE(all.find("$XDG_CONFIG_HOME/tallowmere-poker/dmrpfs.pfs"), std::string::npos);
  EXPECT_NE(all.find("~/.config/tallowmere-poker/dmrpfs.pfs"), std::string::npos);
}

}  // namespace
