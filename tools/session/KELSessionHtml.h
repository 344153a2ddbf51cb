// The session drawn as one self-contained HTML page: for each action its line and text, the
// shown toolbar drawn widget by widget as the user sees it (pressed buttons, shown texts, dropped
// lists, values with units, selected icons, colour swatches; enabled, disabled or neutral), the
// undo and redo history beside it and the drafting errors and assertion reports under it. Icons
// come inlined from the host's resource catalog; a missing one is drawn as a labelled
// placeholder and listed at the end of the page.
#pragma once
#include <set>
#include <string>
#include <vector>

#include "KELSessionRow.h"

class KELDialog;

class KELSessionHtmlWriter {
 public:
  struct Action {
    int number = 0;
    std::string text;
    std::vector<std::string> undo, redo;    // names, oldest first
    std::vector<std::string> errors;        // drafting errors shown during the action
    std::vector<std::string> reports;       // assertion reports made during the action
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
    bool neutral = false;          // the control shows no value
    bool dropped = false;          // a combo's list is drawn dropped
  };
  std::string Control(const KELSessionRow& row, bool dropped);
  std::string Widget(KELDialog* widget, const Draw& draw);
  std::string Children(KELDialog* widget, const Draw& draw);
  std::string Combo(KELDialog* widget, const Draw& draw);
  std::string Icon(const std::string& name);
  std::string Button(KELDialog* button, bool pressed, const std::string& kind);

  std::string _body;
  std::set<std::string> _icons;    // inlined in the page's style, once each
  std::set<std::string> _missing;  // drawn as placeholders
  std::string _iconStyle;
  int _droppedLines = 0;  // lines of the list dropped in the action being drawn
};
