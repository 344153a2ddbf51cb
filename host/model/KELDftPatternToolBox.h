// Services over the patterns of the drafting model: new model patterns made from a description,
// the patterns a drafting standard offers (read from its pattern file, resources/patterns/
// <standard name>.patterns, one "name = description" a line).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "KELCollections.h"
#include "KELIDftDocument.h"
#include "KELIDrwPattern.h"
#include "KELPatternVisu.h"

struct KELStdPattern {
  std::string name;
  std::unique_ptr<KELPatternVisu> pattern;  // null for a "none" entry
};

class KELDftPatternToolBox {
 public:
  // A new pattern of the factory's drawing with a copy of the description, free until a shape or
  // an area takes it. E_INVALIDARG for a null factory or description; the factory's failure
  // otherwise (out stays null).
  static HRESULT CreatePatternFromPatternVisu(KELIDrwFactory* factory, const KELPatternVisu* description,
                                              KELIDrwPattern_var& oPattern);
  // The names of the patterns of the element's standard and their numbers (1 to n), replacing
  // what the lists held. E_INVALIDARG for a null element; E_FAIL when the element has no standard,
  // or its standard no pattern file or a name that is no plain file name (both lists empty).
  static HRESULT GetStdPatternList(KELListValKELUnicodeString& oNames, KELRawCollint& oIndexes,
                                   KELIDftElementWithStandard* standardElement);
  // The patterns of the element's standard, in the file's order; the answers as GetStdPatternList.
  static HRESULT ReadStdPatterns(KELIDftElementWithStandard* standardElement, std::vector<KELStdPattern>& oPatterns);
  // Whether a standard's name can name its pattern file: a plain file name (no folder separator,
  // no "..", no control character), so that a standard cannot make the host read another file.
  static bool IsPlainFileName(const std::string& name);
};
