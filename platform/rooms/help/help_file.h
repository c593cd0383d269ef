// Help files: a text format of our own (docs/help_format.md), read into a
// document of fixed-size tables. The reader checks everything and refuses a
// damaged file as a whole, so nothing that reads a document can index past
// its tables or follow a link to nowhere.
#pragma once

#include <cstdint>

constexpr int HelpMaxFileBytes = 256 * 1024;
constexpr int HelpMaxLineBytes = 1024;
constexpr int HelpMaxTopics = 64;
constexpr int HelpMaxBlocks = 2048;
constexpr int HelpMaxKeywords = 256;
constexpr int HelpMaxIdBytes = 31;
constexpr int HelpMaxTitleBytes = 79;
constexpr int HelpMaxKeywordBytes = 47;
constexpr int HelpMaxColumns = 8;

enum HelpBlockKind : int {
  HelpParagraph,  // text, wrapped
  HelpHeading,    // one bold line
  HelpItem,       // a bulleted paragraph
  HelpTableHead,  // a table row of bold cells, separated by '|'
  HelpTableRow,   // a table row of cells
};

struct HelpBlock {
  int kind;          // a HelpBlockKind
  const char* text;  // in the document's pool, spaces collapsed, links as written
  int length;
};

struct HelpTopic {
  const char* id;
  const char* title;
  int firstBlock;
  int blockCount;
};

struct HelpKeyword {
  const char* text;
  int topic;
};

struct HelpDocument {
  char title[HelpMaxTitleBytes + 1];
  int topicCount;
  HelpTopic topics[HelpMaxTopics];
  int blockCount;
  HelpBlock blocks[HelpMaxBlocks];
  int keywordCount;
  HelpKeyword keywords[HelpMaxKeywords];  // sorted by text, ignoring case
  int errorLine;                          // the first damaged line, after a refusal
  int poolUsed;
  char pool[2 * HelpMaxFileBytes];  // every text of the document, each ended by NUL
};

// Reads size bytes of a help file into doc (which points into itself
// afterwards and must not be copied). Returns 1, or 0 for a damaged file
// with doc->errorLine set (0 when the file as a whole is at fault).
int HelpParse(const char* bytes, int size, HelpDocument* doc);

// A piece of a block's text: plain text, or a link with its target topic
// and the text shown for it.
struct HelpSpan {
  const char* text;
  int length;
  int link;  // the target topic's index, -1 for plain text
};

// The span of text (length bytes) that starts at *at, which moves past it.
// Returns 1 with *out filled, 0 at the end or at a link that is malformed or
// names no topic of doc (documents from HelpParse have none).
int HelpNextSpan(const HelpDocument& doc, const char* text, int length, int* at, HelpSpan* out);

// The index of the topic with that id (length bytes), -1 for none.
int HelpFindTopic(const HelpDocument& doc, const char* id, int length);

// Splits a table row's text at the '|' that lie outside links: the cells'
// offsets and lengths, without spaces at their ends, for the first max of
// them. Returns how many cells there are.
int HelpSplitCells(const char* text, int length, int starts[], int lengths[], int max);

// Keywords compare without regard to the case of ASCII letters: below 0, 0
// or above 0 as a sorts before, with or after b; and 1 when text starts
// with prefix.
int HelpCompareNoCase(const char* a, const char* b);
int HelpStartsWithNoCase(const char* text, const char* prefix);
