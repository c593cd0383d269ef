/*
 * Feeds help texts to HelpParse and checks the topics, blocks and keywords it fills in, or the
 * line it blames when it refuses a text. One good sample serves the tests of reading, link spans,
 * line ends and random damage, while short texts built on a two-line head cover the errors and
 * limits. HelpNextSpan and HelpSplitCells are checked as the second step, which takes the stored
 * text apart into links and table cells.
 */
#include "platform/rooms/help/help_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Documents are large: one per test, on the heap.
std::unique_ptr<HelpDocument> Parse(const std::string& text, int* ok) {
  // When a caller passes a literal such as Good, text is a temporary that is gone soon after this
  // returns. The tests still read block texts from the document, so it must keep its own copy.
  auto doc = std::make_unique<HelpDocument>();
  *ok = HelpParse(text.data(), static_cast<int>(text.size()), doc.get());
  return doc;
}

// A block's text is taken by its length, not up to a terminator.
std::string Text(const HelpBlock& b) { return std::string(b.text, b.length); }

const char* const Good =
    "# a comment\n"
    "@help 1 Sample Help\n"
    "\n"
    "@topic first The First Topic\n"
    "@keywords zebra; Apple ;banana\n"
    "Some   text\ton one line\n"
    "  and more on the next.\n"
    "\n"
    "A second [[second|paragraph link]] and [[second]].\n"
    "@heading A heading\n"
    "@item An item\n"
    "that goes on\n"
    "@head One | Two\n"
    "@row a | [[first|b|c]]\n"
    "@topic second Second\n"
    "@keywords apple\n"
    "Back to [[first]].\n";

// The first topic has two paragraphs, a heading, an item, a table head and a row, six blocks in
// all, so the second topic starts at block 6. Lines that follow each other are joined with one
// space, and runs of blanks shrink to one.
TEST(HelpFile, ReadsTopicsBlocksAndKeywords) {
  int ok = 0;
  auto doc = Parse(Good, &ok);
  ASSERT_EQ(ok, 1);
  EXPECT_STREQ(doc->title, "Sample Help");
  ASSERT_EQ(doc->topicCount, 2);
  EXPECT_STREQ(doc->topics[0].id, "first");
  EXPECT_STREQ(doc->topics[0].title, "The First Topic");
  ASSERT_EQ(doc->topics[0].blockCount, 6);
  const HelpBlock* b = doc->blocks + doc->topics[0].firstBlock;
  EXPECT_EQ(b[0].kind, HelpParagraph);
  EXPECT_EQ(Text(b[0]), "Some text on one line and more on the next.");
  EXPECT_EQ(Text(b[1]), "A second [[second|paragraph link]] and [[second]].");
  EXPECT_EQ(b[2].kind, HelpHeading);
  EXPECT_EQ(b[3].kind, HelpItem);
  EXPECT_EQ(Text(b[3]), "An item that goes on");
  EXPECT_EQ(b[4].kind, HelpTableHead);
  EXPECT_EQ(b[5].kind, HelpTableRow);
  EXPECT_EQ(doc->topics[1].firstBlock, 6);
  ASSERT_EQ(doc->keywordCount, 4);
  // Sorted without regard to case; equal ones keep the file's order.
  const char* const order[] = {"Apple", "apple", "banana", "zebra"};
  const int topics[] = {0, 1, 0, 0};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(doc->keywords[i].text, order[i]);
    EXPECT_EQ(doc->keywords[i].topic, topics[i]);
  }
}

// A span's link is the index of the topic it leads to, or -1 for plain text. A link without words
// of its own, [[second]], shows the title of its topic, "Second".
TEST(HelpFile, SpansSplitTextAndLinks) {
  int ok = 0;
  auto doc = Parse(Good, &ok);
  ASSERT_EQ(ok, 1);
  const HelpBlock& b = doc->blocks[1];
  std::vector<std::string> texts;
  std::vector<int> links;
  int at = 0;
  HelpSpan span;
  while (HelpNextSpan(*doc, b.text, b.length, &at, &span)) {
    texts.emplace_back(span.text, span.length);
    links.push_back(span.link);
  }
  EXPECT_EQ(at, b.length);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"A second ", "paragraph link", " and ", "Second", "."}));
  EXPECT_EQ(links, (std::vector<int>{-1, 1, -1, 1, -1}));
}

// The bars inside [[first|b|c]] belong to the link and must not split the cell, and blanks around
// a cell are trimmed. With room for one cell the result is still 3, so a caller must not take it
// as the number stored.
TEST(HelpFile, CellsSplitOutsideLinks) {
  const std::string row = " a | [[first|b|c]] |  d e  ";
  int starts[8];
  int lengths[8];
  ASSERT_EQ(HelpSplitCells(row.data(), static_cast<int>(row.size()), starts, lengths, 8), 3);
  EXPECT_EQ(row.substr(starts[0], lengths[0]), "a");
  EXPECT_EQ(row.substr(starts[1], lengths[1]), "[[first|b|c]]");
  EXPECT_EQ(row.substr(starts[2], lengths[2]), "d e");
  EXPECT_EQ(HelpSplitCells(row.data(), static_cast<int>(row.size()), starts, lengths, 1), 3)
      << "counts beyond what it stores";
}

// Each line end gets a carriage return in front. If the reader kept it, the title would be
// "Second\r".
TEST(HelpFile, WindowsLineEndsAreRead) {
  std::string text = Good;
  std::string crlf;
  for (char c : text) {
    if (c == '\n') crlf += '\r';
    crlf += c;
  }
  int ok = 0;
  auto doc = Parse(crlf, &ok);
  EXPECT_EQ(ok, 1);
  EXPECT_STREQ(doc->topics[1].title, "Second");
}

struct DamageCase {
  const char* name;
  std::string text;
  int line;  // the line reported, 0 for the file as a whole
};

const std::string Head = "@help 1 T\n@topic a A\n";

TEST(HelpFile, DamagedFilesAreRefusedWithTheirLine) {
  const DamageCase cases[] = {
      {"no header", "@topic a A\ntext\n", 1},
      {"a second header", Head + "@help 1 T\n", 3},
      {"another version", "@help 2 T\n@topic a A\n", 1},
      {"no title", "@help 1\n@topic a A\n", 1},
      {"text before a topic", "@help 1 T\ntext\n", 2},
      {"no topic at all", "@help 1 T\n", 0},
      {"unknown directive", Head + "@bold x\n", 3},
      {"a bare at sign", Head + "@\n", 3},
      {"duplicate id", Head + "@topic a Again\n", 3},
      {"bad id", Head + "@topic a.b B\n", 3},
      {"long id", Head + "@topic " + std::string(32, 'i') + " B\n", 3},
      {"empty title", Head + "@topic b\n", 3},
      {"long title", Head + "@topic b " + std::string(80, 't') + "\n", 3},
      {"link to nowhere", Head + "see [[b]]\n", 0},
      {"unclosed link", Head + "see [[a\n", 0},
      {"empty link text", Head + "see [[a|]]\n", 0},
      {"empty link id", Head + "see [[|x]]\n", 0},
      {"control byte", Head + "bell \x07 here\n", 3},
      {"NUL byte", Head + std::string("nul \0 here\n", 11), 3},
      {"line too long", Head + std::string(1025, 'x') + "\n", 3},
      {"too many columns", Head + "@row 1|2|3|4|5|6|7|8|9\n", 3},
      {"empty keyword", Head + "@keywords a;;b\n", 3},
      {"long keyword", Head + "@keywords " + std::string(48, 'k') + "\n", 3},
      {"empty heading", Head + "@heading   \n", 3},
  };
  for (const DamageCase& c : cases) {
    int ok = 1;
    auto doc = Parse(c.text, &ok);
    EXPECT_EQ(ok, 0) << c.name;
    EXPECT_EQ(doc->errorLine, c.line) << c.name;
    // A refused file must leave no topics behind, even when good ones came before the error.
    EXPECT_EQ(doc->topicCount, 0) << c.name;
  }
}

TEST(HelpFile, TablesHaveLimits) {
  std::string many = "@help 1 T\n";
  // The <= writes one topic too many. Topic i stands on line i + 2, after the header, so the one
  // that does not fit is on line HelpMaxTopics + 2.
  for (int i = 0; i <= HelpMaxTopics; ++i) many += "@topic t" + std::to_string(i) + " T\n";
  int ok = 1;
  auto doc = Parse(many, &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(doc->errorLine, HelpMaxTopics + 2);
  // Blank lines add no blocks, so the size alone causes the refusal: the text exceeds the limit by
  // the length of Head.
  std::string big = Head + std::string(HelpMaxFileBytes, '\n');
  Parse(big, &ok);
  EXPECT_EQ(ok, 0) << "larger than a help file may be";
  EXPECT_EQ(HelpParse(nullptr, 10, doc.get()), 0);
}

TEST(HelpFile, MoreParagraphsThanBlocksAreRefused) {
  std::string text = Head;
  while (text.size() + 4 < HelpMaxFileBytes) text += "ab\n\n";
  int ok = 0;
  auto doc = Parse(text, &ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(doc->errorLine, 3 + 2 * HelpMaxBlocks);
}

// The generator starts from a fixed state, so the same 3000 texts come up on each run and a
// failure can be repeated. Up to four bytes change per text, mostly to characters that mean
// something to the reader. One document is reused, so nothing from an earlier text may show
// through.
TEST(HelpFile, MutatedFilesNeverBreakTheReader) {
  uint32_t state = 2024;
  const std::string good = Good;
  auto doc = std::make_unique<HelpDocument>();
  for (int run = 0; run < 3000; ++run) {
    std::string text = good;
    for (int flips = 0; flips < 4; ++flips) {
      state = state * 1103515245u + 12345u;
      const char bytes[] = {'[', ']', '|', '@', '\n', ' ', ';', '#', 'a', '\0'};
      text[(state >> 8) % text.size()] = bytes[(state >> 24) % sizeof bytes];
    }
    // Refusal is a fine outcome. What is accepted must hold together: links and keywords name
    // existing topics, and the spans use up each block exactly.
    if (!HelpParse(text.data(), static_cast<int>(text.size()), doc.get())) continue;
    for (int b = 0; b < doc->blockCount; ++b) {
      int at = 0;
      HelpSpan span;
      while (HelpNextSpan(*doc, doc->blocks[b].text, doc->blocks[b].length, &at, &span)) {
        ASSERT_LT(span.link, doc->topicCount);
      }
      ASSERT_EQ(at, doc->blocks[b].length);
    }
    for (int k = 0; k < doc->keywordCount; ++k) ASSERT_LT(doc->keywords[k].topic, doc->topicCount);
  }
}

}  // namespace
