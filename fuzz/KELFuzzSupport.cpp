/*
 * Gives the fuzz targets their failure reports, a scratch folder and the splitting of an input
 * into lines and words. The first request for a folder creates the scratch folder and points
 * KEL_SETTINGS_DIR into it, so that request has to come before the host looks up its settings.
 */
#include "KELFuzzSupport.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <sstream>

namespace fs = std::filesystem;

void KELFuzzFail(const std::string& message, const char* file, int line) {
  std::fprintf(stderr, "%s:%d: invariant broken: %s\n", file, line, message.c_str());
  std::fflush(stderr);
  std::abort();
}

namespace {
std::size_t softFailures = 0;
}  // namespace

void KELFuzzSoftFail(const std::string& message, const char* file, int line) {
  ++softFailures;
  static std::map<std::string, int> told;
  const std::string kind = std::string(file) + ":" + std::to_string(line);
  // Counted before this return, so a fourth break at the same file and line is silent but still in
  // the total.
  if (++told[kind] > 3) return;
  std::fprintf(stderr, "%s:%d: soft check broken: %s\n", file, line, message.c_str());
}

std::size_t KELFuzzSoftFailures() { return softFailures; }

namespace {
struct Scratch {
  Scratch() {
    std::random_device random;
    path = fs::temp_directory_path() / ("kel-fuzz-" + std::to_string(random()) + std::to_string(random()));
    fs::create_directories(path);
    // setenv is the host platform's, as in the suites: the host reads its folder from there.
    setenv("KEL_SETTINGS_DIR", (path / "settings").c_str(), 1);
  }
  ~Scratch() {
    // The error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  fs::path path;
};
}  // namespace

const fs::path& KELFuzzScratch() {
  // Removed at normal exit; an abort runs no static destructors and leaves the folder behind.
  static Scratch scratch;
  return scratch.path;
}

fs::path KELFuzzFreshFolder(const std::string& name) {
  fs::path folder = KELFuzzScratch() / name;
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  return folder;
}

std::string KELFuzzText(const std::uint8_t* data, std::size_t size) {
  // An empty input may come with a null pointer, so data is not touched then.
  return size ? std::string(reinterpret_cast<const char*>(data), size) : std::string();
}

std::vector<std::string> KELFuzzWords(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::vector<std::string> KELFuzzLines(const std::string& text, std::size_t limit) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size() && lines.size() < limit) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // Steps over the newline: "a\n\nb\n" gives "a", "" and "b", with no empty line after the last
    // newline.
    start = end + 1;
  }
  return lines;
}
