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

class HitAreasTest : public TableFixture, public ::testing::WithParamInterface<DesktopSize> {};

TEST_P(HitAreasTest, ButtonsHitInsideTheirRectanglesOnly) {
  StartGame(GetParam().width, GetParam().height);
  for (int button = 0; button < ButtonCount; ++button) {
    for (const EdgePoint& e : EdgePoints) {
      const Point p = At(ButtonRects[button], e);
      EXPECT_EQ(PointOnButton(button, p.x, p.y), e.inside) << "button " << button << ", " << e.name;
    }
  }
}

TEST_P(HitAreasTest, CardPlacesHitInsideTheirRectanglesOnly) {
  OpenTable(GetParam().width, GetParam().height);
  for (int place = 0; place < CardPlaceCount; ++place) {
    for (const EdgePoint& e : EdgePoints) {
      const Point p = At(CardPlaceRects[place], e);
      EXPECT_EQ(PointOnCardPlace(place, p.x, p.y), e.inside) << "place " << place << ", " << e.name;
    }
    // Each place's centre is on that place alone.
    const Point centre = Centre(CardPlaceRects[place]);
    for (int other = 0; other < CardPlaceCount; ++other) {
      EXPECT_EQ(PointOnCardPlace(other, centre.x, centre.y), other == place ? 1 : 0)
          << "centre of " << place << " on " << other;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(BothSets, HitAreasTest,
                         ::testing::Values(DesktopSize{640, 480}, DesktopSize{1024, 768}),
                         DesktopName());

}  // namespace
