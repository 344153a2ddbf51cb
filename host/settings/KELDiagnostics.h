// The host's diagnostic logs and the assertion report of broken preconditions.
#pragma once
#include <cstddef>
#include <source_location>
#include <string>
#include <vector>

// Development stage: a host setting (off unless KEL_DEVELOPMENT_STAGE is set, or changed here).
bool KELIsDevelopmentStage();
void KELSetDevelopmentStage(bool on);

// The logs. Every line also goes to the log file when there is one: the file named by the
// environment variable KEL_LOG_FILE at start, or by KELSetLogFile (empty: none), appended to.
void KELAbendLog(const char* text);
void KELErrorLog(const char* text);
void KELSetLogFile(const std::string& path);
const std::string& KELGetLogFile();

struct KELAssertionRecord {
  std::string kind;
  std::string text;
  std::string file;
  int line;
  std::string formatted;  // the report exactly as it was written
};

// Formats ">> ASSERTION FAILED <kind>: <text> [File: <file>:<line>].<<\n" into 287 characters and
// routes it: in development stage to standard output and the abend log, otherwise to the error log.
void KELAssertionReport(const char* kind, const char* text, const char* file, int line);
// The same at a place of the source: the file name part of its path and its line.
void KELAssertionReport(const char* kind, const char* text, const std::source_location& where);

// What the host logged since the last Clear (tests and the session runner read these), oldest
// first. Memory keeps at least the KeptEntries most recent entries of each log and never more
// than twice as many; the log file has them all.
class KELDiagnostics {
 public:
  static constexpr std::size_t KeptEntries = 1000;
  static const std::vector<KELAssertionRecord>& Assertions();
  // The reports filed since the last Clear, those no longer kept included.
  static std::size_t AssertionCount();
  static const std::vector<std::string>& AbendLog();
  static const std::vector<std::string>& ErrorLog();
  static void Clear();
};

// The file name part of a source path, for reports.
#if defined(__FILE_NAME__)
#define KEL_SOURCE_FILE __FILE_NAME__
#else
#define KEL_SOURCE_FILE __FILE__
#endif
#define KEL_ASSERT_REPORT(kind, text) KELAssertionReport(kind, text, KEL_SOURCE_FILE, __LINE__)
