#include "KELDiagnostics.h"

#include <cstdio>
#include <cstdlib>

namespace {
struct Logs {
  std::vector<KELAssertionRecord> assertions;
  std::vector<std::string> abend;
  std::vector<std::string> error;
  bool development = std::getenv("KEL_DEVELOPMENT_STAGE") != nullptr;
};
Logs& TheLogs() {
  static Logs logs;
  return logs;
}
}  // namespace

bool KELIsDevelopmentStage() { return TheLogs().development; }
void KELSetDevelopmentStage(bool on) { TheLogs().development = on; }
void KELAbendLog(const char* text) { TheLogs().abend.emplace_back(text ? text : ""); }
void KELErrorLog(const char* text) { TheLogs().error.emplace_back(text ? text : ""); }

void KELAssertionReport(const char* kind, const char* text, const char* file, int line) {
  char buffer[287];
  std::snprintf(buffer, sizeof buffer, ">> ASSERTION FAILED %.32s: %.40s [File: %.128s:%4d].<<\n", kind ? kind : "",
                text ? text : "", file ? file : "", line);
  TheLogs().assertions.push_back(KELAssertionRecord{kind ? kind : "", text ? text : "", file ? file : "", line, buffer});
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
  for (const char* c = file; *c; ++c)
    if (*c == '/' || *c == '\\') file = c + 1;
  KELAssertionReport(kind, text, file, static_cast<int>(where.line()));
}

const std::vector<KELAssertionRecord>& KELDiagnostics::Assertions() { return TheLogs().assertions; }
const std::vector<std::string>& KELDiagnostics::AbendLog() { return TheLogs().abend; }
const std::vector<std::string>& KELDiagnostics::ErrorLog() { return TheLogs().error; }
void KELDiagnostics::Clear() {
  TheLogs().assertions.clear();
  TheLogs().abend.clear();
  TheLogs().error.clear();
}
