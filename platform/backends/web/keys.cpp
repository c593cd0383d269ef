// The page's keys (KeyboardEvent.key names) turned into the program's key
// codes; letters and digits by the character they type.
#include <cstring>

#include "platform/backends/web/state.h"
#include "platform/input.h"

namespace {

struct KeyName {
  const char* name;
  int code;
};

constexpr KeyName Named[] = {
    {"Backspace", KeyBackspace}, {"Tab", KeyTab},
    {"Enter", KeyEnter},         {"Escape", KeyEscape},
    {" ", KeySpace},             {"PageUp", KeyPageUp},
    {"PageDown", KeyPageDown},   {"End", KeyEnd},
    {"Home", KeyHome},           {"ArrowLeft", KeyLeft},
    {"ArrowUp", KeyUp},          {"ArrowRight", KeyRight},
    {"ArrowDown", KeyDown},      {"Delete", KeyDelete},
    {"F1", KeyF1},
};

}  // namespace

int WebKeyCode(const char* key) {
  if (key[0] != '\0' && key[1] == '\0') {
    const char c = key[0];
    if (c >= 'a' && c <= 'z') return 'A' + (c - 'a');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  }
  for (const KeyName& k : Named) {
    if (std::strcmp(k.name, key) == 0) return k.code;
  }
  return 0;
}
