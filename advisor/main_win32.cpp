// On Windows the command line is taken in its wide form, so that a saved
// game's path in any language reaches the advisor; it runs on UTF-8.
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "advisor/command_line.h"
#include "platform/wide_text.h"

int wmain(int argc, wchar_t** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) {
    // A UTF-16 unit takes at most three bytes of UTF-8.
    std::string utf8(std::wcslen(argv[i]) * 3 + 1, '\0');
    if (!WideToUtf8(argv[i], &utf8[0], static_cast<int>(utf8.size()))) {
      std::fprintf(stderr, "tallowmere-advisor: an argument is not valid text\n");
      return 2;
    }
    utf8.resize(utf8.find('\0'));
    arguments.push_back(utf8);
  }
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  pointers.push_back(nullptr);
  return RunAdvisor(argc, pointers.data(), stdout, stderr);
}
