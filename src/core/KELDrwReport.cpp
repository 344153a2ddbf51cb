/*
 * Turns a report kind into fixed text and passes it on with the message and source location. A
 * null message becomes an empty string.
 */
#include "KELDrwReport.h"

#include "KELDiagnostics.h"

namespace {
const char* KindText(KELDrwReportKind kind) {
  switch (kind) {
    case KELDrwReportKind::OnPointer: return "ON POINTER ";
    case KELDrwReportKind::IsFalse: return "BOOL IS FALSE";
    case KELDrwReportKind::None: break;
  }
  return "";
}
}  // namespace

void KELDrwReport(KELDrwReportKind kind, const char* text, const std::source_location& where) {
  KELAssertionReport(KindText(kind), text ? text : "", where);
}
