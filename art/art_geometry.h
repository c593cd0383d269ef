// ArtGeometry: what the generator needs of one table picture set. Its
// positions are the view's (view/table_geometry.h), where the painter pastes
// each element, so that the artwork is drawn to match; the picture sizes are
// the art's own. Everything else in the pictures is free decoration, placed in
// 640-set units times `scale`.
#pragma once

#include "platform/geometry.h"
#include "view/table_geometry.h"

// The fields with a default are positions, filled in from the view's tables;
// the others are the art's own.
struct ArtGeometry {
  int idOffset;   // 0 for the 640 set, 400 for the 800 set
  int width = 0;  // of the table picture
  int height = 0;
  double scale;        // of the free decoration against the 640 set
  int cardWidth = 0;   // of a card in the sheet, its dark edge column included
  int cardHeight = 0;  // likewise, its dark edge row included
  int backWidth;       // of the card back picture
  int backHeight;
  int cardX[CardPlaceCount] = {};  // place offsets: a card's top-left is offset + 1
  int cardY = 0;
  int holdX[CardPlaceCount] = {};
  int holdY = 0;
  int holdWidth;
  int holdHeight;
  int buttonX[ButtonCount] = {};
  int buttonY = 0;
  int buttonWidth[ButtonCount];  // of the face pictures
  int buttonHeight[ButtonCount];
  int buttonMaskWidth;
  int buttonMaskHeight;
  int lampX = 0;
  int lampY[HandRankCount] = {};  // by hand rank; rank 0 has no lamp
  int lampWidth;
  int lampHeight;
  int panelX = 0;
  int panelY = 0;
  int panelWidth;
  int panelHeight;
  Rect meterField[MeterCount] = {};  // Bankroll, Paid, Bet
  int digitX[MeterCount] = {};
  int digitY = 0;
  int digitSheetWidth;
  int digitSheetHeight;
  Rect digitRects[DigitCount] = {};
};

// The 640 set and the 800 set, in that order.
extern const ArtGeometry TableSets[2];

// Sheet size and cell rectangle of a card code (row = code / 13).
int CardSheetWidth(const ArtGeometry& g);
int CardSheetHeight(const ArtGeometry& g);
Rect CardCellRect(const ArtGeometry& g, int code);
// Centre x of coin column 0..4 of the pay table, in table coordinates.
double CoinColumnCentre(const ArtGeometry& g, int column);
