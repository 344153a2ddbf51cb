/*
 * Turns the text of a drafting standard file into a checked KELDrwStandardDefinition, one
 * statement to a line. Read loads the bytes and passes them to Parse, which hands the lines to a
 * Reader; the Reader splits a line into tokens, picks a handler by the first word and adds the
 * result to the definition. A failed check throws a Refusal that unwinds to Parse, which makes the
 * error text from it, so the caller's definition changes only when the whole text is accepted.
 * KELDrwParseStyleField stands outside the Reader because KELDrwStyle parses the stored style
 * texts with it again.
 */
#include "KELDrwStandardFile.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

#include "KELCodePage.h"
#include "KELIDftDocument.h"
#include "KELIDrwTextProperties.h"

// Counts only the list that the type selects; a type that is none of the three counts 0.
int KELDrwStdSetting::Count() const {
  switch (type) {
    case KELDftStdIntegerType: return static_cast<int>(integers.size());
    case KELDftStdRealType: return static_cast<int>(reals.size());
    case KELDftStdTextType: return static_cast<int>(texts.size());
  }
  return 0;
}

// "DIN" gets 13 trailing blanks. Names that differ only in trailing blanks become equal here, and
// the duplicate check for descriptions relies on that.
std::string KELDrwPadDescriptionName(const std::string& name) {
  std::string out = name.substr(0, 16);
  out.resize(16, ' ');
  return out;
}

namespace {

struct Token {
  std::string key;    // "kind" of kind=1; empty for a plain token
  std::string value;  // the token, or what follows "="
  bool quoted = false;
};

// A reason for refusing the file, thrown inside the reader only and caught by Parse.
struct Refusal {
  int line;
  std::string what;
};

// Does not return, so the code after a check may rely on the condition that was checked.
[[noreturn]] void Refuse(int line, std::string what) { throw Refusal{line, std::move(what)}; }

std::string ReadQuoted(const std::string& s, std::size_t& i, int line) {
  std::string out;
  ++i;  // opening quote
  while (i < s.size() && s[i] != '"') {
    if (s[i] == '\\') {
      // The length is tested first, so a backslash at the very end of the line is refused without
      // reading past the text.
      if (i + 1 >= s.size() || (s[i + 1] != '"' && s[i + 1] != '\\')) Refuse(line, "bad escape in a quoted text");
      ++i;
    }
    out += s[i++];
  }
  if (i >= s.size()) Refuse(line, "unterminated quoted text");
  ++i;  // closing quote
  return out;
}

std::vector<Token> Tokenize(const std::string& s, int line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (true) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\r')) ++i;
    if (i >= s.size()) break;
    Token t;
    if (s[i] == '"') {
      t.value = ReadQuoted(s, i, line);
      t.quoted = true;
    } else {
      std::size_t start = i;
      while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r' && s[i] != '"' && s[i] != '=') ++i;
      std::string word = s.substr(start, i - start);
      if (i < s.size() && s[i] == '=') {
        ++i;
        t.key = word;
        // An "=" at the start of a word ends here, so blanks before the "=" of a field are refused
        // too.
        if (t.key.empty()) Refuse(line, "a field without a name");
        if (i < s.size() && s[i] == '"') {
          t.value = ReadQuoted(s, i, line);
          t.quoted = true;
        } else {
          // An unquoted value ends at a blank or a quote but not at "=", so a=b=c has the value
          // "b=c".
          std::size_t vs = i;
          while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r' && s[i] != '"') ++i;
          t.value = s.substr(vs, i - vs);
          // Only an unquoted value must be non-empty here; a quoted empty one passes and is left
          // to the statement's own checks.
          if (t.value.empty()) Refuse(line, "field \"" + t.key + "\" has no value");
        }
      } else {
        t.value = word;
      }
    }
    // Refuses tokens that touch, such as "A""B" or a quoted text followed directly by a letter.
    if (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r') Refuse(line, "tokens must be separated by blanks");
    tokens.push_back(std::move(t));
  }
  return tokens;
}

// Reads a finite number or a fraction and needs the whole text to be used up, so "3mm" fails. The
// two sides of a fraction are parsed by the same function: "1/60" gives about 0.0167, and "1/0"
// fails. out may have been written even when the answer is false.
bool ParseReal(const std::string& text, double& out) {
  // A fraction "1/60" keeps part factors readable.
  if (auto slash = text.find('/'); slash != std::string::npos) {
    double a = 0, b = 0;
    if (!ParseReal(text.substr(0, slash), a) || !ParseReal(text.substr(slash + 1), b) || b == 0) return false;
    out = a / b;
    return std::isfinite(out);
  }
  if (text.empty()) return false;
  char* end = nullptr;
  // strtod sets errno only on a range error and does not clear it, so a value left by an earlier
  // call would make a good number fail.
  errno = 0;
  out = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && errno == 0 && std::isfinite(out);
}

// Accepts decimal integers only, and leaves out unchanged on failure. Where long is wider than
// int, the comparison with INT_MIN and INT_MAX catches what strtol itself accepts.
bool ParseInteger(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  long v = std::strtol(text.c_str(), &end, 10);
  if (!end || *end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// A number in quotes is refused even if its text would parse. The what argument names the value in
// the message.
double Real(const Token& t, int line, const std::string& what) {
  double v = 0;
  if (t.quoted || !ParseReal(t.value, v)) Refuse(line, what + " must be a number, not \"" + t.value + "\"");
  return v;
}

int Integer(const Token& t, int line, const std::string& what) {
  int v = 0;
  if (t.quoted || !ParseInteger(t.value, v)) Refuse(line, what + " must be an integer, not \"" + t.value + "\"");
  return v;
}

// Takes the name from the second token, which must be quoted and have no key. The name is returned
// as written, with leading and trailing blanks; one made of blanks only is refused.
std::string Name(const std::vector<Token>& t, int line, const std::string& directive) {
  if (t.size() < 2 || !t[1].quoted || !t[1].key.empty())
    Refuse(line, directive + " needs a quoted name after the keyword");
  if (t[1].value.find_first_not_of(' ') == std::string::npos) Refuse(line, directive + " name is empty");
  return t[1].value;
}

// Font sizes go to the text toolbar as they are: a size the model cannot draw is refused here.
bool IsFontSizeKey(const std::string& key) {
  return key == "General.AllowedTextFontSizes" || key == "General.DefaultTextFontSize";
}

// Fills one definition from the lines of one file. Line is called for the statements in file
// order, then End once for the check that needs the whole file. The sets beside the definition
// remember what was already given, so one Reader must not serve two files.
class Reader {
 public:
  explicit Reader(KELDrwStandardDefinition& out) : _out(out) {}

  void Line(const std::string& text, int line) {
    std::vector<Token> t = Tokenize(text, line);
    if (t.empty()) return;
    if (!t[0].key.empty() || t[0].quoted) Refuse(line, "a line must begin with a keyword");
    const std::string& word = t[0].value;
    // Until the standard is named only the "standard" statement is let through, so the other
    // handlers can count on a name being there.
    if (word != "standard" && !_named) Refuse(line, "the first line must name the standard");
    if (word == "standard") Standard(t, line);
    else if (word == "setting") Setting(t, line);
    else if (word == "numerical") Description(t, line, "NUMERICAL_DISPLAY");
    else if (word == "tolerance") Description(t, line, "TOLERANCE");
    else if (word == "frame") Frame(t, line);
    else if (word == "symbol") Symbol(t, line);
    else if (word == "symbols") Order(t, line);
    else if (word == "parameter") Parameter(t, line);
    else if (word == "style") Style(t, line);
    else Refuse(line, "unknown keyword \"" + word + "\"");
  }

  // The "symbols" line may come before the symbols it lists, so its names can be checked only
  // after the last line. The refusal points back to that line. A symbol that is defined but not
  // listed is accepted.
  void End(int lastLine) {
    if (!_named) Refuse(lastLine, "the file names no standard");
    for (const auto& n : _out.symbolOrder)
      if (!_symbolNames.count(n)) Refuse(_orderLine, "symbol \"" + n + "\" is listed but not defined");
  }

 private:
  void Standard(const std::vector<Token>& t, int line) {
    if (_named) Refuse(line, "the standard is named twice");
    _out.name = Name(t, line, "standard");
    if (t.size() != 2) Refuse(line, "standard takes its name only");
    _named = true;
  }

  // Reads a key, a value type and then any number of values; with no values the setting is stored
  // with an empty list. An unknown type stores nothing in the loop and is refused after it.
  void Setting(const std::vector<Token>& t, int line) {
    if (t.size() < 3 || t[1].quoted || !t[1].key.empty() || t[2].quoted || !t[2].key.empty())
      Refuse(line, "setting needs a key and a value type");
    const std::string& key = t[1].value;
    // "General." has 8 characters, so a key of that length is the bare prefix with no name behind
    // it.
    if (key.rfind("General.", 0) != 0 || key.size() == 8)
      Refuse(line, "setting key \"" + key + "\" must begin with \"General.\"");
    if (_out.settings.count(key)) Refuse(line, "setting \"" + key + "\" is given twice");
    KELDrwStdSetting s;
    const std::string& type = t[2].value;
    for (std::size_t i = 3; i < t.size(); ++i) {
      if (!t[i].key.empty()) Refuse(line, "setting values take no field names");
      // Values start at token 3, so i - 2 numbers them from 1 in the message.
      std::string what = "value " + std::to_string(i - 2) + " of \"" + key + "\"";
      if (type == "text") {
        if (!t[i].quoted) Refuse(line, what + " must be a quoted text");
        s.texts.push_back(t[i].value);
      } else if (type == "real") {
        s.reals.push_back(Real(t[i], line, what));
        if (IsFontSizeKey(key) && !(s.reals.back() > 0 && s.reals.back() <= DftMaxFontSize))
          Refuse(line, what + " is not a font size (above 0, at most " + KELFormatDouble("%g", DftMaxFontSize) +
                           " mm): " + t[i].value);
      } else if (type == "integer") {
        s.integers.push_back(Integer(t[i], line, what));
      }
    }
    if (type == "text") s.type = KELDftStdTextType;
    else if (type == "real") s.type = KELDftStdRealType;
    else if (type == "integer") s.type = KELDftStdIntegerType;
    else Refuse(line, "unknown value type \"" + type + "\" (integer, real or text)");
    _out.settings.emplace(key, std::move(s));
  }

  // Serves both description types, which differ in the field names they allow. Integers are kept
  // as double beside the reals, which holds an int exactly.
  void Description(const std::vector<Token>& t, int line, const char* type) {
    const bool numerical = std::string(type) == "NUMERICAL_DISPLAY";
    std::string name = Name(t, line, numerical ? "numerical" : "tolerance");
    if (name.size() > 16) Refuse(line, "description name \"" + name + "\" is longer than 16 characters");
    KELDrwStdDescription d{type, KELDrwPadDescriptionName(name), {}};
    // The key is the type with the padded name: "A" and "A " clash within one type, while a
    // numerical display and a tolerance may share a name.
    if (!_descriptionKeys.emplace(d.type, d.name).second) Refuse(line, "description \"" + name + "\" is given twice");
    // A field may be left out (the description then cannot be read for it), but what is written
    // must be a field of the type, given once, with a number of the right kind.
    static const std::set<std::string> numericalInts = {"kind", "values", "unit", "separator"};
    static const std::set<std::string> numericalReals = {"factor", "part1", "part2", "part3"};
    static const std::set<std::string> toleranceInts = {"kind"};
    static const std::set<std::string> toleranceReals = {"factor"};
    const auto& ints = numerical ? numericalInts : toleranceInts;
    const auto& reals = numerical ? numericalReals : toleranceReals;
    for (std::size_t i = 2; i < t.size(); ++i) {
      const Token& f = t[i];
      if (f.key.empty()) Refuse(line, "description fields are written field=value");
      if (d.fields.count(f.key)) Refuse(line, "field \"" + f.key + "\" is given twice");
      if (ints.count(f.key)) d.fields[f.key] = Integer(f, line, "field \"" + f.key + "\"");
      else if (reals.count(f.key)) d.fields[f.key] = Real(f, line, "field \"" + f.key + "\"");
      else
        Refuse(line,
               "unknown field \"" + f.key + "\" for a " + (numerical ? "numerical" : "tolerance") + " description");
    }
    _out.descriptions.push_back(std::move(d));
  }

  // The five fields may come in any order, but each must be given exactly once.
  void Frame(const std::vector<Token>& t, int line) {
    KELDrwStdFrame f;
    f.name = Name(t, line, "frame");
    if (!_frameNames.insert(f.name).second) Refuse(line, "frame \"" + f.name + "\" is given twice");
    static const char* keys[] = {"type", "p1", "p2", "p3", "p4"};
    bool seen[5] = {false, false, false, false, false};
    for (std::size_t i = 2; i < t.size(); ++i) {
      // Finds the field's index, which also selects its slot: p3 gives k = 3 and goes to
      // parameters[2]. A token without a key matches nothing, reaches 5 and is refused.
      int k = 0;
      while (k < 5 && t[i].key != keys[k]) ++k;
      if (k == 5) Refuse(line, "frame fields are type, p1, p2, p3 and p4");
      if (seen[k]) Refuse(line, std::string("frame field \"") + keys[k] + "\" is given twice");
      seen[k] = true;
      if (k == 0) f.typeCode = Integer(t[i], line, "frame type");
      else f.parameters[k - 1] = Real(t[i], line, std::string("frame parameter ") + keys[k]);
    }
    for (int k = 0; k < 5; ++k)
      if (!seen[k]) Refuse(line, std::string("frame \"") + f.name + "\" lacks " + keys[k]);
    if (f.typeCode < 1) Refuse(line, "frame type must be positive");
    _out.frames.push_back(std::move(f));
  }

  // Needs exactly five tokens: the keyword, the name, the picture kind and the two pictures in
  // either order.
  void Symbol(const std::vector<Token>& t, int line) {
    KELDrwStdSymbol s;
    s.name = Name(t, line, "symbol");
    if (!_symbolNames.insert(s.name).second) Refuse(line, "symbol \"" + s.name + "\" is given twice");
    if (t.size() != 5 || t[2].quoted || !t[2].key.empty() || (t[2].value != "bitmap" && t[2].value != "icon"))
      Refuse(line, "symbol needs its name, bitmap or icon, small=\"...\" and large=\"...\"");
    s.icon = t[2].value == "icon";
    for (std::size_t i = 3; i < 5; ++i) {
      if (!t[i].quoted || (t[i].key != "small" && t[i].key != "large"))
        Refuse(line, "symbol pictures are written small=\"...\" and large=\"...\"");
      (t[i].key == "small" ? s.small : s.large) = t[i].value;
    }
    // Both keys are known to be small or large by now, so equal keys mean that one size was given
    // twice and the other is missing.
    if (t[3].key == t[4].key) Refuse(line, "symbol needs one small and one large picture");
    for (int k = 0; k < 2; ++k) {
      const std::string& picture = k ? s.large : s.small;
      const char* which = k ? "large" : "small";
      if (picture.empty()) Refuse(line, std::string("symbol \"") + s.name + "\" has an empty " + which + " picture");
      // Icon pictures are names, so there is no bitmap to decode or measure.
      if (s.icon) continue;
      std::vector<unsigned char> bytes;
      // A row of 16 pixels takes 2 bytes, 32 in all; a row of 22 pixels is rounded up to 3 bytes,
      // 66 in all.
      const std::size_t expected = k ? 22 * 3 : 16 * 2;  // rows of whole bytes
      if (!KELCodePage::DecodeBase64(picture, bytes))
        Refuse(line, std::string("symbol \"") + s.name + "\": the " + which + " picture is not Base64");
      if (bytes.size() != expected)
        Refuse(line, std::string("symbol \"") + s.name + "\": the " + which + " picture holds " +
                         std::to_string(bytes.size()) + " bytes, a " + (k ? "22 by 22" : "16 by 16") +
                         " bitmap holds " + std::to_string(expected));
    }
    _out.symbols.push_back(std::move(s));
  }

  // The order in which the names are written is the order kept in symbolOrder. Whether they exist
  // is left to End.
  void Order(const std::vector<Token>& t, int line) {
    // Parse counts lines from 1, so 0 means that no order was seen yet and the line number doubles
    // as the flag.
    if (_orderLine) Refuse(line, "the symbol order is given twice");
    _orderLine = line;
    std::set<std::string> seen;
    for (std::size_t i = 1; i < t.size(); ++i) {
      if (!t[i].quoted || !t[i].key.empty()) Refuse(line, "symbols lists quoted symbol names");
      if (!seen.insert(t[i].value).second) Refuse(line, "symbol \"" + t[i].value + "\" is listed twice");
      _out.symbolOrder.push_back(t[i].value);
    }
  }

  // Needs at least one value, and stores the values as integers in the order written.
  void Parameter(const std::vector<Token>& t, int line) {
    if (t.size() < 3 || t[1].quoted || !t[1].key.empty()) Refuse(line, "parameter needs a name and its values");
    const std::string& name = t[1].value;
    if (name.size() > 8) Refuse(line, "parameter name \"" + name + "\" is longer than 8 characters");
    if (_out.parameters.count(name)) Refuse(line, "parameter \"" + name + "\" is given twice");
    std::vector<int> values;
    for (std::size_t i = 2; i < t.size(); ++i) values.push_back(Integer(t[i], line, "parameter value"));
    _out.parameters.emplace(name, std::move(values));
  }

  // Reads the name, then the fields in any order; type= is required and the bare word "current"
  // marks the style. The limit is tested before the style is added, so exactly MaxStyles styles
  // are still accepted.
  void Style(const std::vector<Token>& t, int line) {
    if (_out.styles.size() >= KELDrwStandardFile::MaxStyles)
      Refuse(line, "more than " + std::to_string(KELDrwStandardFile::MaxStyles) + " styles");
    KELDrwStdStyle style;
    style.name = Name(t, line, "style");
    std::set<std::string> seen;
    for (std::size_t i = 2; i < t.size(); ++i) {
      const Token& f = t[i];
      if (f.key.empty() && !f.quoted && f.value == "current") {
        style.current = true;
        continue;
      }
      if (f.key.empty()) Refuse(line, "style fields are written field=value (or the word current)");
      // The type field is recorded here as well, so a second type= is refused like a repeated
      // value field.
      if (!seen.insert(f.key).second) Refuse(line, "style field \"" + f.key + "\" is given twice");
      if (f.key == "type") {
        if (f.value.empty() || f.value.find(' ') != std::string::npos)
          Refuse(line, "a style type is one word, not \"" + f.value + "\"");
        style.type = f.value;
        continue;
      }
      std::vector<double> numbers;
      std::string error;
      // The numbers are used for the check only. The definition keeps the text, and
      // KELDrwStyle::FromDefinition parses it again.
      if (!KELDrwParseStyleField(f.key, f.value, f.quoted, numbers, error)) Refuse(line, error);
      style.fields.emplace_back(f.key, f.value);
    }
    if (style.type.empty()) Refuse(line, "style \"" + style.name + "\" has no type=");
    // Styles of different types may share a name; only the pair of type and name must be unique.
    if (!_styleKeys.emplace(style.type, style.name).second)
      Refuse(line, "style \"" + style.name + "\" of type " + style.type + " is given twice");
    _out.styles.push_back(std::move(style));
  }

  KELDrwStandardDefinition& _out;
  bool _named = false;
  int _orderLine = 0;
  // What is given once, found without a scan of what came before (files may be large).
  std::set<std::pair<std::string, std::string>> _descriptionKeys;  // type, padded name
  std::set<std::string> _frameNames, _symbolNames;
  std::set<std::pair<std::string, std::string>> _styleKeys;  // type, name
};

}  // namespace

// Looks the key up in a table, then checks the value by the field's kind. A text must be quoted
// and not empty; the other kinds must be unquoted, and their comma-separated parts are counted and
// checked one by one. "color=255,128,0" gives the numbers 255, 128 and 0. After a failure numbers
// may hold the parts that passed before the bad one, so use it only when the answer is true.
bool KELDrwParseStyleField(const std::string& key, const std::string& value, bool quoted, std::vector<double>& numbers,
                           std::string& error) {
  // min and max count for Flag, Integer and Rgb only; the rows of the other kinds hold 0, 0, which
  // is not read.
  enum Kind { Text, Flag, Integer, Size, Real, Rgb, Pair };
  struct Field {
    const char* key;
    Kind kind;
    int min, max;
  };
  // A "part." field gives the value of the style's second part (the value text of a dimension
  // beside its lines, ...): where it differs, the style answers that its parts disagree.
  static const Field fields[] = {
      {"font", Text, 0, 0},
      {"size", Size, 0, 0},
      {"bold", Flag, 0, 1},
      {"italic", Flag, 0, 1},
      {"underline", Flag, 0, 1},
      {"overline", Flag, 0, 1},
      {"strike", Flag, 0, 1},
      {"justify", Integer, 1, 3},
      {"anchor", Integer, 1, 9},
      {"frame", Text, 0, 0},
      {"symbol", Text, 0, 0},
      {"color", Rgb, 0, 255},
      {"thickness", Integer, 0, 63},
      {"linetype", Integer, 0, 63},
      {"point", Integer, 1, 31},
      {"dimline", Integer, 0, 20},
      {"precision", Real, 0, 0},
      {"numdisp", Text, 0, 0},
      {"tolerance", Text, 0, 0},
      {"tolvalues", Pair, 0, 0},
      {"hatch", Pair, 0, 0},
      {"part.font", Text, 0, 0},
      {"part.size", Size, 0, 0},
      {"part.justify", Integer, 1, 3},
      {"part.color", Rgb, 0, 255},
      {"part.thickness", Integer, 0, 63},
      {"part.linetype", Integer, 0, 63},
  };
  numbers.clear();
  const Field* field = nullptr;
  for (const Field& f : fields)
    if (key == f.key) field = &f;
  if (!field) {
    error = "unknown style field \"" + key + "\"";
    return false;
  }
  // Answers false itself, so a check can fill in the error and leave in one return statement.
  auto bad = [&](const std::string& what) {
    error = "style field \"" + key + "\" " + what + ", not \"" + value + "\"";
    return false;
  };
  if (field->kind == Text) {
    if (!quoted || value.empty()) return bad("must be a quoted, non-empty text");
    return true;
  }
  if (quoted) return bad("takes a number");
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t comma = value.find(',', start);
    // For the last part comma is npos and substr takes the rest of the text. "10," gives "10" and
    // an empty part, which passes the count of a pair but is then refused as a number.
    parts.push_back(value.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  const std::size_t expected = field->kind == Rgb ? 3 : field->kind == Pair ? 2 : 1;
  if (parts.size() != expected)
    return bad(field->kind == Rgb ? "is written R,G,B" : field->kind == Pair ? "is written A,B" : "takes one number");
  for (const std::string& part : parts) {
    double v = 0;
    if (!ParseReal(part, v)) return bad("takes numbers");
    const bool whole = field->kind == Flag || field->kind == Integer || field->kind == Rgb;
    // Wholeness is judged by value, not by spelling: "6/2" passes as 3 for justify, while "1/2" is
    // refused for bold.
    if (whole && (v != std::floor(v) || v < field->min || v > field->max))
      return bad("takes a whole number from " + std::to_string(field->min) + " to " + std::to_string(field->max));
    if (field->kind == Size && !(v > 0 && v <= DftMaxFontSize)) return bad("is not a font size");
    if (field->kind == Real && !(v > 0)) return bad("must be above 0");
    numbers.push_back(v);
  }
  return true;
}

// Reads into a local definition and moves it to out at the end, so a refused text leaves out
// untouched.
bool KELDrwStandardFile::Parse(const std::string& text, const std::string& fileName, KELDrwStandardDefinition& out,
                               std::string& error) {
  KELDrwStandardDefinition read;
  read.file = fileName;
  Reader reader(read);
  int line = 0;
  try {
    std::istringstream in(text);
    std::string s;
    while (std::getline(in, s)) {
      // Counts before blank lines and comments are skipped, so that messages give the line number
      // an editor shows.
      ++line;
      std::size_t first = s.find_first_not_of(" \t\r");
      // "#" starts a comment only as the first character after the blanks; further on it belongs
      // to the statement.
      if (first == std::string::npos || s[first] == '#') continue;
      reader.Line(s, line);
    }
    reader.End(line);
  } catch (const Refusal& r) {
    error = fileName + ":" + std::to_string(r.line) + ": " + r.what;
    return false;
  }
  out = std::move(read);
  error.clear();
  return true;
}

bool KELDrwStandardFile::Read(const std::string& path, KELDrwStandardDefinition& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = path + ":0: the file cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), path, out, error);
}
