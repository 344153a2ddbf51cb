// Look-ups of the drafting standard and the annotation standard of an editor's drawing, and the
// lists and defaults the toolbars read from them, each with a built-in fallback so that a toolbar
// is never empty when the standard lacks a setting.
#pragma once
#include "KELCollections.h"
#include "KELDuiPropTBExport.h"
#include "KELIAnnotationStandard.h"
#include "KELIDftDocument.h"

class KELFrmEditor;

class KEL_PROPTB_EXPORT KELDrwInitFromStdServices {
 public:
  enum NumDispType { LengthAndAngle = 0, Length = 1, Angle = 2 };
  enum TolerType { AllTolerances = 0, Numerical = 1, Alphanumerical = 2, BiAlphanumerical = 3, Multiple = 4 };

  // The drafting standard of the editor's drawing; the caller releases it. 0 found, E_FAIL not
  // found, 0x8000FFFF for null arguments or a drawing whose container is no linkable object.
  static long GetStandardFromEditor(KELFrmEditor* editor, KELIDftStandard** oStandard);
  // The annotation standard of that standard; 0 found, 1 when there is none.
  static long GetAnnotStdFromEditor(KELFrmEditor* editor, KELIAnnotationStandard** oStandard);
  // The style manager of that standard; the standard's own status when there is no standard.
  static long GetStyleManagerFromEditor(KELFrmEditor* editor, KELIDftStyleManager** oManager);
  static long GetStyleManagerFromCurrentView(KELIDftStyleManager** oManager);

  // Fonts: the standard is the element's own when an element is given, else the current editor's.
  static KELUnicodeString GetStdFontName(const KELListValKELUnicodeString& fonts,
                                         KELIDftElementWithStandard* element = nullptr);
  static KELListValKELUnicodeString GetStdFontNameList(KELIDftElementWithStandard* element = nullptr);
  // Font sizes in millimetres, from the current editor's standard.
  static double GetStdFontSize(const KELRawColldouble& sizes);
  static KELRawColldouble GetStdFontSizeList();

  // Numerical display and tolerance descriptions of the current editor's annotation standard;
  // names blank-padded to 16 characters. oBuiltIn tells whether the default is the built-in one.
  static KELUnicodeString GetStdNumDispDescr(const KELListValKELUnicodeString& names, NumDispType type);
  static KELUnicodeString GetStdNumDispDescr(const KELListValKELUnicodeString& names, NumDispType type,
                                             unsigned char& oBuiltIn);
  static KELListValKELUnicodeString GetStdNumDispDescrList(NumDispType type);
  static KELUnicodeString GetStdTolerDescr(const KELListValKELUnicodeString& names, TolerType type);
  static KELListValKELUnicodeString GetStdTolerDescrList(TolerType type);
  // The standard's tolerance values of a kind, with the 1-based index of its default (0: none).
  static KELListValKELUnicodeString GetStdToleranceList(const TolerType& type, int& oDefaultIndex);

  // The fixed text frames of the editor's standard: names, frame shapes (1 to 21) and the texts
  // that tell frames of one shape apart (their differing parameters, in the drawing's length unit).
  static long GetStdFixedFrameList(KELFrmEditor* editor, KELListValKELUnicodeString& oNames, KELRawCollint& oFrameTypes,
                                   KELListValKELUnicodeString& oDescriptions);

  // A description name as the annotation standard writes it: blank-padded (or cut) to 16
  // characters.
  static KELUnicodeString PadDescriptionName(const KELUnicodeString& name);
};
