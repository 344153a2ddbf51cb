// The session drawn as one self-contained HTML page: for each action its line and text, the
// shown toolbar drawn widget by widget as the user sees it (pressed buttons, shown texts, dropped
// lists, values with units, selected icons, colour swatches; enabled, disabled or neutral, which
// has a look of its own), each control's title on hover and in a legend under the toolbar, an
// open pattern dialog with its rows' pictures and the picked row, the undo and redo history beside
// it and the drafting errors and assertion reports under it. Lines that change nothing drawn are
// listed compactly, one after the other. Icons come inlined from the host's resource catalog; a
// missing one is drawn as a labelled placeholder and listed at the end of the page.
#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "KELSessionRow.h"

class KELDialog;

class KELSessionHtmlWriter {
 public:
  struct Action {
    int number = 0;
    std::string text;
    std::vector<std::string> undo, redo;  // names, oldest first
    std::vector<std::string> errors;      // drafting errors shown during the action
    std::vector<std::string> reports;     // assertion reports made during the action
  };

  // Draws one action with the rows the text and JSON outputs print.
  void AddAction(const Action& action, const std::vector<KELSessionRow>& rows);
  // A line that could not be played, with the runner's message.
  void AddRefusal(int number, const std::string& line, const std::string& message);
  // The whole page.
  std::string Page() const;
  // Writes the page; false (error says why) when the file cannot be written.
  bool Write(const std::string& path, std::string& error) const;
  const std::set<std::string>& GetMissingIcons() const { return _missing; }

  static std::string Escape(const std::string& text);

 private:
  struct Draw {
    bool neutral = false;  // the control shows no value
    bool dropped = false;  // a combo's list is drawn dropped
  };
  // The control drawn with its number in the legend.
  std::string Control(const KELSessionRow& row, bool dropped, int number);
  std::string Widget(KELDialog* widget, const Draw& draw);
  std::string Children(KELDialog* widget, const Draw& draw);
  std::string Combo(KELDialog* widget, const Draw& draw);
  std::string Icon(const std::string& name);
  std::string Button(KELDialog* button, bool pressed, const std::string& kind, const std::string& hover);
  // The open pattern dialog of a control, drawn; empty when none is open.
  std::string PatternDialog(const KELSessionRow& row);
  // The lines listed compactly since the last drawn action, as one block.
  static std::string Quiet(const std::vector<std::pair<int, std::string>>& lines);

  std::string _body;
  std::set<std::string> _icons;    // inlined in the page's style, once each
  std::set<std::string> _missing;  // drawn as placeholders
  std::string _iconStyle;
  int _droppedLines = 0;    // lines of the list dropped in the action being drawn
  std::string _hoverTitle;  // the title of the control being drawn, for its buttons' hover
  // What the last drawn action showed (toolbar, dialogs, history), and the lines since that
  // showed the same, not drawn again.
  std::string _lastDrawn;
  std::vector<std::pair<int, std::string>> _quiet;
};
