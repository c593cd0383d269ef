// Draws the pictures and the icon. Not written yet: writes an empty manifest.
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::filesystem::create_directories(argv[1]);
  std::ofstream manifest(std::filesystem::path(argv[1]) / "manifest.txt");
  return manifest ? 0 : 1;
}
