// The content of a drafting standard as read from its file, and the reader of the file format
// (described at the top of resources/standards/ISO.std).
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct KELDrwStdSetting {
  int type = 0;  // KELDftStd...Type
  std::vector<std::string> texts;
  std::vector<double> reals;
  std::vector<int> integers;
  int Count() const;
};

struct KELDrwStdDescription {
  std::string type;  // "NUMERICAL_DISPLAY" or "TOLERANCE"
  std::string name;  // blank-padded to 16 characters
  std::map<std::string, double> fields;
};

struct KELDrwStdFrame {
  std::string name;
  int typeCode = 0;
  double parameters[4] = {0, 0, 0, 0};
};

struct KELDrwStdSymbol {
  std::string name;
  bool icon = false;  // the pictures are icon names, else Base64 bitmaps
  std::string small, large;
};

// A style: a named set of values for one object type. Fields hold the file's texts, checked by
// KELDrwParseStyleField.
struct KELDrwStdStyle {
  std::string name;
  std::string type;
  bool current = false;  // the type's current style when the drawing opens
  std::vector<std::pair<std::string, std::string>> fields;
};

struct KELDrwStandardDefinition {
  std::string name;
  std::string file;
  std::map<std::string, KELDrwStdSetting> settings;
  std::vector<KELDrwStdDescription> descriptions;  // in the file's order, both types mixed
  std::vector<KELDrwStdFrame> frames;
  std::vector<KELDrwStdSymbol> symbols;
  std::vector<std::string> symbolOrder;
  std::map<std::string, std::vector<int>> parameters;
  std::vector<KELDrwStdStyle> styles;  // in the file's order
};

class KELDrwStandardFile {
 public:
  // A file of more styles is refused: far beyond any standard, and every style is listed to the
  // user.
  static constexpr std::size_t MaxStyles = 10000;
  // Reads a standard file. A file that cannot be read or is malformed answers false, with the
  // reason in error as "<file>:<line>: <what is wrong>" (line 0 when the whole file is at fault).
  static bool Read(const std::string& path, KELDrwStandardDefinition& out, std::string& error);
  // The same for text already in memory; fileName only names it in the reason.
  static bool Parse(const std::string& text, const std::string& fileName, KELDrwStandardDefinition& out,
                    std::string& error);
};

// Checks one field of a style statement: false, with the reason, for an unknown field or a bad
// value. numbers receives the field's numbers (none for a text field).
bool KELDrwParseStyleField(const std::string& key, const std::string& value, bool quoted, std::vector<double>& numbers,
                           std::string& error);

// A description name as the standard keeps it: cut or blank-padded to 16 characters.
std::string KELDrwPadDescriptionName(const std::string& name);
