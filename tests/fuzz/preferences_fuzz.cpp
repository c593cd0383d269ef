// Arbitrary bytes as the preferences file: read at start-up as the program
// reads it, then written back as after a change of an option.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "engine/game_state.h"
#include "storage/preferences.h"

static char configHome[] = "/tmp/preferences_fuzz_XXXXXX";

static int UseOwnSettingsFolder() {
  if (mkdtemp(configHome) == nullptr || setenv("XDG_CONFIG_HOME", configHome, 1) != 0) std::abort();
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
