/*
 * Makes model patterns through a factory and reads the patterns a drafting standard offers from a
 * text file. ReadStdPatterns takes the standard's name from the element, checks it with
 * IsPlainFileName, builds the path from it and parses the file line by line. GetStdPatternList
 * runs it and keeps only the names and numbers.
 */
#include "KELDftPatternToolBox.h"

#include <fstream>

#include "KELDiagnostics.h"
#include "KELResourceFolder.h"

HRESULT KELDftPatternToolBox::CreatePatternFromPatternVisu(KELIDrwFactory* factory, const KELPatternVisu* description,
                                                           KELIDrwPattern_var& oPattern) {
  oPattern.Reset();
  if (!factory || !description) return E_INVALIDARG;
  KELIDrwPattern* made = nullptr;
  HRESULT s = factory->CreatePattern(description, &made);
  oPattern = KELIDrwPattern_var::Adopt(made);
  return s;
}

bool KELDftPatternToolBox::IsPlainFileName(const std::string& name) {
  if (name.empty() || name.find("..") != std::string::npos) return false;
  // With a signed char, bytes from 0x80 up would be negative, fall below 0x20 and be refused;
  // unsigned lets accented names through.
  for (unsigned char c : name)
    if (c == '/' || c == '\\' || c == ':' || c < 0x20 || c == 0x7F) return false;
  return true;
}

namespace {
std::string Trim(const std::string& s) {
  // The carriage return is trimmed too, so that a file with Windows line ends reads the same
  // everywhere.
  const auto b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return b == std::string::npos ? std::string() : s.substr(b, e - b + 1);
}
}  // namespace

HRESULT KELDftPatternToolBox::ReadStdPatterns(KELIDftElementWithStandard* standardElement,
                                              std::vector<KELStdPattern>& oPatterns) {
  oPatterns.clear();
  if (!standardElement) return E_INVALIDARG;
  KELIDftStandard* standard = nullptr;
  if (FAILED(standardElement->GetStandard(&standard)) || !standard) return E_FAIL;
  KELString name;
  HRESULT s = standard->GetStandardName(name);
  // Released before the name is looked at, so that no return below has to do it.
  standard->Release();
  if (FAILED(s)) return E_FAIL;
  if (!IsPlainFileName(name.str())) {
    KELErrorLog(("Pattern file refused: the standard's name \"" + name.str() + "\" is no plain file name").c_str());
    return E_FAIL;
  }
  const std::string path = KELDefaultResourceFolder() + "/patterns/" + name.str() + ".patterns";
  std::ifstream in(path);
  if (!in) return E_FAIL;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    line = Trim(line);
    if (line.empty() || line[0] == '#') continue;
    const auto equal = line.find('=');
    std::unique_ptr<KELPatternVisu> pattern;
    std::string error = "no \"name = description\"";
    const std::string entry = equal == std::string::npos ? std::string() : Trim(line.substr(0, equal));
    // An empty entry means no '=' or nothing before it; the test then stops before the substr,
    // where npos + 1 would wrap to 0. Only the first '=' splits the line, so a description may
    // contain others.
    if (entry.empty() || !KELParsePattern(Trim(line.substr(equal + 1)), pattern, error)) {
      // One bad line costs that pattern only.
      KELErrorLog((path + ":" + std::to_string(number) + ": " + error).c_str());
      continue;
    }
    // Numbers count the accepted entries, not the lines: when the second of three entries is bad,
    // the third gets 2. A "none" entry has no pattern to number but still uses up its place.
    if (pattern) pattern->SetIndex(static_cast<unsigned int>(oPatterns.size() + 1));
    oPatterns.push_back({entry, std::move(pattern)});
  }
  return S_OK;
}

HRESULT KELDftPatternToolBox::GetStdPatternList(KELListValKELUnicodeString& oNames, KELRawCollint& oIndexes,
                                                KELIDftElementWithStandard* standardElement) {
  oNames.RemoveAll();
  oIndexes.RemoveAll();
  std::vector<KELStdPattern> patterns;
  HRESULT s = ReadStdPatterns(standardElement, patterns);
  // A failed read leaves the vector empty, so both lists stay empty and the status is simply
  // passed on. The numbers made here match the indexes ReadStdPatterns set.
  for (std::size_t i = 0; i < patterns.size(); ++i) {
    oNames.Append(KELUnicodeString(patterns[i].name.c_str()));
    oIndexes.Append(static_cast<int>(i) + 1);
  }
  return s;
}
