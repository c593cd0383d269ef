// Arbitrary bytes as a help file: read as the viewer reads it and, when
// accepted, every topic laid out at a narrow and a wide page.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "platform/rooms/help/help_file.h"
#include "platform/rooms/help/help_layout.h"

static HelpDocument document;
static HelpPage page;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > HelpMaxFileBytes) return 0;
  if (!HelpParse(reinterpret_cast<const char*>(data), static_cast<int>(size), &document)) return 0;
  for (int topic = 0; topic < document.topicCount; ++topic) {
    for (int width : {40, 400}) {
      LayOutHelpTopic(document, topic, width, &page);
      HelpLinkAt(page, Point{width / 2, page.height / 2});
    }
  }
  return 0;
}
