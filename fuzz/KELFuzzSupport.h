// What the fuzz targets share: the check that stops a run on a broken invariant, a scratch folder
// of the process, and the lines of an input.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

// The libFuzzer entry point every target defines.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

// A broken invariant: the message goes to standard error and the process aborts, so that the
// fuzzer keeps the input and a replay fails.
[[noreturn]] void KELFuzzFail(const std::string& message, const char* file, int line);
#define KEL_FUZZ_CHECK(condition, message)                        \
  do {                                                            \
    if (!(condition)) KELFuzzFail((message), __FILE__, __LINE__); \
  } while (0)

// A soft check: what should hold where another part is still being mended. A broken one is told
// on standard error (the first three times at each check) and counted, and the run
// goes on.
void KELFuzzSoftFail(const std::string& message, const char* file, int line);
#define KEL_FUZZ_SOFT_CHECK(condition, message)                       \
  do {                                                                \
    if (!(condition)) KELFuzzSoftFail((message), __FILE__, __LINE__); \
  } while (0)
// How many soft checks broke in this process.
std::size_t KELFuzzSoftFailures();

// A folder of this process under the system's temporary folder, made on first use and removed
// at exit. The preference files of the host go there (KEL_SETTINGS_DIR), never to the user's.
const std::filesystem::path& KELFuzzScratch();
// Empties a sub-folder of the scratch folder and answers its path.
std::filesystem::path KELFuzzFreshFolder(const std::string& name);

// The words of a line, split at blanks.
std::vector<std::string> KELFuzzWords(const std::string& line);
std::string KELFuzzText(const std::uint8_t* data, std::size_t size);
// The lines of the text (without their '\n'); at most limit of them.
std::vector<std::string> KELFuzzLines(const std::string& text, std::size_t limit = 4096);
