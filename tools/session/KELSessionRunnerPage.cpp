// The session runner's part for the page: what an action showed, raised and reported, handed to
// the page writer.
#include "KELDiagnostics.h"
#include "KELDrwError.h"
#include "KELSessionHtml.h"
#include "KELSessionRunner.h"

void KELSessionRunner::AddPageAction(const std::string& action, int number, const std::vector<KELSessionRow>& rows,
                                     const std::vector<std::string>& undo, const std::vector<std::string>& redo) {
  KELSessionHtmlWriter::Action a;
  a.number = number;
  a.text = action;
  a.undo = undo;
  a.redo = redo;
  const auto& shown = KELDrwError::GetShownErrors();
  if (pageErrorsSeen_ > shown.size()) pageErrorsSeen_ = 0;  // the list was cleared meanwhile
  for (std::size_t i = pageErrorsSeen_; i < shown.size(); ++i) a.errors.push_back(shown[i].message.str());
  pageErrorsSeen_ = shown.size();
  // The host keeps the recent reports only: those made since the last action that are still kept.
  const auto& kept = KELDiagnostics::Assertions();
  const std::size_t count = KELDiagnostics::AssertionCount();
  std::size_t fresh = count > pageReportsSeen_ ? count - pageReportsSeen_ : 0;
  if (fresh > kept.size()) fresh = kept.size();
  for (std::size_t i = kept.size() - fresh; i < kept.size(); ++i) a.reports.push_back(kept[i].formatted);
  pageReportsSeen_ = count;
  html_->AddAction(a, rows);
}
