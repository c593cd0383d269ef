/*
 * Computes the chooser's layout and paints its client area from the values it is given, keeping no
 * state of its own between calls. LayOutChooser has to run first, since the painting, the scroll
 * thumb and the caret lookup all work from its rectangles. DrawChooser fills the background and
 * then paints each part over it, using sub-surfaces for the list rows and the text fields so that
 * they can draw from their own origin. FieldShift and ChooserThumb serve both painting and pointer
 * handling, which keeps what is drawn in step with what a press hits.
 */
#include "platform/rooms/chooser/file_chooser_draw.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/rooms/boxes/control_draw.h"
#include "platform/rooms/chooser/file_chooser.h"
#include "platform/font.h"
#include "platform/raster.h"
#include "platform/system_colors.h"
#include "platform/text_encoding.h"
#include "platform/window_frame.h"

namespace {

constexpr int Margin = 10;
constexpr int ClientWidth = 440;
constexpr int VisibleRows = 12;
constexpr int LabelWidth = 78;
constexpr int ButtonWidth = PushButtonWidth;
constexpr int ButtonHeight = PushButtonHeight;
constexpr int FieldHeight = 21;
constexpr int ScrollBarWidth = 16;
constexpr int EdgeWidth = 2;
constexpr int TextInset = 3;   // from a field's inside edge to its text
constexpr int IconSpace = 22;  // from a row's left edge to its text
constexpr int MinThumb = 12;

constexpr uint32_t FolderColor = ColorFromRgb(255, 255, 0);
constexpr uint32_t PageColor = ColorFromRgb(255, 255, 255);

void FillArea(Surface& s, const Rect& r, uint32_t color) { RasterFill(s, r, color, nullptr); }

int LineHeight() { return FontGetMetrics(SystemFont(0)).height; }

int MeasureUtf8(const char* text, int count) { return FontMeasureText(SystemFont(0), text, count); }

void DrawUtf8(Surface& s, int x, int y, const char* text, int count, uint32_t color) {
  FontDrawText(s, SystemFont(0), x, y, text, count, color, TextAlignLeft | TextAlignTop, nullptr);
}

void DrawLabel(Surface& s, const Rect& r, const char* text) {
  const int top = r.top + (r.bottom - r.top - LineHeight()) / 2;
  FontDrawText(s, SystemFont(0), r.left, top, text, static_cast<int>(std::strlen(text)), TextColor,
               TextAlignLeft | TextAlignTop, nullptr);
}

Rect Inset(const Rect& r, int by) {
  return Rect{r.left + by, r.top + by, r.right - by, r.bottom - by};
}

// How far the name field's text is moved left so that the caret shows.
int FieldShift(const ChooserLayout& layout, const EditText& name) {
  // The same margin is taken off both sides, which leaves space at the right for the caret line.
  // With 200 pixels of room and the caret at 230, the text moves left by 30 and the caret lands
  // exactly at the end of the room.
  const int room = layout.nameField.right - layout.nameField.left - 2 * (EdgeWidth + TextInset);
  const int caretX = MeasureUtf8(name.text, name.caret);
  return caretX > room ? caretX - room : 0;
}

// The directory after its label, cut at the front behind "..." when it is
// too wide for the line.
void DrawFolderLine(Surface& s, const ChooserLayout& layout, const char* directory) {
  const Rect& line = layout.folderLine;
  DrawLabel(s, line, "Folder:");
  const FontSpec font = SystemFont(0);
  const int room = line.right - line.left - LabelWidth;
  const int length = static_cast<int>(std::strlen(directory));
  std::string shown = directory;
  if (FontMeasureText(font, directory, length) > room) {
    const int dots = FontMeasureText(font, "...", 3);
    int start = 0;
    // Drops one whole UTF-8 character at a time from the front until the dots and the rest fit, so
    // the end of the path, which names the folder itself, stays visible. If nothing fits, start
    // reaches length and only the dots remain.
    while (start < length &&
           dots + FontMeasureText(font, directory + start, length - start) > room) {
      start = Utf8Next(directory, length, start);
    }
    shown = std::string("...") + (directory + start);
  }
  DrawLabel(s, Rect{line.left + LabelWidth, line.top, line.right, line.bottom}, shown.c_str());
}

// A tab of 6 by 2 sits on a body of 14 by 9, 11 pixels high in all; DrawRow centres the icon by
// that height.
void DrawFolderIcon(Surface& s, int x, int y) {
  FillArea(s, Rect{x, y, x + 6, y + 2}, DarkShadowColor);
  FillArea(s, Rect{x, y + 2, x + 14, y + 11}, DarkShadowColor);
  FillArea(s, Rect{x + 1, y + 3, x + 13, y + 10}, FolderColor);
}

// The page is 12 pixels high, which DrawRow uses to centre it. Its three text lines are at 3, 6
// and 9 pixels below the top.
void DrawPageIcon(Surface& s, int x, int y) {
  FillArea(s, Rect{x + 2, y, x + 12, y + 12}, DarkShadowColor);
  FillArea(s, Rect{x + 3, y + 1, x + 11, y + 11}, PageColor);
  for (int line = 0; line < 3; ++line) {
    FillArea(s, Rect{x + 5, y + 3 + 3 * line, x + 9, y + 4 + 3 * line}, ShadowColor);
  }
}

// The caller makes sure that firstVisible + row is a valid entry; it is not checked here.
void DrawRow(Surface& s, const ChooserLayout& layout, const ChooserScene& scene, int row) {
  const int index = scene.firstVisible + row;
  const ListingEntry& entry = scene.listing->entries[index];
  const int top = layout.rows.top + row * layout.rowHeight;
  const Rect r{layout.rows.left, top, layout.rows.right, top + layout.rowHeight};
  const int selected = index == scene.selected;
  if (entry.isFolder) {
    DrawFolderIcon(s, r.left + 3, top + (layout.rowHeight - 11) / 2);
  } else {
    DrawPageIcon(s, r.left + 3, top + (layout.rowHeight - 12) / 2);
  }
  const int textLeft = r.left + IconSpace;
  const int textWidth = MeasureUtf8(entry.name, static_cast<int>(std::strlen(entry.name)));
  // The mark hugs the name with 2 pixels on each side instead of filling the row, and the focus
  // outline follows it.
  const Rect mark{textLeft - 2, top, textLeft + textWidth + 2, r.bottom};
  if (selected) FillArea(s, mark, CaptionColor);
  DrawUtf8(s, textLeft, top + 1, entry.name, static_cast<int>(std::strlen(entry.name)),
           selected ? CaptionTextColor : TextColor);
  if (selected && scene.focus == ChooserFocusList) DrawFocusOutline(s, mark);
}

void DrawScrollBar(Surface& s, const ChooserLayout& layout, const ChooserScene& scene) {
  FillArea(s, layout.scrollBar, HighlightColor);
  FillArea(s,
           Rect{layout.scrollBar.left, layout.scrollBar.top, layout.scrollBar.left + 1,
                layout.scrollBar.bottom},
           ShadowColor);
  const Rect thumb = ChooserThumb(layout, scene.listing->count, scene.firstVisible);
  // An empty thumb means that the whole list fits, so the bar is left bare.
  if (RectIsEmpty(thumb)) return;
  FillArea(s, thumb, FaceColor);
  DrawEdgeLines(s, thumb, HighlightColor, DarkShadowColor);
  DrawEdgeLines(s, Inset(thumb, 1), FaceColor, ShadowColor);
}

void DrawList(Surface& s, const ChooserLayout& layout, const ChooserScene& scene) {
  DrawSunkenWell(s, layout.list);
  // Long names are drawn at full length and rely on the sub-surface to keep them off the scroll
  // bar. Its origin is the top left of the rows, so the copied layout has its rows rectangle moved
  // to 0,0 to match.
  Surface rows = SubSurface(s, layout.rows);
  ChooserLayout local = layout;
  local.rows =
      Rect{0, 0, layout.rows.right - layout.rows.left, layout.rows.bottom - layout.rows.top};
  for (int row = 0; row < layout.visibleRows; ++row) {
    // A short list, or its end, leaves the remaining rows blank.
    if (scene.firstVisible + row >= scene.listing->count) break;
    DrawRow(rows, local, scene, row);
  }
  DrawScrollBar(s, layout, scene);
}

void DrawNameField(Surface& s, const ChooserLayout& layout, const EditText& name, int focused) {
  DrawSunkenWell(s, layout.nameField);
  const Rect inside = Inset(layout.nameField, EdgeWidth);
  Surface field = SubSurface(s, inside);
  // May be negative when the text is scrolled: a shift of 30 gives 3 - 30 = -27, and the start of
  // the name falls outside the field.
  const int x = TextInset - FieldShift(layout, name);
  const int y = (inside.bottom - inside.top - LineHeight()) / 2;
  DrawUtf8(field, x, y, name.text, name.length, TextColor);
  const int start = EditSelectionStart(name);
  const int end = EditSelectionEnd(name);
  if (start != end) {
    // Both ends are measured from the start of the text, so the selected part is drawn again right
    // over the same characters in the plain text below it.
    const int left = x + MeasureUtf8(name.text, start);
    const int right = x + MeasureUtf8(name.text, end);
    FillArea(field, Rect{left, y, right, y + LineHeight()}, CaptionColor);
    DrawUtf8(field, left, y, name.text + start, end - start, CaptionTextColor);
  }
  if (!focused) return;
  // Uses the same shifted x as the text, which is what keeps the caret inside the field.
  const int caretX = x + MeasureUtf8(name.text, name.caret);
  FillArea(field, Rect{caretX, y, caretX + 1, y + LineHeight()}, TextColor);
}

void DrawTypeField(Surface& s, const ChooserLayout& layout, const char* filterLabel) {
  DrawSunkenWell(s, layout.typeField);
  const Rect inside = Inset(layout.typeField, EdgeWidth);
  Surface field = SubSurface(s, inside);
  const int y = (inside.bottom - inside.top - LineHeight()) / 2;
  FontDrawText(field, SystemFont(0), TextInset, y, filterLabel,
               static_cast<int>(std::strlen(filterLabel)), TextColor, TextAlignLeft | TextAlignTop,
               nullptr);
}

}  // namespace

// Works downwards from the folder line, with heights that follow the system font. For a line
// height of 13, rows are 15 high, the list runs from 29 to 29 + 12 * 15 + 4 = 213, the name field
// starts at 225 and the type field at 256.
void LayOutChooser(ChooserLayout* out) {
  const int line = LineHeight();
  out->clientWidth = ClientWidth;
  out->folderLine = Rect{Margin, Margin, ClientWidth - Margin, Margin + line};
  out->rowHeight = line + 2;
  out->visibleRows = VisibleRows;
  const int listTop = out->folderLine.bottom + 6;
  out->list = Rect{Margin, listTop, ClientWidth - Margin,
                   listTop + VisibleRows * out->rowHeight + 2 * EdgeWidth};
  // Taking the edges off leaves exactly VisibleRows whole rows, so a press inside rows maps to a
  // row from 0 to VisibleRows - 1.
  out->rows = Rect{out->list.left + EdgeWidth, out->list.top + EdgeWidth,
                   out->list.right - EdgeWidth - ScrollBarWidth, out->list.bottom - EdgeWidth};
  out->scrollBar =
      Rect{out->rows.right, out->rows.top, out->list.right - EdgeWidth, out->rows.bottom};
  const int buttonLeft = ClientWidth - Margin - ButtonWidth;
  const int nameTop = out->list.bottom + 12;
  out->nameLabel = Rect{Margin, nameTop, Margin + LabelWidth, nameTop + FieldHeight};
  out->nameField = Rect{Margin + LabelWidth, nameTop, buttonLeft - Margin, nameTop + FieldHeight};
  out->okButton =
      Rect{buttonLeft, nameTop - 1, buttonLeft + ButtonWidth, nameTop - 1 + ButtonHeight};
  const int typeTop = nameTop + FieldHeight + 10;
  out->typeLabel = Rect{Margin, typeTop, Margin + LabelWidth, typeTop + FieldHeight};
  out->typeField = Rect{Margin + LabelWidth, typeTop, buttonLeft - Margin, typeTop + FieldHeight};
  out->cancelButton =
      Rect{buttonLeft, typeTop - 1, buttonLeft + ButtonWidth, typeTop - 1 + ButtonHeight};
  // The cancel button is taken as the lowest part; anything placed below it would need this
  // changed.
  out->clientHeight = out->cancelButton.bottom + Margin;
}

void DrawChooser(Surface& client, const ChooserLayout& layout, const ChooserScene& scene) {
  FillArea(client, Rect{0, 0, client.width, client.height}, FaceColor);
  DrawFolderLine(client, layout, scene.directory);
  DrawList(client, layout, scene);
  DrawLabel(client, layout.nameLabel, "File name:");
  DrawNameField(client, layout, *scene.name, scene.focus == ChooserFocusName);
  DrawLabel(client, layout.typeLabel, "Files of type:");
  DrawTypeField(client, layout, scene.filterLabel);
  // Cancel takes over the default from OK only while it has the focus, in step with Enter, which
  // cancels there.
  const int cancelDefault = scene.focus == ChooserFocusCancel;
  DrawPushButton(client, "OK", layout.okButton, !cancelDefault, scene.focus == ChooserFocusOk,
                 scene.pressed == ChooserFocusOk, 0);
  DrawPushButton(client, "Cancel", layout.cancelButton, cancelDefault, cancelDefault,
                 scene.pressed == ChooserFocusCancel, 0);
}

int ChooserFieldOffsetAt(const ChooserLayout& layout, const EditText& name, int x) {
  // Turns a client x into a distance from the start of the text, undoing the scroll. The shift
  // depends on the caret, so this has to be asked before the caret is moved.
  const int textX = x - (layout.nameField.left + EdgeWidth + TextInset) + FieldShift(layout, name);
  int best = 0;
  for (int at = 0; at < name.length;) {
    const int next = Utf8Next(name.text, name.length, at);
    // Past the middle of a character the caret goes after it.
    if (MeasureUtf8(name.text, at) + MeasureUtf8(name.text + at, next - at) / 2 > textX) break;
    best = next;
    at = next;
  }
  return best;
}

Rect ChooserThumb(const ChooserLayout& layout, int count, int first) {
  // Also keeps the division below from having a zero or negative divisor.
  if (count <= layout.visibleRows) return Rect{0, 0, 0, 0};
  const int track = layout.scrollBar.bottom - layout.scrollBar.top;
  int height = track * layout.visibleRows / count;
  // Keeps the thumb visible for long lists: a track of 200 with 400 entries would give only 200 *
  // 12 / 400 = 6 pixels.
  if (height < MinThumb) height = MinThumb;
  // The thumb travels over the track left free by its height. With a track of 200 and 48 entries
  // it is 50 high, and at the last position, first = 36, its top is 150 down, so it ends exactly
  // at the bottom.
  const int top = layout.scrollBar.top + (track - height) * first / (count - layout.visibleRows);
  return Rect{layout.scrollBar.left + 1, top, layout.scrollBar.right, top + height};
}
