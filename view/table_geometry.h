// The fixed geometry of the table's two picture sets: where the view pastes
// each piece, and so where the artwork generator draws the ground for it. The
// one table for both, so that a moved position moves the painter and the art
// together. Positions are table coordinates; index 0 is the 640x480 set, 1 the
// 800x600 set.
#pragma once

#include "engine/game_state.h"
#include "platform/geometry.h"

constexpr int DigitCount = 10;

// One number meter: the field that is cleared and the first digit's corner.
struct MeterPlace {
  Rect field;
  Point digits;
};

enum MeterId : int { BankrollMeter = 0, PaidMeter = 1, BetMeter = 2 };
constexpr int MeterCount = 3;

// Where the painters put each element in one picture set.
struct TableGeometry {
  int tableWidth;
  int tableHeight;
  Point cardOffsets[CardPlaceCount];  // a face goes at CardCellRects[0] moved by this
  Rect cardPlaces[CardPlaceCount];    // hit areas before the move to the window
  Point holdMarkers[CardPlaceCount];
  Point buttons[ButtonCount];
  int lampX;
  int lampY[HandRankCount];  // entry 0 unused: a losing hand has no lamp
  Point betPanel;
  MeterPlace meters[MeterCount];
};

// The card sheet's grid: cells of pitch x pitch with a one-pixel separator
// before each; the face copied is one column and one row less than the cell.
struct CardSheetGrid {
  int pitchX;
  int pitchY;
  int faceWidth;
  int faceHeight;
};

inline constexpr TableGeometry TableGeometries[2] = {
    {
        640,
        480,
        {{42, 272}, {161, 272}, {280, 272}, {398, 272}, {516, 272}},
        {{37, 250, 134, 410},
         {157, 250, 254, 410},
         {276, 250, 372, 410},
         {394, 250, 491, 410},
         {511, 250, 609, 410}},
        {{43, 382}, {162, 382}, {281, 382}, {400, 382}, {519, 382}},
        {{451, 419}, {515, 419}, {579, 419}},
        220,
        {0, 212, 195, 177, 160, 143, 125, 108, 90, 73},
        {354, 49},
        {{{96, 436, 197, 464}, {99, 442}},
         {{249, 436, 354, 464}, {252, 442}},
         {{398, 436, 434, 464}, {401, 442}}},
    },
    {
        800,
        600,
        {{54, 340}, {203, 340}, {352, 340}, {500, 340}, {648, 340}},
        {{46, 330, 162, 513},
         {195, 330, 311, 513},
         {344, 330, 459, 513},
         {491, 330, 607, 513},
         {639, 330, 754, 513}},
        {{51, 477}, {202, 477}, {350, 477}, {497, 477}, {646, 477}},
        {{565, 524}, {645, 524}, {725, 524}},
        273,
        {0, 263, 242, 220, 199, 176, 155, 134, 112, 90},
        {443, 61},
        {{{127, 546, 240, 579}, {132, 552}},
         {{312, 546, 428, 579}, {317, 552}},
         {{488, 546, 544, 579}, {493, 552}}},
    },
};

inline constexpr CardSheetGrid CardSheetGrids[2] = {{83, 100, 81, 98}, {102, 124, 100, 122}};

// Cell of each digit in the digit sheet.
inline constexpr Rect DigitCells[2][DigitCount] = {
    {{0, 0, 9, 15},
     {11, 0, 18, 15},
     {20, 0, 29, 15},
     {31, 0, 40, 15},
     {42, 0, 52, 15},
     {54, 0, 63, 15},
     {65, 0, 74, 15},
     {76, 0, 84, 15},
     {86, 0, 96, 15},
     {98, 0, 107, 15}},
    {{0, 0, 12, 20},
     {14, 0, 22, 20},
     {24, 0, 35, 20},
     {37, 0, 48, 20},
     {50, 0, 63, 20},
     {65, 0, 75, 20},
     {77, 0, 88, 20},
     {90, 0, 101, 20},
     {103, 0, 115, 20},
     {117, 0, 128, 20}},
};
