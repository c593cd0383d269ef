/*
 * Lays one help topic out as lines of text runs by moving a pen over the page. LayOutHelpTopic
 * writes the title, then gives each stretch of table rows to LayOutTable and other blocks to
 * LayOutBlock, whose text passes through WrapText, PlaceSpan and PlaceWord to AddRun. The Writer
 * carries the pen and the open line between them. Runs are appended to the newest line, so a
 * line's runs stay contiguous. They point into the document or at the bullet, so the document must
 * outlive the page.
 */
#include "platform/rooms/help/help_layout.h"

#include <cstring>
#include <string>

#include "platform/text_encoding.h"
#include "platform/window_frame.h"

namespace {

constexpr int Margin = 8;
constexpr int ItemIndent = 16;
constexpr int BulletX = 5;
constexpr int CellPadding = 14;
constexpr int ParagraphGap = 6;
constexpr char Bullet[] = "\x95";

// Sizes the per-style tables, so HelpStyleTitle must stay the last style.
constexpr int StyleCount = HelpStyleTitle + 1;

// The layout being made: the page, the line being filled and the pen, with
// what each style measures, found once, as measuring asks the font.
struct Writer {
  HelpPage* page;
  int spaceWidth[StyleCount];
  int lineHeight[StyleCount];
  int y;       // top of the line being filled
  int x;       // pen position
  int indent;  // where lines of this block start
  int right;   // where they must end
  int lineOpen;
  // A space was read but not yet placed; it becomes a gap if a word follows on the same line.
  int pendingSpace;
  int full;  // the tables ran out: everything after is left out
};

// A help file is Windows-1252; the fonts take UTF-8.
int Measure(int style, const char* text, int n) {
  const std::string shown = Cp1252ToUtf8(text, n);
  return FontMeasureText(HelpFont(style), shown.c_str(), static_cast<int>(shown.size()));
}

int HeightOf(int style) { return FontGetMetrics(HelpFont(style)).height + 1; }

void MeasureStyles(Writer& w) {
  for (int style = 0; style < StyleCount; ++style) {
    w.spaceWidth[style] = Measure(style, " ", 1);
    w.lineHeight[style] = HeightOf(style);
  }
}

void OpenLine(Writer& w, int style) {
  if (w.lineOpen) return;
  if (w.page->lineCount == HelpMaxLines) {
    w.full = 1;
    return;
  }
  w.page->lines[w.page->lineCount++] = HelpLine{w.y, w.lineHeight[style], w.page->runCount, 0};
  w.lineOpen = 1;
  w.x = w.indent;
}

// Moves y by the height the line has grown to; without an open line y stays.
void CloseLine(Writer& w) {
  if (!w.lineOpen) return;
  w.y += w.page->lines[w.page->lineCount - 1].height;
  w.lineOpen = 0;
  w.x = w.indent;
}

HelpLine& Current(Writer& w) { return w.page->lines[w.page->lineCount - 1]; }

// Adds a run of that width at the pen on the open line, joined to the run
// before when it continues it in the document's text after one space.
void AddRun(Writer& w, const char* text, int n, int width, int style, int link, int gap) {
  OpenLine(w, style);
  if (w.full) return;
  HelpLine& line = Current(w);
  if (w.lineHeight[style] > line.height) line.height = w.lineHeight[style];
  if (line.runCount > 0) {
    HelpRun& last = w.page->runs[line.firstRun + line.runCount - 1];
    // Joining saves entries in the run table: "open" and "file" become one run of 9 bytes.
    if (gap > 0 && last.style == style && last.link == link &&
        last.text + last.length + 1 == text && last.text[last.length] == ' ') {
      last.length += 1 + n;
      last.width += gap + width;
      w.x += gap + width;
      return;
    }
  }
  if (w.page->runCount == HelpMaxRuns) {
    w.full = 1;
    return;
  }
  w.page->runs[w.page->runCount++] = HelpRun{text, n, w.x + gap, width, style, link};
  ++line.runCount;
  w.x += gap + width;
}

// The most bytes of text (at least one) that fit in width.
int Fitting(int style, const char* text, int n, int width) {
  // Taking at least one byte lets the cutting of a long word advance at any width. A Windows-1252
  // byte is a whole character, so it can be cut anywhere.
  int k = 1;
  while (k < n && Measure(style, text, k + 1) <= width) ++k;
  return k;
}

void PlaceWord(Writer& w, const char* word, int n, int style, int link) {
  int gap = w.lineOpen && w.pendingSpace && w.x > w.indent ? w.spaceWidth[style] : 0;
  int width = Measure(style, word, n);
  // A line breaks here only at a space, so a full stop right after a link stays beside it.
  if (gap > 0 && w.x + gap + width > w.right) {
    CloseLine(w);
    gap = 0;
  }
  w.pendingSpace = 0;
  // A word wider than the page is cut where it must.
  while (!w.full && w.x + gap + width > w.right && w.x + gap == w.indent) {
    // If characters are 10 wide and the line has room for 100, a 25-byte word gives two pieces of
    // 10, and the last 5 bytes go to AddRun below. A single character wider than the room leaves
    // by the break and is placed anyway.
    const int k = Fitting(style, word, n, w.right - w.indent);
    if (k >= n) break;
    AddRun(w, word, k, Measure(style, word, k), style, link, 0);
    CloseLine(w);
    word += k;
    n -= k;
    width = Measure(style, word, n);
  }
  if (!w.full && n > 0) AddRun(w, word, n, width, style, link, gap);
}

void PlaceSpan(Writer& w, const HelpSpan& span, int style) {
  const int runStyle = span.link >= 0 ? HelpStyleLink : style;
  for (int i = 0; i < span.length && !w.full;) {
    if (span.text[i] == ' ') {
      // Kept in the Writer, so a space that ends one span still separates it from the next.
      w.pendingSpace = 1;
      ++i;
      continue;
    }
    int end = i;
    while (end < span.length && span.text[end] != ' ') ++end;
    PlaceWord(w, span.text + i, end - i, runStyle, span.link);
    i = end;
  }
}

void WrapText(Writer& w, const HelpDocument& doc, const char* text, int length, int style) {
  w.pendingSpace = 0;
  int at = 0;
  HelpSpan span;
  while (!w.full && HelpNextSpan(doc, text, length, &at, &span)) PlaceSpan(w, span, style);
  CloseLine(w);
}

int IsTableRow(const HelpBlock& b) { return b.kind == HelpTableHead || b.kind == HelpTableRow; }

int CellStyle(const HelpBlock& b) {
  return b.kind == HelpTableHead ? HelpStyleBold : HelpStyleText;
}

// Measures the spans just as LayOutTable places them, links by their shown text, so that a column
// fits its widest cell.
int CellWidth(const HelpDocument& doc, const char* text, int length, int style) {
  int width = 0;
  int at = 0;
  HelpSpan span;
  while (HelpNextSpan(doc, text, length, &at, &span)) {
    width += Measure(span.link >= 0 ? HelpStyleLink : style, span.text, span.length);
  }
  return width;
}

// Lays out the rows blocks[first..end) as one table; returns end.
int LayOutTable(Writer& w, const HelpDocument& doc, int first, int end) {
  int columnX[HelpMaxColumns + 1] = {};
  int starts[HelpMaxColumns];
  int lengths[HelpMaxColumns];
  int widths[HelpMaxColumns] = {};
  for (int b = first; b < end; ++b) {
    const HelpBlock& block = doc.blocks[b];
    const int cells = HelpSplitCells(block.text, block.length, starts, lengths, HelpMaxColumns);
    for (int c = 0; c < cells && c < HelpMaxColumns; ++c) {
      const int cw = CellWidth(doc, block.text + starts[c], lengths[c], CellStyle(block));
      if (cw > widths[c]) widths[c] = cw;
    }
  }
  columnX[0] = Margin;
  // Widths of 40 and 60 put the first three columns at 8, 62 and 136.
  for (int c = 0; c < HelpMaxColumns; ++c) columnX[c + 1] = columnX[c] + widths[c] + CellPadding;
  for (int b = first; b < end && !w.full; ++b) {
    const HelpBlock& block = doc.blocks[b];
    const int cells = HelpSplitCells(block.text, block.length, starts, lengths, HelpMaxColumns);
    for (int c = 0; c < cells && c < HelpMaxColumns && !w.full; ++c) {
      w.indent = columnX[c];
      w.x = columnX[c];
      OpenLine(w, CellStyle(block));
      // Later cells find the row's line already open, so OpenLine does not move the pen for them.
      w.x = columnX[c];
      int at = 0;
      HelpSpan span;
      const char* cell = block.text + starts[c];
      // Cells do not wrap, so a wide table can run past the page's right edge.
      while (!w.full && HelpNextSpan(doc, cell, lengths[c], &at, &span)) {
        const int style = span.link >= 0 ? HelpStyleLink : CellStyle(block);
        AddRun(w, span.text, span.length, Measure(style, span.text, span.length), style, span.link,
               0);
      }
    }
    CloseLine(w);
  }
  w.indent = Margin;
  return end;
}

void LayOutBlock(Writer& w, const HelpDocument& doc, const HelpBlock& block) {
  w.indent = Margin;
  if (block.kind == HelpHeading) {
    w.y += ParagraphGap / 2;
    WrapText(w, doc, block.text, block.length, HelpStyleBold);
  } else if (block.kind == HelpItem) {
    // Opened before the pen is set, because OpenLine moves the pen to the indent and would undo
    // BulletX if AddRun opened the line. Indent and pen then go to ItemIndent, so the first word
    // counts as the start of a line and wrapped lines align with it.
    OpenLine(w, HelpStyleText);
    w.x = BulletX;
    AddRun(w, Bullet, 1, Measure(HelpStyleText, Bullet, 1), HelpStyleText, -1, 0);
    w.indent = ItemIndent;
    w.x = ItemIndent;
    WrapText(w, doc, block.text, block.length, HelpStyleText);
    // Items are followed by 3 where paragraphs get 6, so a list stays closer together.
    w.y += ParagraphGap / 2;
    return;
  } else {
    WrapText(w, doc, block.text, block.length, HelpStyleText);
  }
  w.y += ParagraphGap;
}

}  // namespace

FontSpec HelpFont(int style) {
  if (style == HelpStyleTitle) {
    return FontSpec{"Arial", FontFamilySwiss, 17, FontWeightBold, 0, 0, 0, 0};
  }
  FontSpec font = SystemFont(style == HelpStyleBold);
  font.underline = style == HelpStyleLink;
  return font;
}

int HelpLineHeight() { return HeightOf(HelpStyleText); }

void LayOutHelpTopic(const HelpDocument& doc, int topic, int width, HelpPage* out) {
  out->width = width;
  out->height = 0;
  out->lineCount = 0;
  out->runCount = 0;
  // The page is emptied before this test, so an unknown topic leaves a page without lines.
  if (topic < 0 || topic >= doc.topicCount) return;
  Writer w{out, {}, {}, Margin, Margin, Margin, width - Margin, 0, 0, 0};
  MeasureStyles(w);
  const HelpTopic& t = doc.topics[topic];
  WrapText(w, doc, t.title, static_cast<int>(std::strlen(t.title)), HelpStyleTitle);
  w.y += ParagraphGap;
  const int end = t.firstBlock + t.blockCount;
  for (int b = t.firstBlock; b < end && !w.full;) {
    if (!IsTableRow(doc.blocks[b])) {
      LayOutBlock(w, doc, doc.blocks[b++]);
      continue;
    }
    // Neighbouring rows are laid out together to share their column widths. A blank line in the
    // file makes no block, so it does not split a table.
    int last = b;
    while (last < end && IsTableRow(doc.blocks[last])) ++last;
    b = LayOutTable(w, doc, b, last);
    w.y += ParagraphGap;
  }
  CloseLine(w);
  out->height = w.y + Margin;
}

// p is in page coordinates, so the caller must already have allowed for scrolling. A link wrapped
// over several lines has a run on each, and each carries the target.
int HelpLinkAt(const HelpPage& page, Point p) {
  for (int i = 0; i < page.lineCount; ++i) {
    const HelpLine& line = page.lines[i];
    if (p.y < line.top || p.y >= line.top + line.height) continue;
    for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
      const HelpRun& run = page.runs[r];
      if (run.link >= 0 && p.x >= run.x && p.x < run.x + run.width) return run.link;
    }
  }
  return -1;
}
