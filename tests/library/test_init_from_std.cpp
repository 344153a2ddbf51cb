// The look-ups of the drafting and annotation standards of an editor, and the lists and
// defaults read from them with their built-in fallbacks.
#include <gtest/gtest.h>

#include "KELDrwFaults.h"
#include "KELDrwInitFromStdHelpers.h"
#include "KELDrwInitFromStdServices.h"
#include "KELTestHeaders.h"
#include "KELTestStandards.h"

namespace {

using Std = KELDrwInitFromStdServices;
using Names = std::vector<std::string>;

// Plain strings can be compared with the literal lists in the tables, and a failed check prints
// them.
Names Of(const KELListValKELUnicodeString& list) {
  Names out;
  for (const auto& s : list) out.push_back(s.str());
  return out;
}

// Names as the annotation standard writes them.
Names PadAll(Names names) {
  // resize cuts a longer name as well as filling a shorter one. It counts bytes, which equals
  // characters for the plain ASCII names in the tables.
  for (auto& n : names) n.resize(16, ' ');
  return names;
}

KELListValKELUnicodeString List(const Names& names) {
  KELListValKELUnicodeString out;
  for (const auto& n : names) out.Append(KELUnicodeString(n));
  return out;
}

// A null standard gives an empty name, so a failed look-up can be compared as a pair of its answer
// and "".
std::string NameOf(KELIDftStandard* standard) {
  KELString name;
  if (standard) standard->GetStandardName(name);
  return name.str();
}

// Find runs the look-up as a caller would and packs the answer with the standard's name. The
// fixture's UseStandard sets the document's standard, and the UI-active object decides where the
// search starts.
class StandardLookUp : public KELTestStandardDrawing {
 protected:
  // The standard GetStandardFromEditor finds, its name, and the answer.
  std::pair<long, std::string> Find() {
    // The pointer starts with a value that is neither null nor a standard. A failing look-up must
    // therefore overwrite it with null; if it did not, the name would be asked of a bogus object.
    KELIDftStandard* found = reinterpret_cast<KELIDftStandard*>(&dummy);
    long answer = Std::GetStandardFromEditor(editor, &found);
    std::string name = NameOf(found);
    // A standard that is found comes with a reference of its own, which the caller has to release.
    if (found) found->Release();
    return {answer, name};
  }
  // The adopted reference ends with this function, so the result is good only while the document
  // keeps the container.
  KELDrwElement* DraftingContainer() {
    auto c = KELBaseUnknown_var::Adopt(document->GetContainer("KELDrwCont"));
    return dynamic_cast<KELDrwElement*>(c.get());
  }
  int dummy = 0;
};

TEST_F(StandardLookUp, NullArgumentsAreReported) {
  KELIDftStandard* standard = nullptr;
  EXPECT_EQ(Std::GetStandardFromEditor(nullptr, &standard), E_UNEXPECTED);
  EXPECT_EQ(Std::GetStandardFromEditor(editor, nullptr), E_UNEXPECTED);
  KELIAnnotationStandard* annotation = nullptr;
  EXPECT_EQ(Std::GetAnnotStdFromEditor(nullptr, &annotation), E_UNEXPECTED);
  EXPECT_EQ(Std::GetStyleManagerFromEditor(editor, nullptr), E_UNEXPECTED);
  // Four calls and four reports: each broken precondition is reported once, also by the look-ups
  // of the annotation standard and the style manager.
  EXPECT_EQ(Reports(), (std::vector<std::string>(4, "ON POINTER |")));
}

// The search begins at the UI-active object. Without one it fails even though the document does
// have a standard, and neither failure counts as an error worth a report.
TEST_F(StandardLookUp, TheDrawingFindsItsStandardInItsDraftingContainer) {
  EXPECT_EQ(Find(), std::make_pair(E_FAIL, std::string())) << "a drawing without standard";
  UseStandard("ISO");
  EXPECT_EQ(Find(), std::make_pair(0L, std::string("ISO")));
  editor->SetUIActiveObject(nullptr);
  EXPECT_EQ(Find(), std::make_pair(E_FAIL, std::string())) << "nothing is UI-active";
  EXPECT_TRUE(Reports().empty());
}

// The nearest standard wins: the view's ANSI goes before the document's ISO, and a frame inside
// the view gets ANSI through its parent.
TEST_F(StandardLookUp, AnElementWithAStandardOfItsOwnGivesIt) {
  UseStandard("ISO");
  KELDrwElement* view = Make(KELDrwElementKind::View, "view");
  auto ansi = KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard("ANSI"));
  view->SetStandard(ansi);
  editor->SetUIActiveObject(view->AsUnknown());
  EXPECT_EQ(Find(), std::make_pair(0L, std::string("ANSI")));
  // An object that is no element with standard takes the standard of the one enclosing it.
  KELDrwElement* frame = Make(KELDrwElementKind::ViewFrame, "frame", view);
  editor->SetUIActiveObject(frame->AsUnknown());
  EXPECT_EQ(Find(), std::make_pair(0L, std::string("ANSI")));
  // An element with standard that has none, through its document: E_FAIL.
  UseStandard("");
  KELDrwElement* text = Make(KELDrwElementKind::Text, "text");
  editor->SetUIActiveObject(text->AsUnknown());
  EXPECT_EQ(Find(), std::make_pair(E_FAIL, std::string()));
}

// Two failures with different weight. An active object that is no spec object is an ordinary case,
// answered with E_FAIL and no report; a container that cannot be linked is unexpected and
// reported.
TEST_F(StandardLookUp, WithoutSpecObjectOrLinkableContainerThereIsNoStandard) {
  UseStandard("ISO");
  KELDrwFaults(document->GetDrawing()).Withdraw(KELDrwOffersSpec);
  EXPECT_EQ(Find(), std::make_pair(E_FAIL, std::string()));
  EXPECT_TRUE(Reports().empty());
  // The offer is restored so that the second half gets past the first check and reaches the
  // container.
  document->GetDrawing()->Offer(KELDrwOffersSpec);
  KELDrwFaults(DraftingContainer()).Withdraw(KELDrwOffersLinkable);
  EXPECT_EQ(Find(), std::make_pair(E_UNEXPECTED, std::string()));
  EXPECT_EQ(Reports(), (std::vector<std::string>{"ON POINTER |NULL handler"}));
}

// With the containers unloaded the look-up turns to the active view. That view has no standard of
// its own, so the ISO it answers with is the document's.
TEST_F(StandardLookUp, WithoutContainersTheActiveViewGivesTheStandard) {
  UseStandard("ISO");
  document->SetContainersLoaded(false);
  EXPECT_EQ(Find(), std::make_pair(E_FAIL, std::string())) << "no active view either";
  document->SetActiveView(Make(KELDrwElementKind::View, "front"));
  EXPECT_EQ(Find(), std::make_pair(0L, std::string("ISO")));
}

TEST_F(StandardLookUp, TheStyleHeaderCachesTheStandardFoundWhileItLives) {
  UseStandard("ISO");
  auto* style = new KELTestStyleHeader();
  // The first look-up fills the cache of the style header; nothing else in the test sets it.
  EXPECT_EQ(Find(), std::make_pair(0L, std::string("ISO")));
  EXPECT_EQ(style->GetCachedStandard(), static_cast<KELBaseUnknown*>(standard->GetImpl()));
  // From now on the cached standard answers, even when the drawing's changes.
  auto ansi = KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard("ANSI"));
  document->SetStandard(ansi);
  EXPECT_EQ(Find(), std::make_pair(0L, std::string("ISO")));
  // The reference is weak: once the ISO standard is gone the look-up goes the container way.
  standard->Release();
  standard = nullptr;
  EXPECT_EQ(style->GetCachedStandard(), nullptr);
  EXPECT_EQ(Find(), std::make_pair(0L, std::string("ANSI")));
  // A look-up that finds nothing clears the cache.
  document->SetStandard(nullptr);
  // The document and this variable both let go of ANSI, so the cached reference dies too. The
  // look-up goes the container way again and finds nothing.
  ansi = nullptr;
  EXPECT_EQ(Find(), std::make_pair(E_FAIL, std::string()));
  EXPECT_EQ(style->GetCachedStandard(), nullptr);
  style->Release();
}

// The two look-ups answer differently when there is nothing to give: S_FALSE for the annotation
// standard and E_FAIL for the style manager. Both succeed with the ANSI standard.
TEST_F(StandardLookUp, TheAnnotationStandardAndTheStyleManagerComeWithTheStandard) {
  KELIAnnotationStandard* annotation = nullptr;
  KELIDftStyleManager* manager = nullptr;
  EXPECT_EQ(Std::GetAnnotStdFromEditor(editor, &annotation), S_FALSE) << "no standard";
  EXPECT_EQ(Std::GetStyleManagerFromEditor(editor, &manager), E_FAIL);
  UseStandard("ANSI");
  ASSERT_EQ(Std::GetAnnotStdFromEditor(editor, &annotation), S_OK);
  EXPECT_EQ(annotation, static_cast<KELIAnnotationStandard*>(standard->GetAnnotationStandard()));
  annotation->Release();
  ASSERT_EQ(Std::GetStyleManagerFromCurrentView(&manager), S_OK);
  int styles = -1;
  manager->GetStyleCount(styles);
  EXPECT_EQ(styles, 0);
  manager->Release();

  // The drafting standard is still there but has lost its annotation member, which gives the same
  // answer as having no standard at all.
  standard->GetStdContainer()->RemoveMember(standard->GetAnnotationStandard());
  EXPECT_EQ(Std::GetAnnotStdFromEditor(editor, &annotation), S_FALSE);
  KELDrwStandardFaults(standard).Withdraw(KELDrwStdOffersStyleManager);
  EXPECT_EQ(Std::GetAnnotStdFromEditor(editor, &annotation), S_FALSE);
  EXPECT_EQ(Std::GetStyleManagerFromEditor(editor, &manager), E_FAIL);
  // Both pointers still held the released objects of the earlier calls. Null here shows that a
  // failed look-up clears what it was given.
  EXPECT_EQ(annotation, nullptr);
  EXPECT_EQ(manager, nullptr);
  EXPECT_TRUE(Reports().empty());

  KELFrmEditor::SetCurrentEditor(nullptr);
  EXPECT_EQ(Std::GetStyleManagerFromCurrentView(&manager), E_UNEXPECTED);
  EXPECT_TRUE(Reports().empty()) << "no current editor is no broken precondition";
  // The current editor is a static setting, so it is put back for whatever runs after this.
  KELFrmEditor::SetCurrentEditor(editor);
}

using StandardLists = KELTestStandardDrawing;

// A standard's allowed fonts are cut down to those installed. Where that leaves no usable list, as
// with no standard or an empty one, the host's whole list is offered.
TEST_F(StandardLists, FontNamesKeepTheAllowedFontsTheHostHas) {
  const Names hostFonts = Of(KELDrwFontList::sGetDrwFontList()->ShortNameList());
  struct Case {
    const char* standard;
    Names list;
    const char* defaultFont;
  };
  const Case cases[] = {
      {"", hostFonts, "SSS2"},
      {"ISO", {"SSS1", "SSS2", "SSS3", "SSS4", "GDT", "Arial"}, "SSS3"},  // ISOCP is not installed
      {"ANSI", {"SSS1", "SSS2", "SSS4", "GDT", "Arial", "Helvetica"}, "SSS1"},
      {"ODD", hostFonts, "SSS2"},  // an empty list and a default of the wrong type
  };
  // The host's default is fixed here so that the fallback in the table is a known name.
  KELDrwFontList::sGetDrwFontList()->SetDefaultFont("SSS2");
  for (const Case& c : cases) {
    UseStandard(c.standard);
    KELListValKELUnicodeString fonts = Std::GetStdFontNameList();
    EXPECT_EQ(Of(fonts), c.list) << c.standard;
    EXPECT_EQ(Std::GetStdFontName(fonts).str(), c.defaultFont) << c.standard;
    // The standard's own default is not used for an empty list, not even with ISO, whose default
    // is SSS3.
    EXPECT_EQ(Std::GetStdFontName({}).str(), "SSS2") << "the host's default for an empty list";
    // None of the defaults in the table is among these two names, so the first name offered is
    // taken.
    EXPECT_EQ(Std::GetStdFontName(List({"Arial", "GDT"})).str(), "Arial") << "the default is not offered";
  }
}

// The view has a standard of its own, so passing it gives ANSI's list, with Helvetica. The call
// without an element uses the UI-active object and gets ISO's list, without it.
TEST_F(StandardLists, AnElementGivesTheStandardOfItsFonts) {
  UseStandard("ISO");
  KELDrwElement* view = Make(KELDrwElementKind::View, "view");
  auto ansi = KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard("ANSI"));
  view->SetStandard(ansi);
  EXPECT_TRUE(Std::GetStdFontNameList(view).Locate("Helvetica"));
  EXPECT_FALSE(Std::GetStdFontNameList().Locate("Helvetica"));
}

TEST_F(StandardLists, FontSizesAboveTwoTenthsAndTheirDefault) {
  // The fallback for a drawing without a standard: 19 sizes, which the last test on sizes counts
  // again.
  const KELRawColldouble builtIn{0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0,  2.24, 2.5, 3.15,
                                 3.5,  4.5,  5.0, 6.3, 7.0, 9.0, 10.0, 14.0, 20.0};
  struct Case {
    const char* standard;
    KELRawColldouble sizes;
    double defaultSize;
  };
  const Case cases[] = {
      {"", builtIn, 3.5},
      {"ISO", {1.8, 2.5, 3.5, 5, 7, 10, 14, 20}, 3.5},
      {"ANSI", {2.38125, 3.175, 4.7625, 6.35, 9.525, 12.7}, 3.175},
      {"ODD", {2.5}, 2.5},  // 0.1 and 0.18 dropped; its default 4 is not in the list
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    KELRawColldouble sizes = Std::GetStdFontSizeList();
    EXPECT_EQ(sizes, c.sizes) << c.standard;
    // The standard's default is taken if it is in the list, otherwise the first size. ODD asks for
    // 4 but offers {2.5}, so 2.5 is the answer.
    EXPECT_EQ(Std::GetStdFontSize(sizes), c.defaultSize) << c.standard;
    // An empty list gives the built-in 3.5 and not the standard's default, as ANSI shows with its
    // 3.175.
    EXPECT_EQ(Std::GetStdFontSize({}), 3.5) << c.standard;
  }
  UseStandard("ODD");
  EXPECT_EQ(Std::GetStdFontSize({4.0, 5.0}), 4.0) << "the standard's default when offered";
}

// The limit is strict: a size of exactly 0.2 is dropped. The only allowed size is thus gone, and
// an empty result falls back to the 19 built-in sizes.
TEST_F(StandardLists, FontSizesOfTwoTenthsOnlyGiveTheBuiltInList) {
  auto definition = std::make_shared<KELDrwStandardDefinition>();
  std::string error;
  // Parse fills the definition that the standard is built from next, so the test cannot go on if
  // it fails.
  ASSERT_TRUE(KELDrwStandardFile::Parse("standard \"TINY\"\nsetting General.AllowedTextFontSizes real 0.2\n",
                                        "tiny.std", *definition, error));
  auto tiny = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(definition));
  document->SetStandard(tiny);
  EXPECT_EQ(Std::GetStdFontSizeList().Size(), 19);
}

// The standard's displays are filtered by type and by the allowed formats. Without a standard the
// list is empty; unlike fonts and sizes, there is no built-in list.
TEST_F(StandardLists, NumericalDisplaysFollowTheAllowedFormats) {
  struct Case {
    const char* standard;
    Std::NumDispType type;
    Names list;
  };
  const Case cases[] = {
      {"", Std::LengthAndAngle, {}},
      {"ISO", Std::Length, {"NUM.DIMM", "NUM,DIMM", "NUM.CM", "NUM.M", "NUM.INCH"}},
      {"ISO", Std::Angle, {"ANGLEDMS", "ANGLEDM", "ANGLE.DEG", "ANGLE,DEG", "ANGLE.RAD", "ANGLE.GRAD"}},
      {"ANSI",
       Std::LengthAndAngle,
       {"NUM.INCH", "FRAC.INCH", "NUM.FOOT", "FT_IN.DEC", "FT_IN.FRAC", "NUM.DIMM", "ANGLE.DEG", "ANGLEDMS",
        "ANGLEDM"}},
      // An empty name is skipped, unknown and unreadable ones are not offered.
      {"ODD", Std::LengthAndAngle, {"NUM.DIMM"}},
      // Nothing allowed for angles: every angle display of the standard.
      {"ODD", Std::Angle, {"ANGLEDMS"}},
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    // The names come back padded to sixteen characters, so the expected ones are padded as well.
    EXPECT_EQ(Of(Std::GetStdNumDispDescrList(c.type)), PadAll(c.list)) << c.standard << " " << c.type;
  }
}

TEST_F(StandardLists, NumericalDisplayDefaultsAndWhetherTheyAreBuiltIn) {
  struct Case {
    const char* standard;
    Std::NumDispType type;
    Names names;
    const char* answer;
    // Whether the standard lacks a usable default, not whether the answer is a built-in name. ISO
    // with only NUM.CM offered answers the built-in NUM,DIMM, yet with 0, because ISO does have a
    // default.
    unsigned char builtIn;
  };
  const Case cases[] = {
      {"", Std::Angle, {}, "ANGLEDMS", 1},
      {"", Std::Length, {"NUM.DIMM"}, "NUM,DIMM", 1},
      {"ISO", Std::Length, {"NUM,DIMM", "NUM.DIMM"}, "NUM.DIMM", 0},  // "NUM.DIMM" matches padded
      {"ISO", Std::LengthAndAngle, {"NUM.DIMM"}, "NUM.DIMM", 0},
      {"ISO", Std::Length, {"NUM.CM"}, "NUM,DIMM", 0},  // not offered: the built-in name
      {"ANSI", Std::Angle, {"ANGLEDMS", "ANGLE.DEG"}, "ANGLE.DEG", 0},
      {"ODD", Std::Length, {"NUM.DIMM"}, "NUM,DIMM", 1},  // two values are no default
      {"ODD", Std::Angle, {"ANGLEDMS"}, "ANGLEDMS", 1},   // an empty default is none
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    // The start value is neither 0 nor 1, so a call that forgets to write the flag fails the
    // check.
    unsigned char builtIn = 7;
    const KELUnicodeString answer = Std::GetStdNumDispDescr(List(PadAll(c.names)), c.type, builtIn);
    EXPECT_EQ(answer.str(), PadAll({c.answer})[0]) << c.standard << " " << c.answer;
    EXPECT_EQ(builtIn, c.builtIn) << c.standard << " " << c.answer;
    // The form without the flag must give the same name.
    EXPECT_EQ(Std::GetStdNumDispDescr(List(PadAll(c.names)), c.type), answer);
  }
}

// Each kind selects its own descriptions, and the multiple tolerance joins every kind where the
// standard allows it. That is why ISO's BiAlphanumerical list holds TOL_MULT alone.
TEST_F(StandardLists, ToleranceDescriptionsByKind) {
  struct Case {
    const char* standard;
    Std::TolerType type;
    Names list;
  };
  const Case cases[] = {
      {"", Std::AllTolerances, {}},
      {"ISO", Std::Numerical, {"TOL_NUM1", "TOL_NUM2", "TOL_RES1", "TOL_RES2", "TOL_MULT"}},
      {"ISO", Std::Alphanumerical, {"TOL_ALP1", "TOL_ALP2", "TOL_ALP3", "TOL_MULT"}},
      {"ISO", Std::BiAlphanumerical, {"TOL_MULT"}},  // multiple tolerances go with every type
      {"ISO",
       Std::AllTolerances,
       {"TOL_NUM1", "TOL_NUM2", "TOL_RES1", "TOL_RES2", "TOL_ALP1", "TOL_ALP2", "TOL_ALP3", "TOL_MULT"}},
      // Allowed formats of the wrong type: every candidate; the unreadable one always, kind 9 never.
      {"ODD", Std::AllTolerances, {"TOL_NOKIND", "TOL_NUM2", "TOL_ALP1"}},
      {"ODD", Std::Numerical, {"TOL_NOKIND", "TOL_NUM2"}},
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    EXPECT_EQ(Of(Std::GetStdTolerDescrList(c.type)), PadAll(c.list)) << c.standard << " " << c.type;
  }
}

// The standard's default is used if it is offered. Otherwise a built-in name for the kind answers,
// such as TOL_NUM2 for Numerical, even when the caller's list does not hold it. For AllTolerances
// and BiAlphanumerical the fallback is an empty text.
TEST_F(StandardLists, ToleranceDescriptionDefaults) {
  struct Case {
    const char* standard;
    Std::TolerType type;
    Names names;
    const char* answer;
  };
  const Case cases[] = {
      {"", Std::BiAlphanumerical, {"TOL_MULT"}, ""},
      {"", Std::Numerical, {}, "TOL_NUM2"},
      {"", Std::Numerical, {"TOL_NUM1"}, "TOL_NUM2"},
      {"ISO", Std::AllTolerances, {"TOL_NUM1", "TOL_NUM2"}, "TOL_NUM2"},
      {"ANSI", Std::Numerical, {"TOL_NUM1", "TOL_NUM2"}, "TOL_NUM1"},
      {"ANSI", Std::Alphanumerical, {"TOL_ALP2"}, "TOL_ALP1"},  // not offered: the built-in name
      {"ODD", Std::AllTolerances, {"TOL_NUM2"}, ""},            // its default is not offered
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    // An empty answer stays empty and is not padded; PadAll would turn it into sixteen blanks and
    // the comparison would fail.
    const std::string expected = *c.answer ? PadAll({c.answer})[0] : "";
    EXPECT_EQ(Std::GetStdTolerDescr(List(PadAll(c.names)), c.type).str(), expected) << c.standard << " " << c.type;
  }
}

TEST_F(StandardLists, ToleranceValuesWithTheirDefaultIndex) {
  struct Case {
    const char* standard;
    Std::TolerType type;
    Names values;
    // Counted from 1, with 0 for no default. ISO's Numerical row has 2, which is the second value,
    // +-0.1.
    int defaultIndex;
  };
  const Case cases[] = {
      {"", Std::Numerical, {}, 0},
      {"ISO", Std::Numerical, {"+-0.05", "+-0.1", "+-0.2", "+0.1/-0.05", "+0.2/0", "0/-0.2"}, 2},
      {"ISO", Std::BiAlphanumerical, {"H7/f7", "H7/g6", "H7/h6", "H7/js6", "H7/p6", "H8/f7"}, 2},
      {"ANSI", Std::Multiple, {"H7()", "H8()", "f7()"}, 2},
      {"ODD", Std::Numerical, {"0.1", "0.2"}, 2},      // an empty value ends the list
      {"ODD", Std::Alphanumerical, {}, 0},             // reals, not texts
      {"ODD", Std::BiAlphanumerical, {}, 0},           // no values
      {"ODD", Std::Multiple, {}, 0},                   // only the name of the default
      {"ODD", Std::AllTolerances, {"0.1", "0.2"}, 0},  // the default of the last list read
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    // The start value is none of the expected ones, so the call has to write the index even for an
    // empty list.
    int index = -1;
    EXPECT_EQ(Of(Std::GetStdToleranceList(c.type, index)), c.values) << c.standard << " " << c.type;
    EXPECT_EQ(index, c.defaultIndex) << c.standard << " " << c.type;
  }
  UseStandard("ISO");
  int index = -1;
  // AllTolerances joins the lists of the single kinds, 31 values in all. The index is not shifted
  // to fit the joined list: it is the one of the last list read.
  EXPECT_EQ(Std::GetStdToleranceList(Std::AllTolerances, index).Size(), 6 + 13 + 6 + 6);
  EXPECT_EQ(index, 1) << "the multiple values come last";
  // A null standard or a null name gives an empty list and sets the index to 0, clearing the 1
  // left by the call before.
  EXPECT_TRUE(KELDrwInitFromStdHelpers::GetToleranceList(nullptr, "General.X", index).IsEmpty());
  EXPECT_TRUE(KELDrwInitFromStdHelpers::GetToleranceList(standard, nullptr, index).IsEmpty());
  EXPECT_EQ(index, 0);
}

TEST_F(StandardLists, FixedFramesAreToldApartByTheirDifferingParameters) {
  struct Case {
    const char* standard;
    const char* lengthUnit;
    Names names;
    std::vector<int> types;
    Names descriptions;
  };
  const Case cases[] = {
      {"ISO",
       "MM",
       {"FIX_RECT_10X5", "FIX_RECT_12X5", "FIX_RECT_20X8", "FIX_SQUARE_8", "FIX_SQUARE_10", "FIX_CIRCLE_D8",
        "FIX_CIRCLE_D12", "FIX_SCORED_CIRCLE_D10", "FIX_ELLIPSE_16X8"},
       {1, 1, 1, 2, 2, 3, 3, 4, 11},
       {"10 5 ", "12 5 ", "20 8 ", "8 8 ", "10 10 ", "8 ", "12 ", "", ""}},
      // In the drawing's length unit, rounded to three decimals; a radius by its diameter.
      {"ANSI",
       "INCH",
       {"FIX_RECT_0.5X0.25", "FIX_RECT_0.75X0.25", "FIX_CIRCLE_D0.375", "FIX_CIRCLE_D0.5"},
       {1, 1, 3, 3},
       {"0.5 ", "0.75 ", "0.375 ", "0.5 "}},
      // A shape beyond 21 is reported and gets no type nor description.
      {"ODD", "MM", {"PAIR_10", "PAIR_12", "TYPE_25"}, {1, 1, 0}, {"10 ", "12 ", ""}},
      {"", "MM", {}, {}, {}},
  };
  for (const Case& c : cases) {
    UseStandard(c.standard);
    // The current unit is shared by the whole program. Each row sets it, and the last one leaves
    // it at MM for the calls after the loop.
    KELMgnMagnitude::Length()->SetCurrentUnit(c.lengthUnit);
    KELListValKELUnicodeString names, descriptions;
    KELRawCollint types;
    EXPECT_EQ(Std::GetStdFixedFrameList(editor, names, types, descriptions), S_OK) << c.standard;
    EXPECT_EQ(Of(names), c.names) << c.standard;
    // The three lists run side by side, so a frame that gets no type still takes a place, with 0
    // and an empty description.
    EXPECT_EQ(types.raw(), c.types) << c.standard;
    EXPECT_EQ(Of(descriptions), c.descriptions) << c.standard;
    const auto reports = Reports();
    EXPECT_EQ(reports.size(), std::string(c.standard) == "ODD" ? 2u : 0u) << c.standard;
  }
  UseStandard("ISO");
  KELDrwStandardFaults(standard).Withdraw(KELDrwStdOffersAnnotationData);
  // The arguments start with old content, so the checks below show that the lists are emptied and
  // not merely left alone.
  KELListValKELUnicodeString names{"stale"}, descriptions{"stale"};
  KELRawCollint types{9};
  // A standard without annotation data counts as one without fixed frames, which is a success with
  // empty lists. A null editor is an error.
  EXPECT_EQ(Std::GetStdFixedFrameList(editor, names, types, descriptions), S_OK);
  EXPECT_TRUE(names.IsEmpty() && types.IsEmpty() && descriptions.IsEmpty());
  EXPECT_EQ(Std::GetStdFixedFrameList(nullptr, names, types, descriptions), E_UNEXPECTED);
}

// The size of the number is rounded and the sign kept, so 2.5 gives 3 and -2.5 gives -3. With
// three digits 0.0125 is 12.5 thousandths and becomes 0.013, while 1.2344 is 1234.4 thousandths
// and becomes 1.234.
TEST(PrecisionValue, RoundsHalvesAwayFromZero) {
  struct Case {
    double value;
    int digits;
    double rounded;
  };
  const Case cases[] = {{0.0125, 3, 0.013}, {-0.0125, 3, -0.013}, {-2.5, 0, -3}, {2.5, 0, 3},
                        {1.2344, 3, 1.234}, {0.375, 2, 0.38},     {12.0, 3, 12}, {0.0, 3, 0}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(KELDrwInitFromStdHelpers::GetPrecisionValue(c.value, c.digits), c.rounded)
        << c.value << " " << c.digits;
}

TEST(PadDescriptionName, PadsOrCutsToSixteenCharacters) {
  EXPECT_EQ(Std::PadDescriptionName("NUM.DIMM").str(), "NUM.DIMM        ");
  EXPECT_EQ(Std::PadDescriptionName("").str(), std::string(16, ' '));
  // Eighteen letters come back as the first sixteen, so two names that differ only after that
  // point become equal.
  EXPECT_EQ(Std::PadDescriptionName("ABCDEFGHIJKLMNOPQR").str(), "ABCDEFGHIJKLMNOP");
  // The first letter takes two bytes in UTF-8. Padding by bytes would stop one blank short and
  // give fifteen characters.
  EXPECT_EQ(Std::PadDescriptionName("Ø1").GetLengthInChar(), 16) << "counted in characters";
}

}  // namespace
