/*
 * Reads a help file into a HelpDocument line by line and holds the lookups that the layout uses
 * too. HelpParse cuts the bytes at newlines, ReadLine sorts each line into blank, comment,
 * directive or text, and the handlers copy texts into the pool and add table entries that point
 * there. A 0 from a handler passes straight up to HelpParse, which empties the tables. A topic
 * must come before its blocks and keywords, but links are checked after the last line, because
 * they may name a later topic.
 */
#include "platform/rooms/help/help_file.h"

#include <cstring>

namespace {

// What lasts from line to line. openBlock stays set while that block's text is the last in the
// pool; a directive or a blank line sets it back to -1.
struct Parser {
  HelpDocument* doc;
  int line;        // number of the line being read, from 1
  int haveHeader;  // the "@help" line was read
  int openBlock;   // index of the paragraph or item that text lines extend, -1 for none
};

int IsSpace(char c) { return c == ' ' || c == '\t'; }

// Bytes of the line that a help file may hold: text, and tabs.
int LineIsText(const char* s, int n) {
  for (int i = 0; i < n; ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 32 && c != '\t') return 0;
  }
  return 1;
}

// Appends s (n bytes) to the pool with its spaces and tabs collapsed to one
// space and none at either end; returns the copy, or null when the pool is
// full. The copy may be empty.
char* PoolAdd(HelpDocument* doc, const char* s, int n) {
  // Tests the length before collapsing, which the copy cannot exceed, plus the NUL.
  if (doc->poolUsed + n + 1 > static_cast<int>(sizeof doc->pool)) return nullptr;
  char* out = doc->pool + doc->poolUsed;
  int length = 0;
  for (int i = 0; i < n; ++i) {
    if (!IsSpace(s[i])) {
      out[length++] = s[i];
    } else if (length > 0 && out[length - 1] != ' ') {
      out[length++] = ' ';
    }
  }
  if (length > 0 && out[length - 1] == ' ') --length;
  out[length] = '\0';
  doc->poolUsed += length + 1;
  return out;
}

// Adds a block to the newest topic. Blocks are appended in file order, so a topic's blocks stay
// contiguous from its firstBlock and a count is enough to find them. Empty text is refused.
int AddBlock(Parser& p, int kind, const char* s, int n) {
  HelpDocument* doc = p.doc;
  if (doc->topicCount == 0 || doc->blockCount == HelpMaxBlocks) return 0;
  const char* text = PoolAdd(doc, s, n);
  if (text == nullptr || text[0] == '\0') return 0;
  doc->blocks[doc->blockCount] = HelpBlock{kind, text, static_cast<int>(std::strlen(text))};
  ++doc->topics[doc->topicCount - 1].blockCount;
  // After a heading or table row openBlock stays -1, as Directive left it, so a text line there
  // starts a new paragraph.
  if (kind == HelpParagraph || kind == HelpItem) p.openBlock = doc->blockCount;
  ++doc->blockCount;
  return 1;
}

// A text line continues the open paragraph: its NUL becomes the space
// between the two, as the paragraph is the last text in the pool.
int ExtendBlock(Parser& p, const char* s, int n) {
  HelpDocument* doc = p.doc;
  HelpBlock& block = doc->blocks[p.openBlock];
  char* end = const_cast<char*>(block.text) + block.length;
  // The block's NUL must be the last used byte of the pool. With "one" at offset 10 the NUL is at
  // 13 and poolUsed is 14, so "two" lands at 14 and the text reads "one two", length 7.
  if (end + 1 != doc->pool + doc->poolUsed) return 0;
  *end = ' ';
  // The collapsed line lands just after the space.
  if (PoolAdd(doc, s, n) == nullptr) return 0;
  block.length = static_cast<int>(std::strlen(block.text));
  return 1;
}

int IdChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

// The leading word of s (n bytes): its length; *rest and *restLength get
// what follows after the spaces.
int Word(const char* s, int n, const char** rest, int* restLength) {
  int w = 0;
  while (w < n && !IsSpace(s[w])) ++w;
  int r = w;
  while (r < n && IsSpace(s[r])) ++r;
  *rest = s + r;
  *restLength = n - r;
  return w;
}

// Accepts a single header whose first word is exactly "1". Testing w first avoids reading s[0] of
// an empty line, and the length limit makes the strcpy fit the title with its NUL.
int Header(Parser& p, const char* s, int n) {
  HelpDocument* doc = p.doc;
  const char* title = nullptr;
  int titleLength = 0;
  const int w = Word(s, n, &title, &titleLength);
  if (p.haveHeader || w != 1 || s[0] != '1') return 0;
  const char* copy = PoolAdd(doc, title, titleLength);
  if (copy == nullptr || copy[0] == '\0' || std::strlen(copy) > HelpMaxTitleBytes) return 0;
  std::strcpy(doc->title, copy);
  p.haveHeader = 1;
  return 1;
}

int Topic(Parser& p, const char* s, int n) {
  HelpDocument* doc = p.doc;
  const char* title = nullptr;
  int titleLength = 0;
  const int w = Word(s, n, &title, &titleLength);
  if (w == 0 || w > HelpMaxIdBytes || doc->topicCount == HelpMaxTopics) return 0;
  for (int i = 0; i < w; ++i) {
    if (!IdChar(s[i])) return 0;
  }
  // Links could not reach a second topic with the same id, as the search returns the first match.
  if (HelpFindTopic(*doc, s, w) >= 0) return 0;
  const char* id = PoolAdd(doc, s, w);
  const char* copy = PoolAdd(doc, title, titleLength);
  if (id == nullptr || copy == nullptr || copy[0] == '\0' ||
      std::strlen(copy) > HelpMaxTitleBytes) {
    return 0;
  }
  doc->topics[doc->topicCount++] = HelpTopic{id, copy, doc->blockCount, 0};
  return 1;
}

int Keywords(Parser& p, const char* s, int n) {
  HelpDocument* doc = p.doc;
  if (doc->topicCount == 0) return 0;
  // Running while start <= n catches an empty last word: for "a;" both start and n are 2 after the
  // first word, so the line is refused.
  for (int start = 0; start <= n;) {
    int end = start;
    while (end < n && s[end] != ';') ++end;
    const char* word = PoolAdd(doc, s + start, end - start);
    if (word == nullptr || word[0] == '\0' || std::strlen(word) > HelpMaxKeywordBytes ||
        doc->keywordCount == HelpMaxKeywords) {
      return 0;
    }
    doc->keywords[doc->keywordCount++] = HelpKeyword{word, doc->topicCount - 1};
    start = end + 1;
  }
  return 1;
}

int Directive(Parser& p, const char* s, int n) {
  p.openBlock = -1;
  const char* rest = nullptr;
  int restLength = 0;
  const int w = Word(s + 1, n - 1, &rest, &restLength);
  const auto is = [&](const char* name) {
    // Lengths are compared first, so "heading" does not match "head".
    return w == static_cast<int>(std::strlen(name)) && std::memcmp(s + 1, name, w) == 0;
  };
  if (is("help")) return Header(p, rest, restLength);
  if (!p.haveHeader) return 0;
  if (is("topic")) return Topic(p, rest, restLength);
  if (is("keywords")) return Keywords(p, rest, restLength);
  if (is("heading")) return AddBlock(p, HelpHeading, rest, restLength);
  if (is("item")) return AddBlock(p, HelpItem, rest, restLength);
  if (is("head") || is("row")) {
    // With max 0 the call just counts and leaves the null arrays alone. Refusing extra columns
    // here keeps rows within the layout's arrays of HelpMaxColumns.
    if (HelpSplitCells(rest, restLength, nullptr, nullptr, 0) > HelpMaxColumns) return 0;
    return AddBlock(p, is("head") ? HelpTableHead : HelpTableRow, rest, restLength);
  }
  return 0;
}

int TextLine(Parser& p, const char* s, int n) {
  if (p.openBlock >= 0) return ExtendBlock(p, s, n);
  return AddBlock(p, HelpParagraph, s, n);
}

int Blank(const char* s, int n) {
  for (int i = 0; i < n; ++i) {
    if (!IsSpace(s[i])) return 0;
  }
  return 1;
}

// Returns 0 to refuse the whole file. A '#' line leaves openBlock alone, so a paragraph continues
// past it, while a blank line ends it. Both markers count only in the first column; an indented
// '@' is text.
int ReadLine(Parser& p, const char* s, int n) {
  if (n > 0 && s[n - 1] == '\r') --n;
  if (n > HelpMaxLineBytes || !LineIsText(s, n)) return 0;
  if (Blank(s, n)) {
    p.openBlock = -1;
    return 1;
  }
  if (s[0] == '#') return 1;
  if (s[0] == '@') return Directive(p, s, n);
  if (p.doc->topicCount == 0) return 0;
  return TextLine(p, s, n);
}

// Every link of every block must lead to a topic.
int LinksResolve(HelpDocument* doc) {
  for (int b = 0; b < doc->blockCount; ++b) {
    const HelpBlock& block = doc->blocks[b];
    int at = 0;
    HelpSpan span;
    while (HelpNextSpan(*doc, block.text, block.length, &at, &span)) {
    }
    // HelpNextSpan gives 0 at the end and at a bad link alike, but does not move past a bad link,
    // so the position tells them apart.
    if (at != block.length) return 0;
  }
  return 1;
}

// Insertion sort keeps keywords of equal text in file order.
void SortKeywords(HelpDocument* doc) {
  for (int i = 1; i < doc->keywordCount; ++i) {
    const HelpKeyword k = doc->keywords[i];
    int j = i;
    for (; j > 0 && HelpCompareNoCase(doc->keywords[j - 1].text, k.text) > 0; --j) {
      doc->keywords[j] = doc->keywords[j - 1];
    }
    doc->keywords[j] = k;
  }
}

int Refuse(HelpDocument* doc, int line) {
  doc->errorLine = line;
  doc->topicCount = 0;
  doc->blockCount = 0;
  doc->keywordCount = 0;
  return 0;
}

}  // namespace

int HelpParse(const char* bytes, int size, HelpDocument* doc) {
  doc->title[0] = '\0';
  doc->topicCount = 0;
  doc->blockCount = 0;
  doc->keywordCount = 0;
  doc->errorLine = 0;
  doc->poolUsed = 0;
  if (bytes == nullptr || size < 0 || size > HelpMaxFileBytes) return Refuse(doc, 0);
  Parser p{doc, 0, 0, -1};
  // Stepping over the newline means a file that ends in one gets no extra empty line; a last line
  // without one runs to size.
  for (int at = 0; at < size;) {
    const void* newline = std::memchr(bytes + at, '\n', static_cast<size_t>(size - at));
    const int end =
        newline != nullptr ? static_cast<int>(static_cast<const char*>(newline) - bytes) : size;
    ++p.line;
    if (!ReadLine(p, bytes + at, end - at)) return Refuse(doc, p.line);
    at = end + 1;
  }
  // These faults belong to no single line, hence 0. The links need the full topic table, so they
  // wait until here.
  if (!p.haveHeader || doc->topicCount == 0 || !LinksResolve(doc)) return Refuse(doc, 0);
  SortKeywords(doc);
  return 1;
}

int HelpFindTopic(const HelpDocument& doc, const char* id, int length) {
  for (int i = 0; i < doc.topicCount; ++i) {
    // The length test rejects ids that merely begin alike and keeps memcmp inside the stored id.
    // Case matters.
    if (static_cast<int>(std::strlen(doc.topics[i].id)) == length &&
        std::memcmp(doc.topics[i].id, id, length) == 0) {
      return i;
    }
  }
  return -1;
}

namespace {

// Where the next "[[" starts at or after from, else length.
int NextLinkStart(const char* text, int length, int from) {
  for (int i = from; i + 1 < length; ++i) {
    if (text[i] == '[' && text[i + 1] == '[') return i;
  }
  return length;
}

// Reads the link at *at. In "[[keys|the keys]]" from 0, open is 2, bar 6 and close 15, so the span
// is 8 bytes from 7 and *at becomes 17. Without a bar the topic's title is shown, and the span
// then points outside text. On failure *at stays.
int LinkSpan(const HelpDocument& doc, const char* text, int length, int* at, HelpSpan* out) {
  const int open = *at + 2;
  int close = open;
  while (close + 1 < length && !(text[close] == ']' && text[close + 1] == ']')) ++close;
  if (close + 1 >= length) return 0;
  int bar = open;
  while (bar < close && text[bar] != '|') ++bar;
  const int topic = HelpFindTopic(doc, text + open, bar - open);
  if (topic < 0) return 0;
  if (bar < close) {
    *out = HelpSpan{text + bar + 1, close - bar - 1, topic};
    if (out->length == 0) return 0;
  } else {
    const char* title = doc.topics[topic].title;
    *out = HelpSpan{title, static_cast<int>(std::strlen(title)), topic};
  }
  *at = close + 2;
  return 1;
}

}  // namespace

// Gives the plain text up to the next link, or the link at *at itself. Each success moves *at
// forward, so loops over it end.
int HelpNextSpan(const HelpDocument& doc, const char* text, int length, int* at, HelpSpan* out) {
  if (*at < 0 || *at >= length) return 0;
  const int link = NextLinkStart(text, length, *at);
  if (link == *at) return LinkSpan(doc, text, length, at, out);
  *out = HelpSpan{text + *at, link - *at, -1};
  *at = link;
  return 1;
}

// i runs up to length itself to close the last cell, so empty text is one cell. A '|' inside a
// link does not split: "a | [[k|K]]" gives two cells, at 0 with length 1 and at 4 with length 7.
// Counting goes on past max.
int HelpSplitCells(const char* text, int length, int starts[], int lengths[], int max) {
  int count = 0;
  int inLink = 0;
  int start = 0;
  for (int i = 0; i <= length; ++i) {
    if (i + 1 < length && text[i] == '[' && text[i + 1] == '[') inLink = 1;
    if (i + 1 < length && text[i] == ']' && text[i + 1] == ']') inLink = 0;
    if (i < length && (text[i] != '|' || inLink)) continue;
    int first = start;
    int end = i;
    while (first < end && IsSpace(text[first])) ++first;
    while (end > first && IsSpace(text[end - 1])) --end;
    if (count < max) {
      starts[count] = first;
      lengths[count] = end - first;
    }
    ++count;
    start = i + 1;
  }
  return count;
}

namespace {

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

int HelpCompareNoCase(const char* a, const char* b) {
  for (; *a != '\0' && Lower(*a) == Lower(*b); ++a, ++b) {
  }
  // Where one text ends first its NUL decides, so "Key" sorts before "keyboard". Unsigned bytes
  // put characters above 127 after ASCII.
  return static_cast<unsigned char>(Lower(*a)) - static_cast<unsigned char>(Lower(*b));
}

int HelpStartsWithNoCase(const char* text, const char* prefix) {
  for (; *prefix != '\0'; ++text, ++prefix) {
    if (Lower(*text) != Lower(*prefix)) return 0;
  }
  return 1;
}
