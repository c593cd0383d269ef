// The page of one help topic laid out for a width: lines of runs, each run
// a piece of text in one style at its place, so that drawing and finding a
// link under the pointer are plain loops. Paragraphs and items wrap at
// spaces (inside a word only when it is wider than the page); tables get
// columns as wide as their widest cell.
#pragma once

#include "platform/font.h"
#include "platform/geometry.h"
#include "platform/rooms/help/help_file.h"

constexpr int HelpMaxLines = 4096;
constexpr int HelpMaxRuns = 8192;

enum HelpRunStyle : int {
  HelpStyleText,
  HelpStyleBold,
  HelpStyleLink,   // underlined, in the link colour
  HelpStyleTitle,  // the topic's title above its page
};

struct HelpRun {
  const char* text;  // in the document, or a constant
  int length;
  int x;  // page coordinates
  int width;
  int style;  // a HelpRunStyle
  int link;   // the target topic, -1 for none
};

struct HelpLine {
  int top;  // page coordinates
  int height;
  int firstRun;
  int runCount;
};

struct HelpPage {
  int width;
  int height;  // of all the lines, with the margins
  int lineCount;
  HelpLine lines[HelpMaxLines];
  int runCount;
  HelpRun runs[HelpMaxRuns];
};

// The font of a run's style.
FontSpec HelpFont(int style);

// The height of a line of text: the step of scrolling by lines.
int HelpLineHeight();

// Lays out topic of doc for a page width pixels wide; a topic too long for
// the tables is cut at its last whole line.
void LayOutHelpTopic(const HelpDocument& doc, int topic, int width, HelpPage* out);

// The topic that the link under the page point leads to, -1 for none.
int HelpLinkAt(const HelpPage& page, Point p);
