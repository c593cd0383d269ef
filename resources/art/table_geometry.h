// The fixed geometry of the two table picture sets: where the painter pastes
// each element, so that the artwork is drawn to match. Everything else in the
// pictures is free decoration, placed in 640-set units times `scale`.
#pragma once

#include "platform/geometry.h"

enum { ButtonCount = 3, PlaceCount = 5, RankCount = 10, DigitCount = 10 };

struct TableGeometry {
  int idOffset;  // 0 for the 640 set, 400 for the 800 set
  int width;     // of the table picture
  int height;
  double scale;    // of the free decoration against the 640 set
  int cardWidth;   // of a card in the sheet, its dark edge column included
  int cardHeight;  // likewise, its dark edge row included
  int backWidth;   // of the card back picture
  int backHeight;
  int cardX[PlaceCount];  // place offsets: a card's top-left is offset + 1
  int cardY;
  int holdX[PlaceCount];
  int holdY;
  int holdWidth;
  int holdHeight;
  int buttonX[ButtonCount];
  int buttonY;
  int buttonWidth[ButtonCount];  // of the face pictures
  int buttonHeight[ButtonCount];
  int buttonMaskWidth;
  int buttonMaskHeight;
  int lampX;
  int lampY[RankCount];  // by hand rank; rank 0 has no lamp
  int lampWidth;
  int lampHeight;
  int panelX;
  int panelY;
  int panelWidth;
  int panelHeight;
  Rect meterField[3];  // Bankroll, Paid, Bet
  int digitX[3];
  int digitY;
  int digitSheetWidth;
  int digitSheetHeight;
  Rect digitRects[DigitCount];
};

// The 640 set and the 800 set, in that order.
extern const TableGeometry TableSets[2];

// Sheet size and cell rectangle of a card code (row = code / 13).
int CardSheetWidth(const TableGeometry& g);
int CardSheetHeight(const TableGeometry& g);
Rect CardCellRect(const TableGeometry& g, int code);
// Centre x of coin column 0..4 of the pay table, in table coordinates.
double CoinColumnCentre(const TableGeometry& g, int column);
