// A test's reading of a whole file, on every system.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The whole content of a file; empty when it cannot be read.
inline std::vector<unsigned char> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), {});
}
