// The assertion report of a broken precondition, written at the caller's place in the source.
// A helper that reports on behalf of its caller takes a std::source_location defaulted to
// std::source_location::current() and passes it on, so that the report names the caller.
#pragma once
#include <source_location>

#include "KELDuiPropTBExport.h"

// The report's kind field.
enum class KELDrwReportKind {
  None,       // ""
  OnPointer,  // "ON POINTER ": a pointer or interface that should be there is missing
  IsFalse,    // "BOOL IS FALSE": a condition that should hold does not
};

// The texts the library reports with, beside the empty one.
namespace KELDrwReportText {
inline constexpr const char* NullHandler = "NULL handler";
inline constexpr const char* NoValuesManager = "No values manager";
inline constexpr const char* UnknownHeader = "Unknown header to create";
inline constexpr const char* NotYetSupported = "Object not yet supported";
inline constexpr const char* InvalidValue = "Invalid value";
}  // namespace KELDrwReportText

// Whether a look-up that finds nothing reports it.
enum class KELDrwIfMissing { Report, Quiet };

// Usage: KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
KEL_PROPTB_EXPORT void KELDrwReport(KELDrwReportKind kind, const char* text = "",
                                    const std::source_location& where = std::source_location::current());
