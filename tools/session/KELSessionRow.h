// One shown control as the session runner prints it after an action: the rows the text, JSON and
// HTML outputs are made from.
#pragma once
#include <string>
#include <utility>
#include <vector>

class KELCommandHeader;
class KELDialog;

// What a neutral control's objects hold: each distinct value with the number of objects holding
// it (the first ones, in first-seen order), then the number of objects holding others.
struct KELSessionDistinct {
  std::vector<std::pair<std::string, int>> values;
  int others = 0;
  bool Empty() const { return values.empty() && others == 0; }
  // "SSS1 ×2, SSS2 ×1" (and "+N others" when some are beyond the first ones).
  std::string Text() const;
  // ",\"values\":[{\"value\":\"SSS1\",\"count\":2},…],\"others\":0"
  std::string Json() const;
};

struct KELSessionRow {
  std::string id, value, sensitivity, status, statusName, detail;
  std::string key;                     // the factory key it was shown by
  std::string title;                   // the header's title, from its catalog
  KELCommandHeader* header = nullptr;  // not owned
  KELDialog* widget = nullptr;         // the dialog of its toolbar representation, or null
  KELSessionDistinct distinct;         // filled for neutral controls when asked for
};

// The text of a JSON string, quoted and escaped.
std::string KELSessionJsonText(const std::string& text);
