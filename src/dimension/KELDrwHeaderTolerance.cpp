/*
 * Turns the tolerance text picked or typed in a combo into a parsed value, writes it to the
 * selected dimensions, and shows the value they have in common. Text goes through ParseField into
 * _value, then ApplyToWorkList refreshes the lists and hands over to WriteToWorkList and EndWrite.
 * UpdateFromWorkList takes the opposite way, from the dimensions to _value and the field. With no
 * dimension selected, the same path keeps the text in _creationText for dimensions to come. The
 * description combo is looked up by name when needed and may be absent, so its pointer is tested
 * before use.
 */
#include "KELDrwHeaderTolerance.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "KELDlgCombo.h"
#include "KELDrwCommonValue.h"
#include "KELDrwDimensionParts.h"
#include "KELDrwError.h"
#include "KELDrwHeaderToleranceDescription.h"
#include "KELDrwInitFromStdServices.h"
#include "KELDrwMacroPropTb.h"
#include "KELDrwPropTbValues.h"
#include "KELDrwPropertiesServices.h"
#include "KELDrwReport.h"
#include "KELDrwStdAccess.h"
#include "KELDrwToleranceDisplay.h"
#include "KELDrwToleranceServices.h"
#include "KELDrwWriteEach.h"
#include "KELEnvironment.h"
#include "KELIDrwPlacement.h"
#include "KELKindCast.h"
#include "KELPreferenceRepository.h"

KEL_IMPLEMENT_CLASS(KELDrwHeaderTolerance, KELDrwComboHeader);

namespace {
using Parser = KELDrwToleranceParser;
using Value = KELDrwToleranceValue;
using Line = KELDrwToleranceLine;
constexpr unsigned long long kStyle = 0x140000;
constexpr const char* kRepository = "DraftingToolbars";
constexpr int kMultipleValuesRebuilt = 30;

// Preference key prefix and standard list type of each family slot.
struct FamilyTraits {
  const char* prefix;
  KELDrwInitFromStdServices::TolerType type;
};
// The position in this table is also the index into _typed, _standard and _defaultIndex, and
// position plus one is matched with the Parser family constants in FillStandardLists. Moving an
// entry alone would store one family's values under another's keys.
constexpr FamilyTraits kFamilies[] = {
    {"NumTolCusto", KELDrwInitFromStdServices::Numerical},
    {"AlphaTolCusto", KELDrwInitFromStdServices::Alphanumerical},
    {"MultiTolCusto", KELDrwInitFromStdServices::Multiple},
    {"BiAlphaTolCusto", KELDrwInitFromStdServices::BiAlphanumerical},
};

// "1", "12", "123", ... after the prefix: the key of the i-th value (1-based).
std::string TypedKey(const char* prefix, int i) {
  // Whole numbers are appended, so the third numerical key is NumTolCusto123 and a tenth one would
  // end in 12345678910. Values already saved are found again only while this pattern stays the
  // same.
  std::string key = prefix;
  for (int d = 1; d <= i; ++d) key += std::to_string(d);
  return key;
}

// Taken by value because the conversion works in place: the caller's text stays as it was.
KELUnicodeString Local(KELUnicodeString text) {
  KELDrwPropertiesServices::ConvertNumToLocale(text);
  return text;
}

// A deviation brought within the range a dimension holds; limited tells that it was.
double Limited(double v, bool& limited) {
  // The flag is raised here but never lowered, so one flag can gather the result of several
  // deviations and dimensions. WriteToWorkList lowers it before each run.
  const double within = std::clamp(v, -KELDrwDimMaxDeviation, KELDrwDimMaxDeviation);
  if (within != v) limited = true;
  return within;
}

KELUnicodeString WithoutBlanks(const KELUnicodeString& text) {
  std::string out;
  for (char c : text.str())
    if (c != ' ' && c != '\t') out += c;
  return KELUnicodeString(out);
}

// A size within every range of the ISO 286 tables: a fit the tables know has deviations for it.
constexpr double kAnySize = 10.0;

// Whether the tables hold the fit (an empty fit is no fit and holds).
bool KnownFit(const KELUnicodeString& fit) {
  // The two deviations are required by the call and then dropped; what counts is whether the
  // lookup succeeds.
  double upper = 0, lower = 0;
  return fit.IsEmpty() || SUCCEEDED(KELDrwPropertiesServices::GetToleranceNumFromAlpha(kAnySize, fit, upper, lower));
}

// The family of a description read as the family a value of the code belongs to.
bool CodeFitsFamily(int code, KELDrwToleranceFamily family) {
  // Codes run in tens: 0 to 9 are numerical, 10 to 19 are fits and 20 upwards are multiple. A
  // negative code belongs to no family, nor does any code when the description's family is none or
  // mixed.
  switch (family) {
    case KELDrwToleranceFamily::Numerical: return code >= 0 && code < 10;
    case KELDrwToleranceFamily::Alphanumerical: return code >= 10 && code < 20;
    case KELDrwToleranceFamily::Multiple: return code >= 20;
    default: return false;
  }
}

// The list shown after a value was read: its family's (all families for codes 10 and 20, which
// only show what the dimensions hold).
int ListFamilyOf(int code) {
  switch (code) {
    case Value::Symmetric:
    case Value::OneDeviation:
    case Value::TwoDeviations: return Parser::NumericalFamily;
    case Value::OneFit: return Parser::AlphanumericalFamily;
    case Value::TwoFits: return Parser::BiAlphanumericalFamily;
    case Value::Multiple: return Parser::MultipleFamily;
  }
  return Parser::AllFamilies;
}
}  // namespace

KELDrwHeaderTolerance::KELDrwHeaderTolerance(KELDrwPropTbValues* values)
    : KELDrwComboHeader("DrwTolerance", kStyle, values) {
  // The typed values have to be loaded before the list is filled, since FillListForFamily merges
  // them with the standard ones.
  ReadTypedValues();
  visibleTextWidth = 4;
  dropDownTextWidth = 10;
  visibleTextHeight = 12;
  FillStandardLists();
  FillListForFamily(Parser::AllFamilies);
}

KELDrwHeaderTolerance::~KELDrwHeaderTolerance() {
  // Values typed during the session reach the preferences here, before the lists are emptied; the
  // other order would save empty keys over them.
  WriteTypedValues();
  for (auto& list : _typed) list.RemoveAll();
}

void KELDrwHeaderTolerance::ReadTypedValues() {
  KELSysPreferenceRepository* preferences = KELSysPreferenceRepository::GetPreferenceRepository(kRepository);
  if (!preferences) return;
  for (std::size_t f = 0; f < _typed.size(); ++f) {
    _typed[f].RemoveAll();
    for (int i = 1; i <= TypedValuesKept; ++i) {
      KELUnicodeString v;
      // A missing or empty key is skipped instead of ending the loop, so gaps close up: with keys
      // 1 and 3 filled, the two values land at positions 1 and 2.
      if (preferences->ReadAttr(TypedKey(kFamilies[f].prefix, i).c_str(), v) != 1 || v.IsEmpty()) continue;
      // Typed under another decimal character, read under the user's current one.
      const char decimal = KELSysGetLocalDecimalChar();
      std::string s = v.str();
      // Both characters are replaced, so 0,05 saved under a comma becomes 0.05 for a user whose
      // decimal character is a point, and the parser can read it.
      for (char& c : s)
        if (c == '.' || c == ',') c = decimal;
      _typed[f].Append(KELUnicodeString(s));
    }
  }
}

void KELDrwHeaderTolerance::WriteTypedValues() {
  KELSysPreferenceRepository* preferences = KELSysPreferenceRepository::GetPreferenceRepository(kRepository);
  if (!preferences) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  for (std::size_t f = 0; f < _typed.size(); ++f)
    for (int i = 1; i <= TypedValuesKept; ++i)
      // Keys beyond the list are emptied, so that no older value comes back.
      preferences->WriteAttr(TypedKey(kFamilies[f].prefix, i).c_str(),
                             i <= _typed[f].Size() ? _typed[f][i] : KELUnicodeString());
  preferences->SaveRepository();
}

void KELDrwHeaderTolerance::FillStandardLists() {
  static const char* const kFits[] = {"H6", "H7", "H8", "H9", "JS", "f7", "g6", "h6", "h7", "js"};
  for (std::size_t f = 0; f < _standard.size(); ++f) {
    // The service also receives the family's default index. It is a 1-based position in the
    // standard list, and FamilyValue reads 0 as no default.
    _standard[f] = KELDrwInitFromStdServices::GetStdToleranceList(kFamilies[f].type, _defaultIndex[f]);
    // Numerical texts alone are converted to the local number format; the other families keep the
    // text the service gave.
    if (f == 0)
      for (int i = 1; i <= _standard[f].Size(); ++i) _standard[f][i] = Local(_standard[f][i]);
    // From here on the standard offered nothing for this family, and built-in values fill the list
    // so that the combo is not left empty. The index goes back to 0 because it cannot point into a
    // list that did not exist.
    if (!_standard[f].IsEmpty()) continue;
    _defaultIndex[f] = 0;
    switch (f + 1) {
      case Parser::NumericalFamily:
        for (double v : {0.05, 0.1, 0.15, 0.2, 0.25, 0.5})
          _standard[f].Append(KELUnicodeString("+-" + Parser::FormatNumber(v, KELSysGetLocalDecimalChar())));
        break;
      case Parser::AlphanumericalFamily:
        for (const char* fit : kFits) _standard[f].Append(KELUnicodeString(fit));
        break;
      case Parser::MultipleFamily:
        // Empty parentheses, as in H7(), mark a multiple value without typed deviations; WriteTo
        // then leaves the deviations to the fit.
        for (const char* fit : kFits) _standard[f].Append(KELUnicodeString(fit) + "()");
        break;
      case Parser::BiAlphanumericalFamily:
        for (const char* fits : {"H7/f7", "H8/f7", "H7/p6", "P7/h6"}) _standard[f].Append(KELUnicodeString(fits));
        break;
    }
  }
}

// Rebuilds the combo lines from the typed and standard values of one family, or of all four for
// any other number. A text present in both is shown once, at its first place. Rebuilding also
// clears the selection, so a caller that wants a value shown has to select it or set the field
// afterwards.
void KELDrwHeaderTolerance::FillListForFamily(int family) {
  _listFamily = family;
  std::vector<KELUnicodeString> lines;
  auto add = [&lines](const KELListValKELUnicodeString& values) {
    for (const KELUnicodeString& v : values)
      if (std::find(lines.begin(), lines.end(), v) == lines.end()) lines.push_back(v);
  };
  // Typed values come first here, so that what the user entered stays at the top of the list.
  auto both = [&](int f) {
    add(_typed[Slot(f)]);
    add(_standard[Slot(f)]);
  };
  // The multiple family offers the typed values after the standard's.
  auto multiple = [&] {
    add(_standard[Slot(Parser::MultipleFamily)]);
    add(_typed[Slot(Parser::MultipleFamily)]);
  };
  switch (family) {
    case Parser::NumericalFamily:
    case Parser::AlphanumericalFamily:
    case Parser::BiAlphanumericalFamily: both(family); break;
    case Parser::MultipleFamily: multiple(); break;
    default:
      both(Parser::NumericalFamily);
      both(Parser::AlphanumericalFamily);
      both(Parser::BiAlphanumericalFamily);
      multiple();
      break;
  }
  ClearLine();
  ClearSelect();
  SetLine(lines.data(), static_cast<int>(lines.size()), -1, InsertLine);
}

void KELDrwHeaderTolerance::ResetValue() {
  // Lines come from the standard again, while the typed values and the current _value are kept.
  FillStandardLists();
  FillListForFamily(Parser::AllFamilies);
}

// Cuts each multiple value back to its fit: a line such as H7 (0.021/0) becomes H7, or H7() when
// parentheses are asked for. A value without an opening parenthesis only loses its blanks.
void KELDrwHeaderTolerance::TrimMultipleList(bool appendParentheses) {
  for (KELUnicodeString& v : _standard[Slot(Parser::MultipleFamily)]) {
    std::string s = WithoutBlanks(v).str();
    if (const std::size_t open = s.find('('); open != std::string::npos) {
      s = s.substr(0, open);
      if (appendParentheses) s += "()";
    }
    v = KELUnicodeString(s);
  }
}

KELDrwHeaderToleranceDescription* KELDrwHeaderTolerance::DescriptionHeader() const {
  return KELKindCast<KELDrwHeaderToleranceDescription>(KELCommandHeader::GetHeaderFromList("DrwTolDescrip", 0));
}

// Reads the field into _value and answers whether the caller may go on and write. A blank field
// counts as success and brings back the previous text. False means that a message was raised and
// the earlier value restored, so nothing should be written.
bool KELDrwHeaderTolerance::ParseField() {
  // Parse writes straight into _value, so the earlier value has to be saved first to be restored
  // after a failure.
  const Value kept = _value;
  KELUnicodeString text;
  GetField(text);
  if (WithoutBlanks(text).IsEmpty()) {
    SetField(_value.text);
    return true;
  }
  Parser::Parse(text, KELSysGetLocalDecimalChar(), _value);
  // A fit outside the tables has no deviations to write: refused by its name.
  const bool fits = _value.code > Value::FitShown;
  // Numerical codes carry no fit to look up, hence the first test. The fits are then tried in
  // order, and the first one refused is named in the message: for H7/q7, with H7 found and q7 not,
  // that is q7.
  const KELUnicodeString unknown = !fits                         ? KELUnicodeString()
                                   : !KnownFit(_value.firstFit)  ? _value.firstFit
                                   : !KnownFit(_value.secondFit) ? _value.secondFit
                                                                 : KELUnicodeString();
  if (_value.code == Value::None || !unknown.IsEmpty()) {
    // Unreadable: the previous value stays, and is shown again in the list it came from.
    _value = kept;
    // Filling the list clears the selection, so this has to come before the old text is shown
    // again.
    FillListForFamily(_listFamily);
    if (_value.text.IsEmpty()) ClearSelect();
    else SetField(_value.text);
    if (unknown.IsEmpty()) KELDrwError::ThrowOrShow(KELDrwError("ToleranceNotReadable", "KELDrwComboHeader"));
    else KELDrwError::ThrowOrShow(KELDrwError("FitNotKnown", "KELDrwError", 0, {unknown}));
    return false;
  }
  // Without selected dimensions the parsed text, not the raw typing, becomes the creation value.
  // With dimensions selected, the creation value is left alone.
  if (_workList.IsEmpty()) _creationText = _value.text;
  return true;
}

// Puts the current value at the head of its family's typed list, newest first. A text already
// offered by the standard or typed before is not added again, and keeps its place.
void KELDrwHeaderTolerance::AddToTyped() {
  int family = Parser::NumericalFamily;
  if (_value.code == Value::OneFit) family = Parser::AlphanumericalFamily;
  else if (_value.code == Value::TwoFits) family = Parser::BiAlphanumericalFamily;
  else if (_value.code == Value::Multiple) family = Parser::MultipleFamily;
  KELListValKELUnicodeString& typed = _typed[Slot(family)];
  if (_value.text.IsEmpty() || _standard[Slot(family)].Locate(_value.text) || typed.Locate(_value.text)) return;
  // The oldest value is dropped before the new one goes in, so the list never grows past the
  // number of keys written to the preferences.
  if (typed.Size() >= TypedValuesKept) typed.RemovePosition(typed.Size());
  typed.InsertAt(1, _value.text);
}

// Proposes a value when the description changes to a family that the current value does not belong
// to. An empty answer means there is nothing to propose.
KELUnicodeString KELDrwHeaderTolerance::FamilyValue(int lineType) {
  if (lineType == Line::None) return KELUnicodeString();
  const int family = Line::Family(lineType);
  if (family == Parser::AllFamilies) return KELUnicodeString();
  // Multiple values show deviations that depend on the nominal size, so they are recomputed for
  // the selected dimensions before one is chosen.
  if (family == Parser::MultipleFamily) RebuildMultipleList();
  const KELListValKELUnicodeString& standard = _standard[Slot(family)];
  const KELListValKELUnicodeString& typed = _typed[Slot(family)];
  const int index = _defaultIndex[Slot(family)];
  // The latest typed value is preferred only when the standard names no default. Index 0 with
  // nothing typed falls through to the first standard value, index 3 gives the third, and index 3
  // in a list of two gives an empty text.
  if (family != Parser::MultipleFamily && !typed.IsEmpty() && index == 0) return typed[1];
  if (standard.IsEmpty() || standard.Size() < index) return KELUnicodeString();
  return standard[index > 0 ? index : 1];
}

// Writes the current or typed value to the selected dimensions, and keeps both combos in the same
// family. In any mode but ApplyTyped the description leads: a value that suits it is written again
// unchanged, otherwise the field takes the family's proposal. With ApplyTyped the value leads, and
// the description follows it.
void KELDrwHeaderTolerance::ApplyToWorkList(const int& mode) {
  KELDrwHeaderToleranceDescription* description = DescriptionHeader();
  const int lineType = description ? description->GetSelectedLineType() : 0;
  if (mode != ApplyTyped) {
    // A value read from the dimensions (code 10) is written whatever the description.
    const bool sameFamily = _value.code == Value::FitShown || KELDrwToleranceLine::Holds(lineType, _value.code);
    if (sameFamily) return EndWrite(WriteToWorkList(), mode);
    SetField(FamilyValue(lineType));
  }
  KELUnicodeString field;
  GetField(field);
  field = WithoutBlanks(field);
  // Row 0 of the description combo is the line without tolerance. Chosen there, it removes the
  // tolerance whatever the field still shows; a value typed while it is selected still counts and
  // moves the description instead.
  const bool noTolerance = description && description->GetSelect() == 0;
  if (!field.IsEmpty() && !(noTolerance && mode != ApplyTyped)) {
    // ParseField has already given the message and restored the old value, so leaving here keeps
    // the dimensions untouched.
    if (!ParseField()) return;
    AddToTyped();
    // The order matters: the text joins the typed values first, so that the rebuilt list can
    // contain it. WriteToWorkList later refuses to write when GetSelect answers -1.
    FillListForFamily(ListFamilyOf(_value.code));
    if (SetSelect(_value.text, KELDlgNoNotify) < 0 || GetSelect() < 0) SetField(_value.text);
    // The description follows the value's family, unless it already holds it or the value was
    // read from the dimensions.
    if (description && _value.code != Value::FitShown &&
        !(KELDrwToleranceLine::Holds(lineType, _value.code) && lineType <= Line::Result))
      description->ShowLastOfFamily(Line::OfCode(_value.code), 0);
  } else {
    if (description) description->ShowLastOfFamily(Line::None, 0);
    // With this code WriteTo clears the description name, which is how a tolerance is taken away.
    _value.code = Value::None;
    _value.text = KELUnicodeString();
    FillListForFamily(Parser::AllFamilies);
  }
  EndWrite(WriteToWorkList(), mode);
}

// Chooses the description written along with the value. The description combo decides when it
// exists, and its answer is empty when no description row is selected.
KELUnicodeString KELDrwHeaderTolerance::DescriptionFor(const KELDrwDimensionParts& parts) const {
  if (KELDrwHeaderToleranceDescription* description = DescriptionHeader()) return description->GetSelectedName();
  // Without the description combo a dimension keeps its own description while the value belongs
  // to its family, and takes the standard's default of the value's family otherwise.
  const KELUnicodeString own = parts.ToleranceName();
  // For example, code 11 keeps an alphanumerical description the dimension already has, whereas a
  // numerical one would be replaced by the standard's default for fits.
  if (CodeFitsFamily(_value.code, KELDrwDescriptionFamily(Standard().get(), own))) return own;
  using Std = KELDrwInitFromStdServices;
  Std::TolerType type = Std::Numerical;
  switch (Parser::FamilyOfCode(_value.code)) {
    case Parser::AlphanumericalFamily: type = Std::Alphanumerical; break;
    case Parser::BiAlphanumericalFamily: type = Std::BiAlphanumerical; break;
    case Parser::MultipleFamily: type = Std::Multiple; break;
  }
  return Std::GetStdTolerDescr(Std::GetStdTolerDescrList(type), type);
}

// Writes _value to one dimension. A dimension without a tolerance part fails, and the caller
// counts it in the outcome of the whole run.
HRESULT KELDrwHeaderTolerance::WriteTo(KELIDrwDimDimension& dimension) const {
  const KELDrwDimensionParts parts(&dimension);
  if (!parts.tolerance) return E_FAIL;
  KELIDrwDimTolerance& tolerance = *parts.tolerance;
  const int code = _value.code;
  // Prepare comes before any setter, and its answer is the starting result.
  HRESULT result = tolerance.Prepare();
  // Holds on to the first failure: later answers do not replace it. Since it returns whether all
  // is well so far, two calls joined by && skip the second setter when the first one failed.
  auto write = [&result](HRESULT answer) {
    if (FAILED(result)) return false;
    result = answer;
    return SUCCEEDED(result);
  };
  // Clearing the name is enough to show no tolerance, so fits and deviations are not touched.
  if (code == Value::None) {
    write(tolerance.SetDescriptionName(KELUnicodeString()));
    return result;
  }
  // Fits first: a fit the dimension refuses (no deviations for its size) leaves it as it was.
  KELIDrwDimToleranceAlphaNum_var fits(&tolerance);
  if (code > Value::FitShown) {
    // A fit cannot be stored without this interface, so the write fails; a numerical value can do
    // without it.
    if (!fits) return E_NOINTERFACE;
    write(fits->SetFirstFit(_value.firstFit)) && write(fits->SetSecondFit(_value.secondFit));
  } else if (code < Value::FitShown && fits) {
    // A numerical value leaves no fit behind.
    KELUnicodeString first, second;
    parts.Fits(first, second);
    if (!first.IsEmpty()) write(fits->SetFirstFit(KELUnicodeString()));
    if (!second.IsEmpty()) write(fits->SetSecondFit(KELUnicodeString()));
  }
  // Deviations after the fits, so that a multiple value keeps the deviations typed for it; empty
  // parentheses keep the fit's own.
  const bool ownDeviations = code == Value::Multiple && _value.text.str().ends_with("()");
  // Numerical values write their deviations, and so does a multiple value with text between its
  // parentheses. A multiple value such as H7() and plain fits do not, as their deviations come
  // from the fit.
  if (code < Value::FitShown || (code == Value::Multiple && !ownDeviations)) {
    // Converted with the new description, whose display factor may differ.
    const KELDrwDeviationDisplay display(&dimension);
    write(tolerance.SetUpperDeviation(Limited(display.ToModel(_value.upper), _deviationLimited))) &&
        write(tolerance.SetLowerDeviation(Limited(display.ToModel(_value.lower), _deviationLimited)));
  }
  // A value with code FitShown gets here without having set a fit or a deviation, and keeps its
  // description too, so the dimension retains what it had.
  if (code != Value::FitShown) write(tolerance.SetDescriptionName(DescriptionFor(parts)));
  return result;
}

KELDrwWriteOutcome KELDrwHeaderTolerance::WriteToWorkList() {
  // With nothing selected there is no dimension to write: the value is kept for creation and the
  // empty outcome goes to EndWrite like any other.
  if (_workList.IsEmpty()) {
    _creationText = _value.text;
    return {};
  }
  // A value that is in no line of the list is not written (the list holds every value read).
  const bool writes = _value.code == Value::None || GetSelect() != -1;
  _deviationLimited = false;
  // When the value may not be written, each dimension answers success without being changed, so
  // that the run does not report a refusal.
  return KELDrwWriteEach<KELIDrwDimDimension>(
      _workList, [&](KELIDrwDimDimension& dimension) { return writes ? WriteTo(dimension) : S_OK; },
      [this](KELIDrwDimDimension& dimension) {
        return KELDrwRefreshWrittenDimension(*this, &dimension, KELDrwUnrefreshable::Succeeds);
      });
}

// Reports how the write went, then brings the combo back in line with the dimensions. FinishApply
// closes an ordinary change; for one coming from the description combo, this only rereads the
// dimensions, because that header does the closing itself.
void KELDrwHeaderTolerance::EndWrite(const KELDrwWriteOutcome& outcome, int mode) {
  // Written at the limit, as the model holds no more, and said: never changed without a word.
  if (_deviationLimited) KELDrwError::ThrowOrShow(KELDrwError("DeviationLimited"));
  // Some dimensions kept their tolerance: shown neutral by the refresh, and said.
  if (outcome.AnyRefused() && !outcome.NothingWritten())
    KELDrwError::ThrowOrShow(KELDrwError("ToleranceRefused", "KELDrwComboHeader"));
  if (mode != ApplyFromDescription) return FinishApply(outcome, kRefusedByDimensions);
  // A change of the description is recorded by that header.
  if (!_workList.IsEmpty()) UpdateFromWorkList();
  // Said after the update, when the combo already shows what the dimensions really hold.
  if (outcome.NothingWritten()) KELDrwError::ThrowOrShow(KELDrwError(kRefusedByDimensions));
}

void KELDrwHeaderTolerance::ShowNeutral() {
  // The selection is cleared but _value is not, so the getters can still return an earlier value;
  // the mixed status tells them apart.
  ClearSelect();
  SetSensitivity(KELSensNeutral);
  _status = KELStatusMixed;
}

KELIAnnotationStandard_var KELDrwHeaderTolerance::Standard() const {
  KELIAnnotationStandard* found = nullptr;
  // The service hands back a raw pointer, which the returned holder adopts. The pointer is usable
  // for as long as the caller keeps that holder, and a temporary one lasts to the end of the
  // statement.
  KELDrwInitFromStdServices::GetAnnotStdFromEditor(GetEditor(), &found);
  return KELIAnnotationStandard_var::Adopt(found);
}

KELUnicodeString KELDrwHeaderTolerance::DescriptionNameOf(KELIDrwDimDimension* dimension) {
  return KELDrwDimensionParts(dimension).ToleranceName();
}

KELUnicodeString KELDrwHeaderTolerance::ShownValueOf(KELIDrwDimDimension* dimension, KELIAnnotationStandard* standard) {
  return KELDrwShownTolerance(KELDrwDescriptionFamily(standard, DescriptionNameOf(dimension)), dimension).text;
}

// Refreshes the combo after the selection changed. With no dimension it shows the creation value;
// otherwise the descriptions are compared first, and the values only when all descriptions belong
// to one family.
void KELDrwHeaderTolerance::UpdateFromWorkList() {
  KELDrwHeaderToleranceDescription* description = DescriptionHeader();
  if (_workList.IsEmpty()) {
    if (description && description->GetSelectedLineType() == Line::Multiple) {
      // There is no nominal size to compute deviations from, so each fit is listed with empty
      // parentheses.
      TrimMultipleList(true);
      FillListForFamily(Parser::MultipleFamily);
    }
    SetSensitivity(KELSensEnabled);
    _status = KELStatusOK;
    if (WithoutBlanks(_creationText).IsEmpty()) {
      // No creation value typed yet: the description header keeps showing the creation
      // description, whichever of the two headers updates first.
      _value.code = Value::None;
      _value.text = KELUnicodeString();
      if (_listFamily != Parser::MultipleFamily) FillListForFamily(Parser::AllFamilies);
      ClearSelect();
      return;
    }
    SetField(_creationText);
    // The work list is empty here, so this parses the creation text and fills the lists without
    // writing to any dimension.
    ApplyToWorkList(ApplyTyped);
    return;
  }
  // The common description, and the family of the first one that differs from it.
  const KELIAnnotationStandard_var standard = Standard();
  KELUnicodeString first, differing;
  const long names = KELDrwCommonValue<KELIDrwDimDimension>(
      _workList, KELUnicodeString(), first,
      [](KELIDrwDimDimension* d, KELUnicodeString& name) { return KELDrwDimensionParts(d).ToleranceName(name); },
      [&differing](const KELUnicodeString& name, const KELUnicodeString& reference) {
        if (name == reference) return true;
        differing = name;
        return false;
      });
  const bool sameNames = names != KELStatusMixed;
  // Read-only dimensions show their tolerance, which cannot be changed.
  const bool readOnly = names == KELStatusReadOnly;
  KELDrwToleranceFamily family = KELDrwDescriptionFamily(standard.get(), first);
  // Different names do not prevent a common value: two numerical descriptions stay in the
  // numerical family, and only the description combo turns neutral. One numerical and one fit
  // description make the family mixed.
  if (!sameNames && KELDrwDescriptionFamily(standard.get(), differing) != family) family = KELDrwToleranceFamily::Mixed;
  _status = KELStatusOK;
  switch (family) {
    case KELDrwToleranceFamily::None:
      FillListForFamily(Parser::AllFamilies);
      SetSensitivity(readOnly ? KELSensDisabled : KELSensEnabled);
      if (readOnly) _status = KELStatusReadOnly;
      ClearSelect();
      if (description) {
        description->ShowReadOnly(readOnly);
        description->ShowLastOfFamily(Line::None, 0);
      }
      return;
    case KELDrwToleranceFamily::Mixed:
      _value.code = Value::None;
      FillListForFamily(Parser::AllFamilies);
      ShowNeutral();
      if (description) description->ShowMixed();
      return;
    default: return ShowCommonValue(family, first, sameNames, readOnly);
  }
}

// Shows the value shared by dimensions of one description family. The list is filled before the
// field is set, because filling clears the selection.
void KELDrwHeaderTolerance::ShowCommonValue(KELDrwToleranceFamily family, const KELUnicodeString& name, bool sameNames,
                                            bool readOnly) {
  // What each family shows of its description: its line type, and the code of a value read.
  struct Shown {
    int lineType, code, listFamily;
  };
  const Shown shownBy =
      family == KELDrwToleranceFamily::Numerical  ? Shown{Line::Numerical, Value::Symmetric, Parser::NumericalFamily}
      : family == KELDrwToleranceFamily::Multiple ? Shown{Line::Multiple, Value::MultipleShown, Parser::MultipleFamily}
                                                  : Shown{Line::Alphanumerical, Value::FitShown, Parser::AllFamilies};
  // Fits wait for their list until the values are read below, since the description family does
  // not tell one fit from two.
  if (shownBy.listFamily != Parser::AllFamilies) FillListForFamily(shownBy.listFamily);
  // The description header shows the common description, or nothing when the names differ.
  if (KELDrwHeaderToleranceDescription* description = DescriptionHeader()) {
    if (sameNames) {
      description->ShowReadOnly(readOnly);
      description->ShowDescription(name, 0);
      const int shown = description->GetSelectedLineType();
      // The code changes only when the description combo really landed on a line of this family; a
      // Result line counts as numerical.
      if (shown == shownBy.lineType || (shownBy.lineType == Line::Numerical && shown == Line::Result))
        _value.code = shownBy.code;
    } else {
      description->ShowMixed();
    }
  }
  // Comes before the values are read, so that the lines already carry the deviations for this size
  // when the common text is looked for.
  if (family == KELDrwToleranceFamily::Multiple) RebuildMultipleList();
  Value common;
  // Values are compared by the text shown, not by their stored numbers, so dimensions that display
  // alike count as equal.
  const long status = KELDrwCommonValue<KELIDrwDimDimension>(
      _workList, Value{}, common,
      [family](KELIDrwDimDimension* d, Value& v) {
        v = KELDrwShownTolerance(family, d);
        return S_OK;
      },
      [](const Value& a, const Value& b) { return a.text == b.text; });
  const bool mixed = status == KELStatusMixed;
  if (family == KELDrwToleranceFamily::Alphanumerical) {
    // An empty second fit means a single one: H7 gives OneFit and H7/f7 gives TwoFits, and the
    // list below follows the same choice.
    if (!mixed) _value.code = common.secondFit.IsEmpty() ? Value::OneFit : Value::TwoFits;
    FillListForFamily(mixed                        ? Parser::AllFamilies
                      : common.secondFit.IsEmpty() ? Parser::AlphanumericalFamily
                                                   : Parser::BiAlphanumericalFamily);
  }
  if (mixed) return ShowNeutral();
  _value.upper = common.upper;
  _value.lower = common.lower;
  _value.firstFit = common.firstFit;
  _value.secondFit = common.secondFit;
  _value.text = common.text;
  SetSensitivity(readOnly ? KELSensDisabled : KELSensEnabled);
  if (readOnly) _status = KELStatusReadOnly;
  SetField(_value.text);
}

// Recomputes the deviations shown behind each standard fit, for the nominal size that all selected
// dimensions share. With no dimension, different sizes or a size of 0, the list stays as it is.
void KELDrwHeaderTolerance::RebuildMultipleList() {
  KELIDrwDimDimension_var first;
  double nominal = 0;
  const long sizes = KELDrwCommonValue<KELIDrwDimDimension>(
      _workList, 0.0, nominal,
      [&first](KELIDrwDimDimension* d, double& v) {
        if (!first) first = KELIDrwDimDimension_var(d);
        v = KELDrwDimensionParts(d).Nominal(d);
        return S_OK;
      },
      [](double a, double b) { return a == b; });
  if (!first || sizes == KELStatusMixed || nominal == 0) return;
  // The standard's fits with their deviations for this size, as the first dimension shows them.
  const KELDrwDeviationDisplay display(first.get());
  // An earlier run may have left lines such as H7(...). The table lookup needs the bare fit, and
  // without this step new parentheses would be added behind the old ones.
  TrimMultipleList(false);
  int n = 0;
  for (KELUnicodeString& v : _standard[Slot(Parser::MultipleFamily)]) {
    // Lines after the 30th keep the bare fit, without parentheses, because the trimming above has
    // already gone through the whole list.
    if (++n > kMultipleValuesRebuilt) break;
    double a = 0, b = 0;
    // For a nominal size of 20, H7 has the ISO deviations 0.021 and 0, and the pair is put in the
    // parentheses. A fit without deviations for the size stays in the list with empty ones.
    if (FAILED(KELDrwPropertiesServices::GetToleranceNumFromAlpha(nominal, v, a, b))) {
      v = v + "()";
      continue;
    }
    v = v + "(" + display.Pair(a, b) + ")";
  }
  FillListForFamily(Parser::MultipleFamily);
}

// Called when a description is set from outside. The creation text returns to the field only if
// the current value belongs to the new family; otherwise the value is dropped, so that it cannot
// be written under an unsuitable description.
void KELDrwHeaderTolerance::SetFamily(const int& family) {
  FillListForFamily(family);
  // The creation value stays shown, listed or not (a style's deviations in its own units).
  if (Parser::FamilyOfCode(_value.code) == family && _value.code >= 0) SetField(_creationText);
  else _value.code = Value::None;
}

void KELDrwHeaderTolerance::GetComboSelectNotification() {
  SetSensitivity(KELSensEnabled);
  ApplyToWorkList(ApplyTyped);
  if (!_workList.IsEmpty()) return;
  // Read back after applying, because the field may by then hold the parsed text or the restored
  // previous value instead of what was entered.
  GetField(_creationText);
  KELDrwHeaderToleranceDescription* description = DescriptionHeader();
  if (!_values || !description) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  // Reached only without selected dimensions: text and description are remembered together as the
  // pair for creation.
  _values->RememberToleranceText(_creationText);
  _values->RememberToleranceName(description->GetSelectedName());
}

// Handles free typing by placing the text in the field and then following the same path as a
// selection. The widget arrives untyped, so its kind is checked before it is read.
void KELDrwHeaderTolerance::GetComboModifyNotification(void* widget) {
  auto* combo = static_cast<KELDlgCombo*>(widget);
  if (!combo || !combo->IsAKindOf("KELDlgCombo")) {
    KELDrwReport(KELDrwReportKind::OnPointer);
    return;
  }
  const KELUnicodeString typed = combo->GetField();
  if (WithoutBlanks(typed).IsEmpty()) ClearSelect();
  else SetField(typed);
  GetComboSelectNotification();
}

// Sets the value from code. The text is parsed at once, but the dimensions are written only when
// applyNow is set. The answer is 0 even if the text could not be read.
int KELDrwHeaderTolerance::SetValue(KELUnicodeString text, int applyNow) {
  SetField(text);
  _creationText = text;
  // This follows the assignment above so that, with no dimension selected, the parsed form
  // replaces the raw creation text.
  if (!WithoutBlanks(text).IsEmpty()) ParseField();
  if (text.IsEmpty()) ClearSelect();
  if (applyNow) {
    SetSensitivity(KELSensEnabled);
    ApplyToWorkList(ApplyTyped);
  }
  return 0;
}

// As with the three getters below, the returned status has to be tested first: when it is mixed,
// the value is whatever _value held before and not one shared by the dimensions.
long KELDrwHeaderTolerance::GetFirstFit(KELUnicodeString& fit) {
  fit = _value.firstFit;
  return _status;
}
long KELDrwHeaderTolerance::GetSecondFit(KELUnicodeString& fit) {
  fit = _value.secondFit;
  return _status;
}
long KELDrwHeaderTolerance::GetUpperDeviation(double& upper) {
  upper = _value.upper;
  return _status;
}
long KELDrwHeaderTolerance::GetLowerDeviation(double& lower) {
  lower = _value.lower;
  return _status;
}
