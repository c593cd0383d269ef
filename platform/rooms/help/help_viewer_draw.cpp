/*
 * Places the viewer's parts and paints them from the shared viewer state. LayOutHelpViewer turns a
 * client size into a HelpViewLayout; the drawing and scroll bar functions read that layout
 * together with Viewer, ViewerDocument and ViewerPage and change none of them. The scroll bars are
 * built afresh from the state at each call, so the input code clamps and hit-tests against the
 * same numbers that are drawn. The layout has to be computed, and the page wrapped for its view
 * width, before DrawHelpViewer runs.
 */
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/rooms/boxes/control_draw.h"
#include "platform/font.h"
#include "platform/rooms/help/help_viewer_state.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/window_frame.h"
#include "platform/text_encoding.h"

namespace {

constexpr int Margin = 6;
constexpr int ButtonWidth = PushButtonWidth;
constexpr int ButtonHeight = PushButtonHeight;
constexpr int ButtonGap = 6;
constexpr int ListWidth = 180;
constexpr int WellEdge = 2;
constexpr uint32_t LinkColor = ColorFromRgb(0, 128, 0);
constexpr uint32_t SelectedFace = CaptionColor;
constexpr uint32_t SelectedText = CaptionTextColor;

// Indexed by HelpButton, so the order must follow that enum.
const char* const ButtonLabels[HelpButtonCount] = {"Contents", "Index", "Back", "Close"};

// The text of a row: a topic's title, or a keyword, followed by its
// topic's title where the same keyword leads to more than one topic.
void RowText(int row, char* out, int size) {
  const HelpDocument& doc = ViewerDocument;
  if (Viewer.tab == HelpTabContents) {
    std::snprintf(out, static_cast<size_t>(size), "%s", doc.topics[row].title);
    return;
  }
  const HelpKeyword& k = doc.keywords[row];
  // Looks just at the rows before and after, so it relies on equal keywords standing next to each
  // other in the list.
  const int shared =
      (row > 0 && HelpCompareNoCase(doc.keywords[row - 1].text, k.text) == 0) ||
      (row + 1 < doc.keywordCount && HelpCompareNoCase(doc.keywords[row + 1].text, k.text) == 0);
  if (shared) {
    std::snprintf(out, static_cast<size_t>(size), "%s (%s)", k.text, doc.topics[k.topic].title);
  } else {
    std::snprintf(out, static_cast<size_t>(size), "%s", k.text);
  }
}

void DrawList(Surface& client, const HelpViewLayout& layout) {
  DrawSunkenWell(client, layout.listWell);
  Surface rows = SubSurface(client, layout.listRows);
  if (rows.pixels == nullptr) return;
  const FontSpec font = SystemFont(0);
  const int tab = Viewer.tab;
  // Runs while a row's top is inside the area, so a last row that fits in part is still drawn:
  // with rows of 15 pixels in 100, seven are drawn though HelpListBar counts six.
  for (int row = Viewer.listTop[tab], y = 0; row < HelpListRows() && y < rows.height;
       ++row, y += layout.rowHeight) {
    char text[160];
    RowText(row, text, sizeof text);
    const int selected = row == Viewer.selected[tab];
    const Rect r{0, y, rows.width, y + layout.rowHeight};
    if (selected) RasterFill(rows, r, SelectedFace, nullptr);
    // The conversion can lengthen the text, so the length handed to the font is that of the
    // converted string.
    const std::string shown = Cp1252ToUtf8(text, static_cast<int>(std::strlen(text)));
    FontDrawText(rows, font, 3, y + 1, shown.c_str(), static_cast<int>(shown.size()),
                 selected ? SelectedText : TextColor, TextAlignLeft | TextAlignTop, nullptr);
    if (selected && Viewer.focusPane == HelpPaneList) DrawFocusOutline(rows, r);
  }
  DrawScrollBar(client, HelpListBar(layout));
}

void DrawPage(Surface& client, const HelpViewLayout& layout) {
  DrawSunkenWell(client, layout.pageWell);
  Surface view = SubSurface(client, layout.pageView);
  if (view.pixels == nullptr) return;
  const HelpPage& page = ViewerPage;
  for (int i = 0; i < page.lineCount; ++i) {
    const HelpLine& line = page.lines[i];
    // Line tops count from the top of the page; taking off pageTop gives view coordinates. A line
    // at 300 with pageTop 280 lands at 20, and a 16-pixel line at -16 is skipped while one at -15
    // still shows its last pixel row.
    const int y = line.top - Viewer.pageTop;
    if (y + line.height <= 0 || y >= view.height) continue;
    for (int r = line.firstRun; r < line.firstRun + line.runCount; ++r) {
      const HelpRun& run = page.runs[r];
      const uint32_t color = run.style == HelpStyleLink ? LinkColor : TextColor;
      const std::string shown = Cp1252ToUtf8(run.text, run.length);
      FontDrawText(view, HelpFont(run.style), run.x, y, shown.c_str(),
                   static_cast<int>(shown.size()), color, TextAlignLeft | TextAlignTop, nullptr);
    }
  }
  if (Viewer.focusPane == HelpPanePage) {
    // Drawn after the text so that no run covers it.
    DrawFocusOutline(view, Rect{1, 1, view.width - 1, view.height - 1});
  }
  DrawScrollBar(client, HelpPageBar(layout));
}

}  // namespace

void LayOutHelpViewer(int width, int height, HelpViewLayout* out) {
  int x = Margin;
  for (int i = 0; i < HelpButtonCount; ++i) {
    // Close stands apart at the right.
    const int left = i == HelpButtonClose ? width - Margin - ButtonWidth : x;
    out->buttons[i] = Rect{left, Margin, left + ButtonWidth, Margin + ButtonHeight};
    x += ButtonWidth + ButtonGap;
  }
  const int top = Margin + ButtonHeight + Margin;
  const int bottom = height - Margin;
  int listWidth = ListWidth;
  // The list gives way in a narrow window: at a width of 450 it gets 150, and from 540 up the full
  // 180.
  if (listWidth > width / 3) listWidth = width / 3;
  out->listWell = Rect{Margin, top, Margin + listWidth, bottom};
  // Leaves a strip of ScrollBarWidth free at the right; HelpListBar puts the bar there, starting
  // at listRows.right.
  out->listRows = Rect{Margin + WellEdge, top + WellEdge,
                       Margin + listWidth - WellEdge - ScrollBarWidth, bottom - WellEdge};
  const int pageLeft = Margin + listWidth + Margin;
  out->pageWell = Rect{pageLeft, top, width - Margin, bottom};
  out->pageView = Rect{pageLeft + WellEdge, top + WellEdge,
                       width - Margin - WellEdge - ScrollBarWidth, bottom - WellEdge};
  // The two extra pixels leave one above and one below the text, which DrawList draws at y + 1.
  out->rowHeight = FontGetMetrics(SystemFont(0)).height + 2;
}

ScrollBar HelpListBar(const HelpViewLayout& layout) {
  const Rect& rows = layout.listRows;
  // Counts whole rows only. A layout with no row height yet gives 0 visible rows instead of a
  // division by zero.
  const int visible = layout.rowHeight > 0 ? (rows.bottom - rows.top) / layout.rowHeight : 0;
  return ScrollBar{Rect{rows.right, rows.top, rows.right + ScrollBarWidth, rows.bottom},
                   HelpListRows(), visible, Viewer.listTop[Viewer.tab]};
}

ScrollBar HelpPageBar(const HelpViewLayout& layout) {
  const Rect& view = layout.pageView;
  // Length, visible part and position are all in pixels here, while the list's bar counts rows.
  return ScrollBar{Rect{view.right, view.top, view.right + ScrollBarWidth, view.bottom},
                   ViewerPage.height, view.bottom - view.top, Viewer.pageTop};
}

int HelpListRows() {
  return Viewer.tab == HelpTabContents ? ViewerDocument.topicCount : ViewerDocument.keywordCount;
}

void DrawHelpViewer(Surface& client, const HelpViewLayout& layout) {
  RasterFill(client, Rect{0, 0, client.width, client.height}, FaceColor, nullptr);
  for (int i = 0; i < HelpButtonCount; ++i) {
    // The button comes up again while the pointer is dragged off it, as pressedInside then drops
    // to 0.
    const int held = Viewer.pressedButton == i && Viewer.pressedInside;
    const int activeTab = (i == HelpButtonContents && Viewer.tab == HelpTabContents) ||
                          (i == HelpButtonIndex && Viewer.tab == HelpTabIndex);
    DrawPushButton(client, ButtonLabels[i], layout.buttons[i], 0, 0, held || activeTab, 0);
  }
  DrawList(client, layout);
  DrawPage(client, layout);
}
