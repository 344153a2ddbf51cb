// The session runner's part for the page: what an action showed, raised and reported, handed to
// the page writer.
#include "KELDiagnostics.h"
#include "KELSessionHtml.h"
#include "KELSessionRunner.h"

void KELSessionRunner::AddPageAction(const std::string& action, int number, const std::vector<KELSessionRow>& rows,
                                     const std::vector<std::string>& undo, const std::vector<std::string>& redo,
                                     const std::vector<std::string>& errors) {
  KELSessionHtmlWriter::Action a;
  a.number = number;
  a.text = action;
  a.undo = undo;
  a.redo = redo;
  a.errors = errors;
  // The host keeps the recent reports only: those made since the last action that are still kept.
  const auto& kept = KELDiagnostics::Assertions();
  const std::size_t count = KELDiagnostics::AssertionCount();
  std::size_t fresh = count > _pageReportsSeen ? count - _pageReportsSeen : 0;
  if (fresh > kept.size()) fresh = kept.size();
  for (std::size_t i = kept.size() - fresh; i < kept.size(); ++i) a.reports.push_back(kept[i].formatted);
  _pageReportsSeen = count;
  _html->AddAction(a, rows);
}
