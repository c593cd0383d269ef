/*
 * Parses small help texts, lays one topic out at a given width and checks the resulting page. A
 * page is a list of lines, each naming its stretch of the shared runs by firstRun and runCount, so
 * the tests walk lines first and runs second. They check wrapping, links under the pointer, table
 * columns, the table limits and a topic index that does not exist.
 */
#include "platform/rooms/help/help_layout.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/backends/headless/headless.h"

namespace {

// Keeps the document alive as long as its page, so a run's text can be read even where it points
// into the document.
struct Laid {
  std::unique_ptr<HelpDocument> doc = std::make_unique<HelpDocument>();
  std::unique_ptr<HelpPage> page = std::make_unique<HelpPage>();
};

std::unique_ptr<Laid> LayOut(const std::string& text, int width, int topic = 0) {
  auto laid = std::make_unique<Laid>();
  EXPECT_EQ(HelpParse(text.data(), static_cast<int>(text.size()), laid->doc.get()), 1);
  LayOutHelpTopic(*laid->doc, topic, width, laid->page.get());
  return laid;
}

// The long word of the item has no blank to break at, so narrow pages must split it.
const std::string Sample =
    "@help 1 T\n"
    "@topic a Title of A\n"
    "The quick brown fox jumps over the lazy dog, and then it runs off into the woods "
    "to see [[b|the other topic]] once more.\n"
    "@item Supercalifragilisticexpialidociousandthensomemoreletters\n"
    "@head Hand | Pays\n"
    "@row Royal Flush | 800\n"
    "@row Pair | [[b|1]]\n"
    "@topic b B\n"
    "Short.\n";

TEST(HelpLayout, LinesStayWithinThePageAndFollowEachOther) {
  // Tables do not wrap: only the text before them is measured here.
  const std::string text = Sample.substr(0, Sample.find("@head"));
  for (int width : {120, 200, 400}) {
    // Cutting the sample at "@head" also removes topic b, which the paragraph links to. It is
    // added again because a link to nowhere makes the parser refuse the text.
    auto laid = LayOut(text + "@topic b B\n", width);
    const HelpPage& page = *laid->page;
    ASSERT_GT(page.lineCount, 3) << width;
    int y = 0;
    for (int i = 0; i < page.lineCount; ++i) {
      const HelpLine& line = page.lines[i];
      // A line may start at or below the end of the one before, so gaps are allowed but overlaps
      // are not.
      EXPECT_GE(line.top, y) << width << " line " << i;
      y = line.top + line.height;
      for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
        const HelpRun& run = page.runs[r];
        EXPECT_GE(run.x, 0);
        // Words wrap at the margin; punctuation glued to a link may stand
        // out a few pixels into it.
        EXPECT_LE(run.x + run.width, width - 2)
            << width << " '" << std::string(run.text, run.length) << "'";
      }
    }
    EXPECT_GE(page.height, y);
  }
}

TEST(HelpLayout, NarrowerPagesTakeMoreLines) {
  EXPECT_GT(LayOut(Sample, 150)->page->lineCount, LayOut(Sample, 400)->page->lineCount);
}

// The middle of each run is looked up, plain text included, where the answer must be -1 like the
// run's own link. Topic b has index 1. The count of 2 also means that neither link is broken over
// two lines at this width.
TEST(HelpLayout, LinksAreFoundUnderThePointer) {
  auto laid = LayOut(Sample, 400);
  const HelpPage& page = *laid->page;
  int links = 0;
  for (int i = 0; i < page.lineCount; ++i) {
    const HelpLine& line = page.lines[i];
    for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
      const HelpRun& run = page.runs[r];
      const Point centre{run.x + run.width / 2, line.top + line.height / 2};
      EXPECT_EQ(HelpLinkAt(page, centre), run.link);
      links += run.link == 1;
      if (run.link >= 0) {
        EXPECT_EQ(run.style, HelpStyleLink);
      }
    }
  }
  EXPECT_EQ(links, 2) << "the link in the text and the one in the table";
  EXPECT_EQ(HelpLinkAt(page, Point{-5, -5}), -1);
}

TEST(HelpLayout, TableCellsLineUpInColumns) {
  auto laid = LayOut(Sample, 400);
  const HelpPage& page = *laid->page;
  int secondColumn = -1;
  int rows = 0;
  for (int i = 0; i < page.lineCount; ++i) {
    const HelpLine& line = page.lines[i];
    // Table lines here have one run per cell. Text lines can have two runs as well, so the first
    // cell's words are compared too.
    if (line.runCount != 2) continue;
    const HelpRun& first = page.runs[line.firstRun];
    const std::string text(first.text, first.length);
    if (text != "Hand" && text != "Royal Flush" && text != "Pair") continue;
    ++rows;
    const int x = page.runs[line.firstRun + 1].x;
    // The first row found sets the column, and the later ones must match it.
    if (secondColumn < 0) secondColumn = x;
    EXPECT_EQ(x, secondColumn) << text;
    EXPECT_GT(x, first.x + first.width) << text;
  }
  EXPECT_EQ(rows, 3);
}

// At 60 pixels each paragraph wraps, so 2000 of them ask for more than the page can hold. The last
// check makes sure the topic is cut short and not dropped.
TEST(HelpLayout, AHugeTopicIsCutAtTheTables) {
  std::string text = "@help 1 T\n@topic a A\n";
  for (int i = 0; i < 2000; ++i) text += "word word word word word word word word\n\n";
  auto laid = LayOut(text, 60);
  EXPECT_LE(laid->page->lineCount, HelpMaxLines);
  EXPECT_LE(laid->page->runCount, HelpMaxRuns);
  EXPECT_GT(laid->page->lineCount, 1000);
}

// The sample has topics 0 and 1 alone, so index 7 is out of range and must give an empty page.
TEST(HelpLayout, NoTopicGivesAnEmptyPage) {
  auto laid = LayOut(Sample, 300, 7);
  EXPECT_EQ(laid->page->lineCount, 0);
  EXPECT_EQ(laid->page->height, 0);
}

}  // namespace
