/*
 * Keeps the abend, error and assertion logs in memory and copies their lines to an optional file.
 * An assertion is formatted and recorded, then passed on as an abend or error line according to
 * the development stage, which is how it reaches the file. One static object holds all this state
 * and reads the environment when first used.
 */
#include "KELDiagnostics.h"

#include <cstdio>
#include <cstdlib>

namespace {
struct LogFile {
  LogFile() {
    if (const char* path = std::getenv("KEL_LOG_FILE"); path && *path) Open(path);
  }
  ~LogFile() { Close(); }
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  void Open(const std::string& path) {
    Close();
    // The name is kept even if the file cannot be opened, so KELGetLogFile answers the path asked
    // for, not proof that lines are written.
    name = path;
    if (!path.empty()) file = std::fopen(path.c_str(), "a");
  }
  void Close() {
    if (file) std::fclose(file);
    file = nullptr;
  }
  void Write(const char* log, const std::string& text) {
    if (!file) return;
    // Assertion reports already end in a newline; one is added only where it is missing.
    std::fprintf(file, "%s: %s%s", log, text.c_str(), !text.empty() && text.back() == '\n' ? "" : "\n");
    std::fflush(file);
  }
  std::string name;
  std::FILE* file = nullptr;
};

struct Logs {
  std::vector<KELAssertionRecord> assertions;
  std::vector<std::string> abend;
  std::vector<std::string> error;
  std::size_t assertionCount = 0;
  // Only the variable's presence counts: a value of "0" also turns the stage on.
  bool development = std::getenv("KEL_DEVELOPMENT_STAGE") != nullptr;
  LogFile file;
};
Logs& TheLogs() {
  static Logs logs;
  return logs;
}

// A long session files reports without end: memory keeps the recent ones, dropping the older
// half at once so that keeping costs no more per entry than appending.
template <class T>
void Keep(std::vector<T>& log, T entry) {
  // At 2000 entries the oldest 1000 go, and the new one makes 1001.
  if (log.size() >= 2 * KELDiagnostics::KeptEntries)
    log.erase(log.begin(), log.begin() + static_cast<std::ptrdiff_t>(log.size() - KELDiagnostics::KeptEntries));
  log.push_back(std::move(entry));
}
}  // namespace

bool KELIsDevelopmentStage() { return TheLogs().development; }
void KELSetDevelopmentStage(bool on) { TheLogs().development = on; }
void KELAbendLog(const char* text) {
  TheLogs().file.Write("abend", text ? text : "");
  Keep(TheLogs().abend, std::string(text ? text : ""));
}
void KELErrorLog(const char* text) {
  TheLogs().file.Write("error", text ? text : "");
  Keep(TheLogs().error, std::string(text ? text : ""));
}
void KELSetLogFile(const std::string& path) { TheLogs().file.Open(path); }
const std::string& KELGetLogFile() { return TheLogs().file.name; }

void KELAssertionReport(const char* kind, const char* text, const char* file, int line) {
  char buffer[287];
  // The precisions cap the line at 247 characters, so the closing newline always fits. The record
  // below keeps the uncut strings.
  std::snprintf(buffer, sizeof buffer, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind ? kind : "",
                text ? text : "", file ? file : "", line);
  ++TheLogs().assertionCount;
  Keep(TheLogs().assertions, KELAssertionRecord{kind ? kind : "", text ? text : "", file ? file : "", line, buffer});
  if (KELIsDevelopmentStage()) {
    std::printf("%s", buffer);
    std::fflush(stdout);
    KELAbendLog(buffer);
  } else {
    KELErrorLog(buffer);
  }
}

void KELAssertionReport(const char* kind, const char* text, const std::source_location& where) {
  const char* file = where.file_name();
  // Ends just past the last separator of either kind: "src/a/b.cpp" gives "b.cpp".
  for (const char* c = file; *c; ++c)
    if (*c == '/' || *c == '\\') file = c + 1;
  KELAssertionReport(kind, text, file, static_cast<int>(where.line()));
}

// These accessors return the live lists, which later reports and Clear change.
const std::vector<KELAssertionRecord>& KELDiagnostics::Assertions() { return TheLogs().assertions; }
std::size_t KELDiagnostics::AssertionCount() { return TheLogs().assertionCount; }
const std::vector<std::string>& KELDiagnostics::AbendLog() { return TheLogs().abend; }
const std::vector<std::string>& KELDiagnostics::ErrorLog() { return TheLogs().error; }
void KELDiagnostics::Clear() {
  TheLogs().assertions.clear();
  TheLogs().abend.clear();
  TheLogs().error.clear();
  TheLogs().assertionCount = 0;
}
