// Runs one end-to-end script through poker_driver and checks what came out
// against its expectation file (the format is in docs/driver.md):
//   e2e_check DRIVER SCRIPT EXPECT WORK
// WORK is emptied and receives config/, start/, out/ and log.txt.
#include <png.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Run {
  std::string config;
  std::string start;
  std::string out;
  std::vector<std::string> log;  // with the folders written as $CONFIG, $START, $OUT
  int exitCode;
};

int failures = 0;

// A driver that has not ended by then hangs (a script runs in well under a
// second of real time): it is killed, so that the test fails at once, not
// at the test runner's limit.
constexpr int DriverLimitMs = 15000;
constexpr int DriverKilled = -2;

void Fail(const std::string& what) {
  std::printf("FAILED: %s\n", what.c_str());
  ++failures;
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != std::string::npos;) {
    text.replace(at, from.size(), to);
    at += to.size();
  }
  return text;
}

// The folders of the run written as placeholders, so that expectations do
// not depend on where the run happened.
std::string Placeholders(const Run& run, std::string text) {
  text = ReplaceAll(text, run.config, "$CONFIG");
  text = ReplaceAll(text, run.start, "$START");
  return ReplaceAll(text, run.out, "$OUT");
}

std::string Expand(const Run& run, std::string text) {
  text = ReplaceAll(text, "$CONFIG", run.config);
  text = ReplaceAll(text, "$START", run.start);
  return ReplaceAll(text, "$OUT", run.out);
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Runs the driver with its log on a pipe into logPath, so that a file size
// limit given to the driver (fileLimit bytes, -1 for none) leaves the log
// whole.
int RunDriver(const std::vector<std::string>& args, const std::string& logPath, long fileLimit) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  std::fflush(stdout);
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    const rlimit limit{static_cast<rlim_t>(fileLimit), static_cast<rlim_t>(fileLimit)};
    if (dup2(pipeFds[1], STDOUT_FILENO) >= 0 &&
        (fileLimit < 0 || setrlimit(RLIMIT_FSIZE, &limit) == 0)) {
      execv(argv[0], argv.data());
    }
    _exit(127);
  }
  close(pipeFds[1]);
  if (child < 0) {
    close(pipeFds[0]);
    return -1;
  }
  std::ofstream log(logPath, std::ios::binary);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(DriverLimitMs);
  int killed = 0;
  char chunk[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                          deadline - std::chrono::steady_clock::now())
                          .count();
    pollfd fd{pipeFds[0], POLLIN, 0};
    const int ready = left > 0 ? poll(&fd, 1, static_cast<int>(left)) : 0;
    if (ready < 0 && errno == EINTR) continue;
    if (ready == 0) {
      kill(child, SIGKILL);
      killed = 1;
      break;
    }
    const ssize_t n = read(pipeFds[0], chunk, sizeof chunk);
    if (n <= 0) break;
    log.write(chunk, n);
  }
  close(pipeFds[0]);
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  if (killed) return DriverKilled;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<png_byte> rgb;  // empty when the file could not be read
};

// Each shot is read once.
std::map<std::string, Picture> pictures;

const Picture& LoadPicture(const std::string& path) {
  auto found = pictures.find(path);
  if (found != pictures.end()) return found->second;
  Picture& picture = pictures[path];
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
  image.format = PNG_FORMAT_RGB;
  picture.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr)) {
    picture.rgb.clear();
    return picture;
  }
  picture.width = static_cast<int>(image.width);
  picture.height = static_cast<int>(image.height);
  return picture;
}

// The pixel of a PNG as 0xRRGGBB; -1 when it cannot be read or lies outside.
int64_t ReadPixel(const std::string& path, int x, int y) {
  const Picture& p = LoadPicture(path);
  if (p.rgb.empty() || x < 0 || y < 0 || x >= p.width || y >= p.height) return -1;
  const png_byte* at = &p.rgb[(static_cast<size_t>(y) * p.width + x) * 3];
  return static_cast<int64_t>(at[0]) << 16 | at[1] << 8 | at[2];
}

std::string Hex(int64_t rgb) {
  if (rgb < 0) return "unreadable";
  char text[24];
  std::snprintf(text, sizeof text, "%06llx", static_cast<unsigned long long>(rgb));
  return text;
}

// "log TIME TEXT": the next line after the last one matched that has the
// text, and the time unless TIME is '*'.
size_t logCursor = 0;
// "next TIME TEXT": as log, but it must be the very next line.
void ExpectLog(const Run& run, const std::string& time, const std::string& text, int next) {
  const size_t end = next ? std::min(logCursor + 1, run.log.size()) : run.log.size();
  for (size_t i = logCursor; i < end; ++i) {
    const std::string& line = run.log[i];
    const size_t space = line.find(' ');
    if (space == std::string::npos || line.substr(space + 1) != text) continue;
    if (time != "*" && line.substr(0, space) != time) continue;
    logCursor = i + 1;
    return;
  }
  Fail("log has no \"" + time + " " + text + "\" " + (next ? "as line " : "after line ") +
       std::to_string(logCursor + next));
}

// "count N PREFIX": exactly N log lines have a text that starts with PREFIX.
void ExpectCount(const Run& run, const std::string& rest) {
  const size_t space = rest.find(' ');
  const std::string prefix = space == std::string::npos ? "" : rest.substr(space + 1);
  int count = 0;
  for (const std::string& line : run.log) {
    const size_t at = line.find(' ');
    count += at != std::string::npos && line.compare(at + 1, prefix.size(), prefix) == 0;
  }
  if (std::to_string(count) != rest.substr(0, space)) {
    Fail(std::to_string(count) + " log lines start with \"" + prefix + "\", not " +
         rest.substr(0, space));
  }
}

void ExpectNoLog(const Run& run, const std::string& prefix) {
  for (const std::string& line : run.log) {
    const size_t space = line.find(' ');
    if (space != std::string::npos && line.compare(space + 1, prefix.size(), prefix) == 0) {
      Fail("log has \"" + line + "\"");
      return;
    }
  }
}

// "pixel SHOT X Y RRGGBB", or !RRGGBB for any other colour; "region SHOT
// LEFT TOP RIGHT BOTTOM RRGGBB" for every pixel of the rectangle.
void ExpectPixels(const Run& run, const std::string& shot, int left, int top, int right, int bottom,
                  std::string colour) {
  const int negate = !colour.empty() && colour[0] == '!';
  if (negate) colour.erase(0, 1);
  const int64_t want = std::stoll(colour, nullptr, 16);
  const std::string path = run.out + "/" + shot + ".png";
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const int64_t got = ReadPixel(path, x, y);
      if ((got == want) == !negate && got >= 0) continue;
      Fail(shot + ".png at (" + std::to_string(x) + ", " + std::to_string(y) + ") is " + Hex(got) +
           (negate ? ", not other than " : ", not ") + colour);
      return;
    }
  }
}

// "sameshot A B": the two shots are the same picture, pixel for pixel.
void ExpectSameShots(const Run& run, const std::string& a, const std::string& b) {
  const Picture& first = LoadPicture(run.out + "/" + a + ".png");
  const Picture& second = LoadPicture(run.out + "/" + b + ".png");
  if (first.rgb.empty() || first.width != second.width || first.height != second.height ||
      first.rgb != second.rgb) {
    Fail(a + ".png and " + b + ".png differ");
  }
}

std::string FileHex(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "missing";
  std::string hex;
  for (std::istreambuf_iterator<char> it(in), end; it != end; ++it) {
    char pair[3];
    std::snprintf(pair, sizeof pair, "%02x", static_cast<unsigned char>(*it));
    hex += pair;
  }
  return hex;
}

void ExpectState(const Run& run, const std::string& name, const std::string& expectedDir) {
  const std::vector<std::string> want = ReadLines(expectedDir + "/" + name + ".txt");
  const std::vector<std::string> got = ReadLines(run.out + "/" + name + ".txt");
  if (want.empty()) Fail("no expected state " + expectedDir + "/" + name + ".txt");
  for (size_t i = 0; i < want.size() || i < got.size(); ++i) {
    const std::string g = i < got.size() ? Placeholders(run, got[i]) : "(none)";
    const std::string w = i < want.size() ? want[i] : "(none)";
    if (g != w) {
      Fail("state " + name + " line " + std::to_string(i + 1) + ": \"" + g + "\", not \"" + w +
           "\"");
      return;
    }
  }
}

// "setup PATH HEX" writes a file and "setupdir PATH" makes a folder before
// the run, so that a script can start with a preferences file or a saved
// game in place.
void SetUp(const Run& run, const std::vector<std::string>& expect) {
  for (const std::string& line : expect) {
    std::istringstream words(line);
    std::string word;
    std::string path;
    std::string hex;
    words >> word >> path >> hex;
    if (word != "setup" && word != "setupdir") continue;
    const fs::path target = Expand(run, path);
    std::error_code error;
    fs::create_directories(word == "setup" ? target.parent_path() : target, error);
    if (word == "setupdir") continue;
    std::ofstream out(target, std::ios::binary);
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
      out.put(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
  }
}

// Carries out the checks of the expectation file.
void Check(const Run& run, const std::vector<std::string>& expect, const std::string& dir) {
  for (const std::string& line : expect) {
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word.empty() || word[0] == '#' || word == "options" || word == "setup" ||
        word == "setupdir" || word == "filelimit") {
      continue;
    }
    std::string rest;
    std::getline(words >> std::ws, rest);
    std::istringstream values(rest);
    if (word == "exit") {
      if (std::to_string(run.exitCode) != rest) {
        Fail("exit code " + std::to_string(run.exitCode) + ", not " + rest);
      }
    } else if (word == "log" || word == "next") {
      const size_t space = rest.find(' ');
      ExpectLog(run, rest.substr(0, space),
                space == std::string::npos ? "" : rest.substr(space + 1), word == "next");
    } else if (word == "nolog") {
      ExpectNoLog(run, rest);
    } else if (word == "count") {
      ExpectCount(run, rest);
    } else if (word == "lines") {
      if (std::to_string(run.log.size()) != rest) {
        Fail("the log has " + std::to_string(run.log.size()) + " lines, not " + rest);
      }
    } else if (word == "pixel" || word == "region") {
      std::string shot;
      std::string colour;
      int box[4] = {0, 0, 0, 0};
      values >> shot >> box[0] >> box[1];
      if (word == "region") values >> box[2] >> box[3];
      values >> colour;
      if (word == "pixel") {
        box[2] = box[0] + 1;
        box[3] = box[1] + 1;
      }
      ExpectPixels(run, shot, box[0], box[1], box[2], box[3], colour);
    } else if (word == "sameshot") {
      std::string a;
      std::string b;
      values >> a >> b;
      ExpectSameShots(run, a, b);
    } else if (word == "file") {
      std::string path;
      std::string hex;
      values >> path >> hex;
      const std::string got = FileHex(Expand(run, path));
      if (got != hex) Fail("file " + path + " holds " + got + ", not " + hex);
    } else if (word == "state") {
      ExpectState(run, rest, dir);
    } else {
      Fail("unknown expectation: " + line);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: e2e_check DRIVER SCRIPT EXPECT WORK\n");
    return 2;
  }
  const std::string expectPath = argv[3];
  const fs::path work = fs::absolute(argv[4]);
  fs::remove_all(work);
  fs::create_directories(work);
  Run run{(work / "config").string(), (work / "start").string(), (work / "out").string(), {}, 0};
  std::vector<std::string> args = {argv[1],   "--config-dir", run.config, "--start-dir",
                                   run.start, "--out",        run.out};
  const std::vector<std::string> expect = ReadLines(expectPath);
  long fileLimit = -1;
  for (const std::string& line : expect) {
    if (line.rfind("filelimit ", 0) == 0) fileLimit = std::stol(line.substr(10));
    if (line.rfind("options ", 0) != 0) continue;
    std::istringstream words(line.substr(8));
    for (std::string w; words >> w;) args.push_back(w);
  }
  args.push_back(argv[2]);
  SetUp(run, expect);
  const auto started = std::chrono::steady_clock::now();
  run.exitCode = RunDriver(args, (work / "log.txt").string(), fileLimit);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (run.exitCode == DriverKilled)
    Fail("the driver hung: killed after " + std::to_string(DriverLimitMs / 1000) + " s");
  for (const std::string& line : ReadLines((work / "log.txt").string())) {
    run.log.push_back(Placeholders(run, line));
  }
  const std::string dir = expectPath.substr(0, expectPath.rfind('.'));
  Check(run, expect, dir);
  std::printf("%s: %.2f s real, %zu log lines, %s\n", argv[2], seconds, run.log.size(),
              failures == 0 ? "as expected" : "NOT as expected");
  if (failures != 0) std::printf("log: %s/log.txt\n", work.c_str());
  return failures == 0 ? 0 : 1;
}
