/*
 * Writes lists of strings as text annotations into the active working view, for diagnosis. IsOn
 * requires both environment flags; Write does not test them itself, so the decision lies with its
 * caller.
 */
#include "KELDrwListDiagnostics.h"

#include "KELDfsVisuEventsToolbox.h"
#include "KELDftEditorToolbox.h"
#include "KELDrwEnvironmentFlags.h"
#include "KELIDrwAnnotationFactory.h"

namespace {
constexpr double kFirstY = 10;
constexpr double kStep = 5;

void WriteText(KELIDrwAnnotationFactory* factory, double x, double y, const KELUnicodeString& string) {
  KELIDrwText* text = nullptr;
  if (FAILED(factory->CreateText(x, y, &text)) || !text) return;
  const auto held = KELIDrwText_var::Adopt(text);
  text->SetString(string);
  KELDfsVisuEventsToolbox::DispatchModify(text);
}
}  // namespace

bool KELDrwListDiagnostics::IsOn() { return KELDrwEnvironmentFlags::QrvOdtIn() && KELDrwEnvironmentFlags::DrwTstTb(); }

void KELDrwListDiagnostics::Write(double x, const std::vector<KELUnicodeString>& entries,
                                  const std::vector<KELUnicodeString>& closing) {
  void* out = nullptr;
  if (FAILED(KELDftEditorToolbox::GetActiveWorkingView(KELIDrwAnnotationFactory::ClassId(), &out)) || !out) return;
  auto factory = KELIDrwAnnotationFactory_var::Adopt(static_cast<KELIDrwAnnotationFactory*>(out));
  double y = kFirstY;
  // Runs backwards while y grows, which gives the first entry the largest y. Three entries land at
  // 20, 15 and 10 and leave y at 25; the first closing text is then raised to 30, so a gap of one
  // step separates the two groups.
  for (auto it = entries.rbegin(); it != entries.rend(); ++it, y += kStep) WriteText(factory, x, y, *it);
  for (const KELUnicodeString& text : closing) WriteText(factory, x, y += kStep, text);
}
