// The fonts set up on a thread of their own at start-up. Each case runs
// the start-up in a child process, which the test program (one process a
// case under CTest) forks before anything has set the fonts up.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/font.h"
#include "tests/platform/child_process.h"

namespace {

constexpr char Letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

FontSpec DialogFont(const char* name) {
  return FontSpec{name, FontFamilySwiss, 11, FontWeightNormal, 0, 0, 0, 0};
}

// What the dialogs' layout reads of their font, and the face it comes from.
std::string MeasureDialogFont() {
  const FontSpec font = DialogFont("MS Sans Serif");
  return std::to_string(FontMeasureText(font, Letters, sizeof Letters - 1)) + " " +
         std::to_string(FontGetMetrics(font).height) + " " + FontResolvedFamily(font);
}

}  // namespace

TEST(FontPrepare, TheFirstTextAfterItMeasuresAsWithout) {
  const std::string prepared = RunInChild(
      [] {
        // The caller's name does not outlive the call.
        auto* name = new std::string("MS Sans Serif");
        FontPrepare(DialogFont(name->c_str()));
        delete name;
        return MeasureDialogFont();
      },
      0);
  const std::string direct = MeasureDialogFont();
  EXPECT_EQ(direct.find("Liberation Sans"), direct.size() - std::strlen("Liberation Sans"));
  EXPECT_EQ(prepared, direct);
}

TEST(FontPrepare, AnExitBeforeTheFirstTextEndsCleanly) {
  const std::string ended = RunInChild(
      [] {
        FontPrepare(DialogFont("MS Sans Serif"));
        std::exit(0);
        return std::string("child: went on after its exit");
      },
      0);
  EXPECT_EQ(ended, "");
}
