// The reference host's drafting standards: the standard files, their refusal when malformed, and
// what a standard, its annotation standard and its annotation data answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "KELCodePage.h"
#include "KELDiagnostics.h"
#include "KELDrwFaults.h"
#include "KELDrwStandardCatalog.h"
#include "KELDrwStyle.h"

namespace {

// Adopt takes over the reference that CreateStandard returns, so the caller has nothing to
// release. For a name the catalog does not know, CreateStandard gives null and the result is
// empty, which is why some tests assert it first.
KELVar<KELDrwStandard> Standard(const char* name) {
  return KELVar<KELDrwStandard>::Adopt(KELDrwStandardCatalog::Get().CreateStandard(name));
}

// Description names come back filled with blanks to 16 characters, so NUM.DIMM is followed by
// eight of them. A name longer than 16 would be cut here.
KELUnicodeString Pad(const char* name) {
  std::string s = name;
  s.resize(16, ' ');
  return KELUnicodeString(s);
}

TEST(StandardFiles, TheShippedStandardsAreReadWithoutRefusal) {
  KELDrwStandardCatalog& catalog = KELDrwStandardCatalog::Get();
  // Every refusal becomes a failure of its own, so one run names all the files at fault instead of
  // stopping at the first.
  for (const std::string& refusal : catalog.GetRefusals()) ADD_FAILURE() << refusal;
  KELListValKELString names = catalog.GetNames();
  EXPECT_TRUE(names.Locate("ISO"));
  EXPECT_TRUE(names.Locate("ANSI"));
  // An unknown standard is answered with null rather than with a default one.
  EXPECT_EQ(catalog.CreateStandard("DIN"), nullptr);
}

// Each malformed text is refused with the file and the line at fault.
TEST(StandardFiles, MalformedTextIsRefusedNamingTheLine) {
  struct Case {
    const char* text;
    int line;
    const char* reason;
  };
  const Case cases[] = {
      {"setting General.A text \"x\"\n", 1, "the first line must name the standard"},
      {"", 0, "names no standard"},
      {"standard \"S\"\nstandard \"T\"\n", 2, "named twice"},
      {"standard \"S\"\n\n# comment\nbogus 1\n", 4, "unknown keyword \"bogus\""},
      {"standard \"S\"\nsetting General.A real 1 x 3\n", 2, "value 2 of \"General.A\" must be a number"},
      {"standard \"S\"\nsetting General.A integer 1.5\n", 2, "must be an integer"},
      {"standard \"S\"\nsetting General.A text abc\n", 2, "must be a quoted text"},
      {"standard \"S\"\nsetting General.A colour 1\n", 2, "unknown value type \"colour\""},
      {"standard \"S\"\nsetting Other.A text \"x\"\n", 2, "must begin with \"General.\""},
      {"standard \"S\"\nsetting General.A text \"x\"\nsetting General.A text \"y\"\n", 3, "given twice"},
      {"standard \"S\"\nsetting General.A text \"unterminated\n", 2, "unterminated quoted text"},
      {"standard \"S\"\nnumerical \"NAME_OF_SEVENTEEN\" kind=1\n", 2, "longer than 16 characters"},
      {"standard \"S\"\nnumerical \"N\" kind=1.5\n", 2, "field \"kind\" must be an integer"},
      {"standard \"S\"\nnumerical \"   \" kind=1\n", 2, "numerical name is empty"},
      {"standard \"S\"\nnumerical \"N\" kind=1\nnumerical \"N  \" kind=2\n", 3, "\"N  \" is given twice"},
      {"standard \"S\"\nnumerical \"N\" colour=1\n", 2, "unknown field \"colour\""},
      {"standard \"S\"\nnumerical \"N\" kind=1 kind=2\n", 2, "field \"kind\" is given twice"},
      {"standard \"S\"\ntolerance \"T\" unit=1\n", 2, "unknown field \"unit\""},
      {"standard \"S\"\ntolerance \"T\" kind=1\ntolerance \"T\" kind=2\n", 3, "\"T\" is given twice"},
      {"standard \"S\"\nframe \"F\" type=51 p1=1 p2=2 p3=3\n", 2, "lacks p4"},
      {"standard \"S\"\nframe \"F\" type=51 p1=1 p2=2 p3=3 p4=4\nframe \"F\" type=52 p1=1 p2=2 p3=3 p4=4\n", 3,
       "frame \"F\" is given twice"},
      {"standard \"S\"\nsymbol \"S\" icon small=\"I_A\" large=\"I_B\"\nsymbol \"S\" icon small=\"I_A\" large=\"I_B\"\n",
       3, "symbol \"S\" is given twice"},
      {"standard \"S\"\nsymbol \"S\" bitmap small=\"AAAA\" large=\"AAAA\"\n", 2, "holds 3 bytes"},
      {"standard \"S\"\nsymbol \"S\" bitmap small=\"not base64!\" large=\"AAAA\"\n", 2, "not Base64"},
      {"standard \"S\"\nsymbol \"S\" icon small=\"I_A\"\n", 2, "symbol needs its name"},
      {"standard \"S\"\nsymbols \"<MISSING>\"\n", 2, "listed but not defined"},
      {"standard \"S\"\nparameter LONGNAME9 1\n", 2, "longer than 8 characters"},
      {"standard \"S\"\nsetting General.AllowedTextFontSizes real 2.5 1e300\n", 2,
       "value 2 of \"General.AllowedTextFontSizes\" is not a font size (above 0, at most 1000 mm): 1e300"},
      {"standard \"S\"\n\nsetting General.DefaultTextFontSize real 0\n", 3, "is not a font size"},
      {"standard \"S\"\nsetting General.AllowedTextFontSizes real -3.5\n", 2, "is not a font size"},
  };
  for (const Case& c : cases) {
    KELDrwStandardDefinition out;
    // The name is set beforehand so that a parser writing into the output before it has read the
    // whole text would be noticed.
    out.name = "untouched";
    std::string error;
    EXPECT_FALSE(KELDrwStandardFile::Parse(c.text, "bad.std", out, error)) << c.text;
    // Searching backwards from position 0 can match only at the start, so the message has to begin
    // with the file and line, such as bad.std:4: for the unknown keyword. The reason may stand
    // anywhere after it.
    EXPECT_EQ(error.rfind("bad.std:" + std::to_string(c.line) + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_EQ(out.name, "untouched") << "a refused file changes nothing";
  }
}

// Styles are told apart by name and type; a file of more styles than any standard holds is
// refused at the first one too many.
TEST(StandardFiles, StylesAreKeyedByNameAndTypeAndBounded) {
  auto styles = [](std::size_t count) {
    std::string text = "standard \"S\"\n";
    for (std::size_t i = 0; i < count; ++i) text += "style \"S" + std::to_string(i) + "\" type=Text bold=1\n";
    return text;
  };
  KELDrwStandardDefinition out;
  std::string error;
  // Exactly the maximum is still accepted. The last style read is numbered one less than the
  // maximum, which shows that none was dropped and that the order was kept.
  ASSERT_TRUE(KELDrwStandardFile::Parse(styles(KELDrwStandardFile::MaxStyles), "many.std", out, error)) << error;
  EXPECT_EQ(out.styles.size(), KELDrwStandardFile::MaxStyles);
  EXPECT_EQ(out.styles.back().name, "S" + std::to_string(KELDrwStandardFile::MaxStyles - 1));

  out.name = "untouched";
  EXPECT_FALSE(KELDrwStandardFile::Parse(styles(KELDrwStandardFile::MaxStyles + 1), "many.std", out, error));
  // The first style too many has the index MaxStyles and so stands on line MaxStyles + 2, the line
  // the message must name.
  EXPECT_EQ(error, "many.std:" + std::to_string(KELDrwStandardFile::MaxStyles + 2) + ": more than " +
                       std::to_string(KELDrwStandardFile::MaxStyles) + " styles");
  EXPECT_EQ(out.name, "untouched");

  // The two styles named A differ in type, so all three are kept.
  ASSERT_TRUE(
      KELDrwStandardFile::Parse("standard \"S\"\nstyle \"A\" type=Text\nstyle \"A\" type=Balloon\n"
                                "style \"B\" type=Text\n",
                                "s.std", out, error))
      << error;
  EXPECT_EQ(out.styles.size(), 3u);
  EXPECT_FALSE(
      KELDrwStandardFile::Parse("standard \"S\"\nstyle \"A\" type=Text\nstyle \"B\" type=Text\n"
                                "style \"A\" type=Text\n",
                                "s.std", out, error));
  EXPECT_EQ(error, "s.std:4: style \"A\" of type Text is given twice");
}

TEST(StandardFiles, QuotedTextsKeepBlanksEscapesAndEmptyValues) {
  KELDrwStandardDefinition out;
  std::string error;
  // In the file itself the quotes around hi are each preceded by a backslash, which the parser
  // removes. A number may also be written as a fraction, here 1/60.
  ASSERT_TRUE(KELDrwStandardFile::Parse(
      "standard \"S\"\nsetting General.A text \"a b\" \"\" \"say \\\"hi\\\"\"\nnumerical \"N\" part2=1/60\n", "ok.std",
      out, error))
      << error;
  // A missing key makes at() throw, which fails the test here instead of adding an empty setting
  // as operator[] would.
  const KELDrwStdSetting& s = out.settings.at("General.A");
  ASSERT_EQ(s.texts.size(), 3u);
  EXPECT_EQ(s.texts[0], "a b");
  EXPECT_EQ(s.texts[1], "");
  EXPECT_EQ(s.texts[2], "say \"hi\"");
  EXPECT_DOUBLE_EQ(out.descriptions[0].fields.at("part2"), 1.0 / 60);
}

// A malformed file of a folder is refused with a report in the error log; the others are read.
TEST(StandardFiles, TheCatalogGoesOnWithoutAMalformedFile) {
  const auto folder = std::filesystem::temp_directory_path() / "kel_standards_test";
  // A run that was broken off may have left the folder behind, and its files would change the
  // counts below.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // The prefixes a, b and c fix the order the checks rely on: the good file has to be read before
  // its twin for the twin to be the one refused, and the report on the bad file has to come first
  // in the log.
  std::ofstream(folder / "a_good.std") << "standard \"GOOD1\"\nsetting General.DefaultTextFontSize real 2.5\n";
  std::ofstream(folder / "b_bad.std") << "standard \"BAD\"\nsetting General.DefaultTextFontSize real big\n";
  std::ofstream(folder / "c_twin.std") << "standard \"GOOD1\"\n";
  // The log is emptied first so that the two entries expected below can only come from this
  // folder.
  KELDiagnostics::Clear();
  KELDrwStandardCatalog& catalog = KELDrwStandardCatalog::Get();
  // The result counts the files taken: one of the three.
  EXPECT_EQ(catalog.LoadDirectory(folder.string()), 1);
  EXPECT_TRUE(catalog.GetNames().Locate("GOOD1"));
  EXPECT_FALSE(catalog.GetNames().Locate("BAD"));
  const auto& log = KELDiagnostics::ErrorLog();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find((folder / "b_bad.std").string() + ":2: "), std::string::npos) << log[0];
  EXPECT_NE(log[1].find("already read from"), std::string::npos) << log[1];
  // A file that cannot be opened is answered with false. The log is cleared once more at the end,
  // so no report made here is left for a later test.
  EXPECT_FALSE(catalog.LoadFile((folder / "missing.std").string()));
  std::filesystem::remove_all(folder);
  KELDiagnostics::Clear();
}

TEST(DraftingStandard, SettingsAnswerTheirTypeCountAndValues) {
  auto iso = Standard("ISO");
  ASSERT_TRUE(iso);
  KELString name;
  iso->GetStandardName(name);
  EXPECT_EQ(name, "ISO");
  struct Case {
    const char* key;
    int type;
    int count;
  };
  // The count is the number of values on the setting's line in the standard file: eight font
  // sizes, or three integers for one colour.
  const Case cases[] = {
      {"General.DefaultTextFont", KELDftStdTextType, 1},
      {"General.AllowedTextFontSizes", KELDftStdRealType, 8},
      {"General.SheetColors.View.Color", KELDftStdIntegerType, 3},
      {"General.ToleranceValue.NumericalToleranceValues", KELDftStdTextType, 7},
  };
  for (const Case& c : cases) {
    int type = 0, count = 0;
    EXPECT_EQ(iso->GetSettingInfo(c.key, type, count), S_OK) << c.key;
    EXPECT_EQ(type, c.type) << c.key;
    EXPECT_EQ(count, c.count) << c.key;
  }
  KELUnicodeString text = "kept";
  double real = -1;
  int integer = -1;
  // Values are counted from 1, so index 3 is the third font size, 3.5.
  EXPECT_EQ(iso->GetSettingValue("General.AllowedTextFontSizes", 3, real), S_OK);
  EXPECT_EQ(real, 3.5);
  EXPECT_EQ(iso->GetSettingValue("General.SheetColors.View.Color", 1, integer), S_OK);
  EXPECT_EQ(integer, 0);
  // Wrong type, index out of range, unknown key: refused and the output kept.
  EXPECT_EQ(iso->GetSettingValue("General.AllowedTextFontSizes", 1, text), E_INVALIDARG);
  // With eight sizes, 9 is the first index past the end and 0 lies before the first. A known key
  // asked for wrongly gives E_INVALIDARG, while an unknown key gives E_FAIL, so a caller can tell
  // the two apart.
  EXPECT_EQ(iso->GetSettingValue("General.AllowedTextFontSizes", 9, real), E_INVALIDARG);
  EXPECT_EQ(iso->GetSettingValue("General.AllowedTextFontSizes", 0, real), E_INVALIDARG);
  EXPECT_EQ(iso->GetSettingValue("General.NoSuchKey", 1, text), E_FAIL);
  int type = 0, count = 0;
  EXPECT_EQ(iso->GetSettingInfo("General.NoSuchKey", type, count), E_FAIL);
  EXPECT_EQ(text, KELUnicodeString("kept"));
  EXPECT_EQ(real, 3.5);
}

// Styles are found by type, by type and name, or by name alone, in the order they came; a name
// given twice for a type is found as its first style.
TEST(DraftingStandard, StylesAreFoundByTypeAndNameInTheOrderTheyCame) {
  auto standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(KELString("S")));
  // Holding a reference to every style keeps the pointers valid for the comparisons below,
  // whatever the standard does with its own references.
  std::vector<KELVar<KELDrwStyle>> made;
  // The first and the last style have the same name and type. They are separate objects at index 0
  // and 4, and AddStyle keeps both.
  for (auto [name, type] : {std::pair{"A", "Text"}, {"B", "Text"}, {"A", "Dimension"}, {"C", "Text"}, {"A", "Text"}}) {
    made.push_back(KELVar<KELDrwStyle>::Adopt(new KELDrwStyle(name, type)));
    standard->AddStyle(made.back().get());
  }
  struct Case {
    const char *type, *name;
    std::vector<int> found;  // indices into made
  };
  // Text with A finds both twins, 0 and 4, in the order they were added. Dimension with A finds
  // only 2, since the type has to match as well.
  const Case cases[] = {
      {"", "", {0, 1, 2, 3, 4}}, {"Text", "", {0, 1, 3, 4}}, {"Text", "A", {0, 4}}, {"", "A", {0, 2, 4}},
      {"Dimension", "A", {2}},   {"Curve", "", {}},          {"Text", "Z", {}},
  };
  for (const Case& c : cases) {
    KELListValKELBaseUnknown_var styles;
    // Finding nothing is no failure: for the type Curve or the name Z the answer is S_OK with an
    // empty list.
    EXPECT_EQ(standard->GetStyles(c.type, c.name, styles), S_OK);
    std::vector<int> found;
    for (const KELBaseUnknown_var& style : styles)
      for (std::size_t i = 0; i < made.size(); ++i)
        if (style.get() == made[i]->AsUnknown()) found.push_back(static_cast<int>(i));
    EXPECT_EQ(found, c.found) << c.type << "/" << c.name;
  }
  KELIDftStyle* style = nullptr;
  // Of the two twins the first is returned, made[0] and not made[4]. The caller receives a
  // reference and has to release it.
  ASSERT_EQ(standard->GetStyle("A", "Text", &style), S_OK);
  EXPECT_EQ(style, static_cast<KELIDftStyle*>(made[0].get()));
  style->Release();
  EXPECT_EQ(standard->GetStyle("B", "Dimension", &style), E_FAIL);
  // Only a style that exists under both name and type can become current. The refused call after
  // it leaves C in place, as the name read back shows.
  EXPECT_EQ(standard->SetCurrentStyle("C", "Text"), S_OK);
  EXPECT_EQ(standard->SetCurrentStyle("C", "Dimension"), E_FAIL);
  KELUnicodeString current;
  EXPECT_EQ(standard->GetCurrentStyleName("Text", "", current), S_OK);
  EXPECT_EQ(current.str(), "C");
}

TEST(AnnotationStandard, DescriptionsKeepTheStandardsOrderAndFields) {
  auto iso = Standard("ISO");
  // This pointer is not released here, so it is good only while iso keeps the standard alive.
  KELIAnnotationStandard* annotation = iso->GetAnnotationStandard();
  KELListValKELUnicodeString names;
  ASSERT_EQ(annotation->GetDescriptionNames(KELDrwNumericalDisplayType, names), S_OK);
  // The list counts from 1, so reading entries 1 and 2 below needs this to stop the test when
  // there are too few.
  ASSERT_GE(names.Size(), 3);
  EXPECT_EQ(names[1], Pad("NUM.DIMM"));
  EXPECT_EQ(names[2], Pad("NUM,DIMM"));
  int count = 0;
  annotation->GetDescriptionCount(KELDrwNumericalDisplayType, count);
  EXPECT_EQ(count, names.Size());

  // The look-up pads the name it is given; a description is a new object for the caller.
  KELDrwDescription* d = nullptr;
  ASSERT_EQ(annotation->GetDescription(KELDrwNumericalDisplayType, "ANGLEDMS", &d), S_OK);
  // GetDescription hands out the base type; the cast checks that a numerical display name really
  // gives a numerical display description, whose fields are then read.
  auto* dms = dynamic_cast<KELDrwNumDispDescr*>(d);
  ASSERT_NE(dms, nullptr);
  int kind = 0, values = 0, unit = 0, separator = 0;
  double minute = 0;
  EXPECT_EQ(dms->Kind().AsInteger(kind), S_OK);
  EXPECT_EQ(dms->ValueCount().AsInteger(values), S_OK);
  EXPECT_EQ(dms->UnitType().AsInteger(unit), S_OK);
  EXPECT_EQ(dms->SeparatorCode().AsInteger(separator), S_OK);
  // The second part of the angle is the minute, a sixtieth of a degree.
  EXPECT_EQ(dms->PartFactor(2).AsDouble(minute), S_OK);
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(values, 3);
  EXPECT_EQ(unit, 4);
  EXPECT_EQ(separator, 11);
  EXPECT_DOUBLE_EQ(minute, 1.0 / 60);
  // The description has three values, so it has no fourth part factor and the field cannot be
  // read.
  EXPECT_EQ(dms->PartFactor(4).AsDouble(minute), E_FAIL);
  // A description does not change: the standard keeps it, and each request adds a reference.
  EXPECT_EQ(d->GetRefCount(), 2u);
  d->Release();

  // A numerical display name is no tolerance name; out of range is refused.
  EXPECT_EQ(annotation->GetDescription(KELDrwToleranceType, "NUM.DIMM", &d), E_FAIL);
  // d still pointed at the description released above. A failed look-up sets it to null, so no
  // stale pointer is left for the caller to use or release.
  EXPECT_EQ(d, nullptr);
  // Descriptions count from 1 as well, so 0 is out of range.
  EXPECT_EQ(annotation->GetDescriptionAt(KELDrwToleranceType, 0, &d), E_INVALIDARG);
  ASSERT_EQ(annotation->GetDescriptionAt(KELDrwToleranceType, 1, &d), S_OK);
  EXPECT_EQ(d->GetName(), Pad("TOL_NUM1"));
  d->Release();
}

TEST(AnnotationStandard, AFieldLeftOutOrNotIntegralCannotBeReadAsInteger) {
  auto definition = std::make_shared<KELDrwStandardDefinition>();
  std::string error;
  ASSERT_TRUE(KELDrwStandardFile::Parse("standard \"S\"\nnumerical \"N\" factor=2.5 separator=6\n", "s.std",
                                        *definition, error))
      << error;
  // The standard is built directly from the parsed definition, without going through the catalog,
  // so nothing is registered there.
  auto standard = KELVar<KELDrwStandard>::Adopt(new KELDrwStandard(definition));
  KELDrwDescription* d = nullptr;
  ASSERT_EQ(standard->GetAnnotationStandard()->GetDescription(KELDrwNumericalDisplayType, "N", &d), S_OK);
  auto* n = dynamic_cast<KELDrwNumDispDescr*>(d);
  int integer = -1;
  double real = -1;
  // The text gives no kind, so that field has no value to read. The factor 2.5 is present but not
  // integral: it is refused as an integer and answered as a double. The separator 6 can be read as
  // an integer.
  EXPECT_EQ(n->Kind().AsInteger(integer), E_FAIL);
  EXPECT_EQ(n->DisplayFactor().AsInteger(integer), E_FAIL);
  EXPECT_EQ(n->DisplayFactor().AsDouble(real), S_OK);
  EXPECT_EQ(n->SeparatorCode().AsInteger(integer), S_OK);
  EXPECT_EQ(integer, 6);
  EXPECT_EQ(real, 2.5);
  d->Release();
}

TEST(AnnotationStandard, IntegerParametersAreFoundByName) {
  auto iso = Standard("ISO");
  KELIAnnotationStandard* annotation = iso->GetAnnotationStandard();
  // The name in a key is filled with blanks to eight characters and has no closing zero, which
  // matches the limit of eight on parameter names in the files.
  KELAnnStdParameterKey key{{'S', 'R', 'E', 'F', 'D', 'I', ' ', ' '}, {0, 4, 1, 4, 2, -1, 26}};
  int value = -1;
  EXPECT_EQ(annotation->GetIntegerParameter(key, value, 1, 0), S_OK);
  EXPECT_EQ(value, 1);
  // With a third argument of 2 the call is an invalid argument, while a fourth argument of 1 gives
  // E_FAIL, the same as a name that is not there. The value read before stays 1 through all three
  // refusals.
  EXPECT_EQ(annotation->GetIntegerParameter(key, value, 2, 0), E_INVALIDARG);
  EXPECT_EQ(annotation->GetIntegerParameter(key, value, 1, 1), E_FAIL);
  KELAnnStdParameterKey unknown{{'N', 'O', 'N', 'E', ' ', ' ', ' ', ' '}, {}};
  EXPECT_EQ(annotation->GetIntegerParameter(unknown, value, 1, 0), E_FAIL);
  EXPECT_EQ(value, 1);
}

TEST(AnnotationData, FramesAndSymbolsWithTheirPictures) {
  auto iso = Standard("ISO");
  // Building this from the standard asks it for the annotation data interface. The result is empty
  // when the standard does not offer it, hence the assertion.
  KELIDftAnnDataFromStd_var data(iso.get());
  ASSERT_TRUE(data);
  KELListValKELUnicodeString frames;
  data->GetFixedFrameNames(frames);
  // Frame names are found here as they are written, without the blanks that description names
  // carry.
  ASSERT_TRUE(frames.Locate("FIX_CIRCLE_D8"));
  int code = 0;
  double p1, p2, p3, p4;
  EXPECT_EQ(data->GetFrameType("FIX_CIRCLE_D8", code), S_OK);
  EXPECT_EQ(code, 53);
  EXPECT_EQ(data->GetFrameParameters("FIX_CIRCLE_D8", p1, p2, p3, p4), S_OK);
  EXPECT_EQ(p3, 4.0);
  EXPECT_EQ(data->GetFrameType("NoSuchFrame", code), E_FAIL);

  KELListValKELUnicodeString symbols;
  data->GetListOfOrderedEngSymbols(symbols);
  ASSERT_EQ(symbols.Size(), 10);
  EXPECT_EQ(symbols[1], KELUnicodeString("<DIAMETER>"));
  // The ordered list holds only the symbols meant to be offered, so a symbol can be defined in the
  // file and still be absent from it.
  EXPECT_FALSE(symbols.Locate("<CENTERLINE>")) << "defined but not offered";
  // Bitmaps decode to 16 by 16 and 22 by 22 monochrome pictures; icons are names.
  for (const KELUnicodeString& symbol : symbols) {
    KELUnicodeString small, large;
    const HRESULT answer = data->GetEngSymbolPictures(symbol, small, large);
    // Both answers are successes and say how to read the two texts: S_OK means Base64 pictures,
    // the other means icon names, which must not be decoded.
    EXPECT_TRUE(answer == S_OK || answer == KELDrwSymbolIsIcon) << symbol;
    if (answer == KELDrwSymbolIsIcon) {
      EXPECT_EQ(small.str().rfind("I_", 0), 0u) << symbol;
      continue;
    }
    unsigned char* bytes = nullptr;
    unsigned int length = 0;
    EXPECT_EQ(KELCodePage::ConvertFromBase64(small, bytes, length), S_OK) << symbol;
    // Sixteen pixels at one bit each fill 2 bytes, and 16 such rows make 32.
    EXPECT_EQ(length, 32u) << symbol;
    // The decoder allocates the bytes and the caller frees them. This has to happen before the
    // large picture is decoded into the same pointer, or the small one would leak.
    delete[] bytes;
    EXPECT_EQ(KELCodePage::ConvertFromBase64(large, bytes, length), S_OK) << symbol;
    // A row of 22 pixels needs 22 bits and is rounded up to 3 bytes, so 22 rows make 66.
    EXPECT_EQ(length, 66u) << symbol;
    delete[] bytes;
  }
  KELUnicodeString small, large;
  EXPECT_EQ(data->GetEngSymbolPictures("<NONE>", small, large), E_FAIL);
}

// The standard reaches its annotation standard as a style manager living in its container.
TEST(DraftingStandard, TheAnnotationStandardIsAMemberOfTheStandardsContainer) {
  auto ansi = Standard("ANSI");
  KELIDftStyleManager_var manager(ansi.get());
  ASSERT_TRUE(manager);
  KELISpecObject_var feature(manager.get());
  // GetFeatContainer returns a reference of its own, which Adopt takes over; the same goes for the
  // member fetched below.
  auto container = KELBaseUnknown_var::Adopt(feature->GetFeatContainer());
  KELIDrwAccessContainer_var access(container.get());
  ASSERT_TRUE(access);
  void* out = nullptr;
  ASSERT_EQ(access->GetMember(KELIAnnotationStandard::ClassId(), &out), S_OK);
  // GetMember hands back an untyped pointer, so the cast has to name the same interface as the
  // class id that was asked for.
  auto annotation = KELIAnnotationStandard_var::Adopt(static_cast<KELIAnnotationStandard*>(out));
  // The way through the container ends at the same object that the standard gives directly, not at
  // a copy.
  EXPECT_EQ(annotation.get(), static_cast<KELIAnnotationStandard*>(ansi->GetAnnotationStandard()));
  EXPECT_EQ(access->GetMember(KELIDftStandard::ClassId(), &out), E_FAIL);

  // This comes last because it changes the standard: the two interfaces named here are no longer
  // offered, and the conversion to a style manager at the top of the test relies on one of them.
  KELDrwStandardFaults(ansi.get()).Withdraw(KELDrwStdOffersStyleManager | KELDrwStdOffersAnnotationData);
  EXPECT_FALSE(KELOffersInterface(ansi.get(), KELIDftStyleManager::ClassId()));
  EXPECT_FALSE(KELOffersInterface(ansi.get(), KELIDftAnnDataFromStd::ClassId()));
  EXPECT_TRUE(KELOffersInterface(ansi.get(), KELIDftStandard::ClassId()));
}

TEST(CodePage, Base64DecodesAndRefusesWhatIsNotBase64) {
  struct Case {
    const char* text;
    bool valid;
    const char* bytes;
  };
  // Four characters give three bytes, and each closing equals sign takes one away: TWFu is Man,
  // TWE= is Ma, TQ== is M. Refused are a length that is no multiple of four, three equals signs,
  // anything after the padding, padding before the last character, and a character outside the
  // alphabet such as the minus.
  const Case cases[] = {
      {"", true, ""},      {"TWFu", true, "Man"},   {"TWE=", true, "Ma"}, {"TQ==", true, "M"}, {"TQ=", false, ""},
      {"T===", false, ""}, {"TQ==TWFu", false, ""}, {"TW-u", false, ""},  {"TWF", false, ""},  {"TW=u", false, ""},
  };
  for (const Case& c : cases) {
    // Both outputs start with values that would show if a refusal left them alone. The checks
    // expect a refused text to give a null pointer and a length of 0, and the delete at the end
    // depends on it, since deleting null does nothing.
    unsigned char* data = reinterpret_cast<unsigned char*>(1);
    unsigned int length = 99;
    const HRESULT r = KELCodePage::ConvertFromBase64(c.text, data, length);
    EXPECT_EQ(r, c.valid ? S_OK : E_INVALIDARG) << c.text;
    EXPECT_EQ(data ? std::string(reinterpret_cast<char*>(data), length) : std::string(), c.bytes) << c.text;
    EXPECT_EQ(length, std::string(c.bytes).size()) << c.text;
    // Encoding the bytes again has to give back the very text they came from, padding included.
    // After a refusal it is called with null and 0.
    EXPECT_EQ(KELCodePage::ConvertToBase64(data, length).str(), c.valid ? c.text : "") << c.text;
    delete[] data;
  }
}

}  // namespace
