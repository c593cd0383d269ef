/*
 * Takes the smaller of two rounded-down ratios: 2560 x 1440 gives 3 and 2, so 2.
 */
#include "platform/desktop_scale.h"

static constexpr int LeastWidth = 800;
static constexpr int LeastHeight = 600;

int DesktopScale(int displayWidth, int displayHeight) {
  const int byWidth = displayWidth / LeastWidth;
  const int byHeight = displayHeight / LeastHeight;
  const int scale = byWidth < byHeight ? byWidth : byHeight;
  return scale > 1 ? scale : 1;
}
