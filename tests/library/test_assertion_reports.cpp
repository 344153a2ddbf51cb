// The library's assertion reports: named kinds and texts, written at the caller's place.
#include <gtest/gtest.h>

#include <string>

#include "KELDiagnostics.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwReport.h"
#include "KELIDrwTextProperties.h"

namespace {

// A helper that reports for its caller, as the library's look-ups do.
void ReportForCaller(const std::source_location& where = std::source_location::current()) {
  // The location is handed on explicitly. A default argument is evaluated where the function is
  // called, so where names the line that called this helper; left out here, the report would name
  // this line instead.
  KELDrwReport(KELDrwReportKind::IsFalse, KELDrwReportText::InvalidValue, where);
}

// The development stage and the list of reports are reached through global calls and outlive a
// test, so each test starts with the stage off and the list empty, and puts the earlier stage back
// at the end.
class AssertionReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    wasDevelopment = KELIsDevelopmentStage();
    KELSetDevelopmentStage(false);
    KELDiagnostics::Clear();
  }
  void TearDown() override {
    KELDiagnostics::Clear();
    KELSetDevelopmentStage(wasDevelopment);
  }
  bool wasDevelopment = false;
};

TEST_F(AssertionReportTest, KindsAndTextsAreTheReportsOwn) {
  struct Case {
    KELDrwReportKind kind;
    const char* text;
    const char* expectedKind;
    const char* expectedText;
  };
  const Case cases[] = {
      {KELDrwReportKind::OnPointer, "", "ON POINTER ", ""},
      {KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler, "ON POINTER ", "NULL handler"},
      {KELDrwReportKind::IsFalse, "", "BOOL IS FALSE", ""},
      {KELDrwReportKind::IsFalse, KELDrwReportText::NotYetSupported, "BOOL IS FALSE", "Object not yet supported"},
      {KELDrwReportKind::None, KELDrwReportText::NoValuesManager, "", "No values manager"},
      {KELDrwReportKind::None, KELDrwReportText::UnknownHeader, "", "Unknown header to create"},
      {KELDrwReportKind::None, nullptr, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedKind + std::string("/") + c.expectedText);
    KELDiagnostics::Clear();
    KELDrwReport(c.kind, c.text);
    // This gives the line of the report just above, so the two statements must stay next to each
    // other; a line put between them would shift the expected number.
    const int line = __LINE__ - 1;
    EXPECT_EQ(KELDiagnostics::Assertions().size(), 1u);
    // An EXPECT does not end the test, so a row that produced no report is left here before
    // element 0 is read, and the rows after it still run.
    if (KELDiagnostics::Assertions().empty()) continue;
    const KELAssertionRecord& r = KELDiagnostics::Assertions()[0];
    EXPECT_EQ(r.kind, c.expectedKind);
    EXPECT_EQ(r.text, c.expectedText);
    EXPECT_EQ(r.file, "test_assertion_reports.cpp");
    EXPECT_EQ(r.line, line);
    char expected[287];
    std::snprintf(expected, sizeof expected, ">> ASSERTION FAILED %s: %s [File: test_assertion_reports.cpp:%4d].<<\n",
                  c.expectedKind, c.expectedText, line);
    EXPECT_EQ(r.formatted, expected);
  }
}

TEST_F(AssertionReportTest, AHelperReportsAtItsCallersPlace) {
  ReportForCaller();
  const int firstLine = __LINE__ - 1;
  ReportForCaller();
  const int secondLine = __LINE__ - 1;
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 2u);
  EXPECT_EQ(KELDiagnostics::Assertions()[0].line, firstLine);
  EXPECT_EQ(KELDiagnostics::Assertions()[1].line, secondLine);
  EXPECT_EQ(KELDiagnostics::Assertions()[0].file, "test_assertion_reports.cpp");
  EXPECT_EQ(KELDiagnostics::Assertions()[0].text, "Invalid value");
}

// The status and setter services report a broken precondition at the line of the header that
// called them.
TEST_F(AssertionReportTest, StatusServicesReportAtTheirCallersPlace) {
  using Svc = KELDrwPropertiesServices;
  // The list is never filled, and both services must refuse it with E_UNEXPECTED. Each call adds
  // one report, so record 0 belongs to the status call and record 1 to the setter.
  KELListValKELBaseUnknown_var none;
  unsigned char flag = 0;
  const KELIID& iid = KELIDrwTextProperties::ClassId();
  EXPECT_EQ(Svc::GetPropertyStatusAsBoolean(none, iid, nullptr, flag), E_UNEXPECTED);
  const int statusLine = __LINE__ - 1;
  EXPECT_EQ(Svc::SetBooleanProperty(none, iid, nullptr, nullptr, 1), E_UNEXPECTED);
  const int setLine = __LINE__ - 1;
  ASSERT_EQ(KELDiagnostics::Assertions().size(), 2u);
  EXPECT_EQ(KELDiagnostics::Assertions()[0].file, "test_assertion_reports.cpp");
  EXPECT_EQ(KELDiagnostics::Assertions()[0].line, statusLine);
  EXPECT_EQ(KELDiagnostics::Assertions()[1].line, setLine);
}

}  // namespace
