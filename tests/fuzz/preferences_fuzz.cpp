// Arbitrary bytes as the preferences file: read at start-up as the program
// reads it, then written back as after a change of an option.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/game_state.h"
#include "storage/preferences.h"
#include "tests/fuzz/fuzz_scratch.h"

static std::string configHome = ScratchPattern("preferences_fuzz_XXXXXX");

// The file, the game's folder and the settings folder go when the run ends.
static void RemoveSettingsFolder() {
  std::remove(PreferencesFileName);
  std::remove((configHome + "/tallowmere-poker").c_str());
  std::remove(configHome.c_str());
}

static int UseOwnSettingsFolder() {
  if (mkdtemp(configHome.data()) == nullptr ||
      setenv("XDG_CONFIG_HOME", configHome.c_str(), 1) != 0) {
    std::abort();
  }
  std::atexit(RemoveSettingsFolder);
  SavePreferences();  // makes the folder and the file, and so its name
  return PreferencesFileName[0] != '\0' ? 1 : (std::abort(), 0);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const int ready = UseOwnSettingsFolder();
  (void)ready;
  FILE* f = std::fopen(PreferencesFileName, "wb");
  if (f == nullptr) std::abort();
  if (size != 0 && std::fwrite(data, 1, size, f) != size) std::abort();
  std::fclose(f);
  LoadPreferences();
  SavePreferences();
  return 0;
}
