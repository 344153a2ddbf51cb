// A fuzz target as a plain program: plays through the target's entry point every file named and
// every file of every folder named (in name order, files whose name begins with '.' left out).
// A broken invariant aborts; otherwise it says how many inputs it played (and how many soft
// checks broke, which do not fail it). The suites run it on
// the seed corpus and the regressions of each target.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "KELFuzzSupport.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    fs::path p(argv[i]);
    std::error_code ec;
    if (fs::is_directory(p, ec)) {
      std::vector<fs::path> files;
      for (const auto& entry : fs::recursive_directory_iterator(p))
        if (entry.is_regular_file() && entry.path().filename().string()[0] != '.') files.push_back(entry.path());
      std::sort(files.begin(), files.end());
      if (files.empty()) {
        std::cerr << argv[0] << ": no input in " << p << "\n";
        return 2;
      }
      inputs.insert(inputs.end(), files.begin(), files.end());
    } else if (fs::is_regular_file(p, ec)) {
      inputs.push_back(p);
    } else {
      std::cerr << argv[0] << ": no file or folder " << p << "\n";
      return 2;
    }
  }
  if (inputs.empty()) {
    std::cerr << "usage: " << argv[0] << " FILE|FOLDER...\n";
    return 2;
  }
  for (const fs::path& p : inputs) {
    std::ifstream in(p, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  }
  std::cout << "played " << inputs.size() << " inputs";
  if (const std::size_t soft = KELFuzzSoftFailures()) std::cout << ", " << soft << " soft checks broken";
  std::cout << "\n";
  return 0;
}
