// Runs the advisor's command line in the test, as main would, and keeps
// what it writes.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "advisor/command_line.h"

struct Ran {
  int code;
  std::string out, err;
};

// The text written to a memory stream, once it is closed.
inline std::string Closed(std::FILE* stream, char** buffer, size_t* size) {
  std::fclose(stream);
  std::string text(*buffer, *size);
  std::free(*buffer);
  return text;
}

inline Ran RunWith(std::vector<const char*> args) {
  args.insert(args.begin(), "tallowmere-advisor");
  char *outText = nullptr, *errText = nullptr;
  size_t outSize = 0, errSize = 0;
  std::FILE* out = open_memstream(&outText, &outSize);
  std::FILE* err = open_memstream(&errText, &errSize);
  const int code = RunAdvisor(static_cast<int>(args.size()), args.data(), out, err);
  const std::string outString = Closed(out, &outText, &outSize);
  return {code, outString, Closed(err, &errText, &errSize)};
}
