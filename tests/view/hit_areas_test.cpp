#include "view/hit_areas.h"

#include "tests/view/table_fixture.h"

namespace {

struct DesktopSize {
  int width;
  int height;
};

// A point of a rectangle's edge: a corner's coordinates moved by (dx, dy).
struct EdgePoint {
  const char* name;
  bool atRight;   // x from the right edge, else from the left
  bool atBottom;  // y from the bottom edge, else from the top
  int dx;
  int dy;
  int inside;
};

const EdgePoint EdgePoints[] = {
    {"top left", false, false, 0, 0, 1},         {"bottom right", true, true, -1, -1, 1},
    {"right edge", true, false, 0, 0, 0},        {"bottom edge", false, true, 0, 0, 0},
    {"left of the left", false, false, -1, 0, 0}, {"above the top", false, false, 0, -1, 0},
};

Point At(const Rect& r, const EdgePoint& e) {
  return {(e.atRight ? r.right : r.left) + e.dx, (e.atBottom ? r.bottom : r.top) + e.dy};
}

// The buttons' and the card places' hit areas with the view's test of each.
struct HitArea {
  const char* name;
  int count;
  const Rect* rects;
  int (*on)(int index, int32_t x, int32_t y);
};

const HitArea HitAreas[] = {
    {"button", ButtonCount, ButtonRects, PointOnButton},
    {"place", CardPlaceCount, CardPlaceRects, PointOnCardPlace},
};

class HitAreasTest : public TableFixture, public ::testing::WithParamInterface<DesktopSize> {};

TEST_P(HitAreasTest, EachAreaHitsInsideItsRectangleOnly) {
  StartGame(GetParam().width, GetParam().height);
  for (const HitArea& area : HitAreas) {
    for (int i = 0; i < area.count; ++i) {
      for (const EdgePoint& e : EdgePoints) {
        const Point p = At(area.rects[i], e);
        EXPECT_EQ(area.on(i, p.x, p.y), e.inside) << area.name << " " << i << ", " << e.name;
      }
      // Each one's centre is on that one alone.
      const Point centre = Centre(area.rects[i]);
      for (int other = 0; other < area.count; ++other) {
        EXPECT_EQ(area.on(other, centre.x, centre.y), other == i ? 1 : 0)
            << "centre of " << area.name << " " << i << " on " << other;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothSets, HitAreasTest,
                         ::testing::Values(DesktopSize{640, 480}, DesktopSize{1024, 768}),
                         DesktopName());

}  // namespace
