// The header factory: every key builds its header with the values holder of its context.
#include "KELDrwPropTbManagerImpl.h"
#include "KELDrwPropTbValues.h"
#include "KELTestTextToolbar.h"

// Creates toolbar headers by key and checks the class, identifier and values holder they come
// with. The static CreatePropHeader gives a header a holder of its own, while CreateWksPropHeader
// on a services object hands out the holder of that object. The tests release the headers they
// get, and the last one takes its expectations from KELDrwHeaders.def.
class HeaderFactoryTest : public KELTestTextToolbar {};

TEST_F(HeaderFactoryTest, EveryTextKeyMakesItsHeaderWithTheModesRecorded) {
  const char* keys[] = {"DrwFontName",    "DrwFontSize",   "DrwBold",         "DrwItalic",
                        "DrwUnderline",   "DrwStrikeThru", "DrwOverline",     "DrwSubScript",
                        "DrwSuperScript", "DrwJustifLeft", "DrwJustifCenter", "DrwJustifRight"};
  // Matched to keys by index, so both arrays must keep the same order and length; the loop below
  // is bounded by keys alone.
  const char* classes[] = {"KELDrwHeaderFontName",   "KELDrwHeaderFontSize",     "KELDrwHeaderBold",
                           "KELDrwHeaderItalic",     "KELDrwHeaderUnderline",    "KELDrwHeaderStrikeThru",
                           "KELDrwHeaderOverline",   "KELDrwHeaderSubScript",    "KELDrwHeaderSuperScript",
                           "KELDrwHeaderJustifLeft", "KELDrwHeaderJustifCenter", "KELDrwHeaderJustifRight"};
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    SCOPED_TRACE(keys[i]);
    KELCommandHeader* h = KELDrwPropTbServices::CreatePropHeader(keys[i], 0x5);
    // EXPECT and continue rather than ASSERT, so one missing header does not hide the results for
    // the keys after it.
    EXPECT_NE(h, nullptr);
    if (!h) continue;
    EXPECT_EQ(h->GetID(), keys[i]);
    EXPECT_STREQ(h->IsA(), classes[i]);
    EXPECT_EQ(h->GetBasicModes(), 0x5u);
    h->Release();
  }
}

TEST_F(HeaderFactoryTest, StaticHeadersHaveHoldersOfTheirOwnAndContextHeadersShareOne) {
  auto* one = dynamic_cast<KELDrwPropertiesHeader*>(KELDrwPropTbServices::CreatePropHeader("DrwBold", 0));
  auto* two = dynamic_cast<KELDrwPropertiesHeader*>(KELDrwPropTbServices::CreatePropHeader("DrwBold", 0));
  ASSERT_TRUE(one && two);
  ASSERT_TRUE(one->GetValues() && two->GetValues());
  EXPECT_NE(one->GetValues(), two->GetValues());
  EXPECT_EQ(one->GetValues()->GetRefCount(), 1u);  // the header's own reference only
  EXPECT_EQ(one->GetWksContext(), 0);
  one->Release();
  two->Release();

  // Context 2 rather than 0, so the number is seen to reach the header and, as the pattern mode,
  // the shared holder.
  KELDrwPropTbServices tps(2);
  auto* bold = dynamic_cast<KELDrwPropertiesHeader*>(tps.CreateWksPropHeader("DrwBold", 0));
  auto* italic = dynamic_cast<KELDrwPropertiesHeader*>(tps.CreateWksPropHeader("DrwItalic", 0));
  ASSERT_TRUE(bold && italic);
  EXPECT_EQ(bold->GetValues(), tps.GetValues());
  EXPECT_EQ(italic->GetValues(), tps.GetValues());
  EXPECT_EQ(bold->GetWksContext(), 2);
  EXPECT_EQ(tps.GetValues()->GetPatternMode(), 2);
  bold->Release();
  italic->Release();
}

TEST_F(HeaderFactoryTest, AnUnknownKeyIsReportedAndAnsweredWithNull) {
  // The second and third keys are near misses of DrwBold and DrwColor: the lookup must be exact in
  // case and spelling.
  for (const char* key : {"DrwNoSuchHeader", "drwbold", "DrwColour"}) {
    SCOPED_TRACE(key);
    // Cleared for each key, so the 2 below counts just the static call and the context call for
    // this key.
    KELDiagnostics::Clear();
    EXPECT_EQ(KELDrwPropTbServices::CreatePropHeader(key, 0), nullptr);
    EXPECT_EQ(services->CreateWksPropHeader(key, 0), nullptr);
    EXPECT_EQ(Reports("", "Unknown header to create"), 2);
  }
  // The failed calls must leave no extra reference on the shared holder.
  EXPECT_EQ(services->GetValues()->GetRefCount(), 1u);
}

// The one list of headers: the header each key makes gives itself the identifier and the class
// of its line, gets a values holder unless its line says it has none, and the manager gives that
// identifier the slot of the line.
TEST_F(HeaderFactoryTest, EveryLineOfTheHeaderListMakesItsHeaderWithItsSlot) {
  enum Holder { WithValues, WithoutValues };
  struct Line {
    const char* key;
    const char* identifier;
    const char* className;
    int slot;
    Holder holder;
  };
  // The macros turn the lines of the list into table rows, with the class name made a string by
  // #cls. Foreign headers expand to nothing, as there is no key to create them by; three of their
  // identifiers are checked for a slot at the end.
  const Line lines[] = {
#define KEL_DRW_HEADER(key, id, cls, slot, lists, holder) {key, id, #cls, slot, holder},
#define KEL_DRW_FOREIGN_HEADER(id, slot, lists)
#include "KELDrwHeaders.def"
#undef KEL_DRW_HEADER
#undef KEL_DRW_FOREIGN_HEADER
  };
  for (const Line& line : lines) {
    SCOPED_TRACE(line.key);
    KELCommandHeader* h = services->CreateWksPropHeader(line.key, 0);
    EXPECT_NE(h, nullptr);
    if (!h) continue;
    EXPECT_EQ(h->GetID(), line.identifier);
    EXPECT_STREQ(h->IsA(), line.className);
    auto* property = dynamic_cast<KELDrwPropertiesHeader*>(h);
    EXPECT_NE(property, nullptr);
    if (property) {
      // A line marked WithoutValues only has to give something other than the holder of services.
      EXPECT_EQ(property->GetValues() == services->GetValues(), line.holder == WithValues);
    }
    EXPECT_EQ(KELDrwPropTbManagerImpl::SlotOf(line.identifier), line.slot);
    h->Release();
  }
  for (const char* foreign : {"TPSZPosition", "DrwDimTolType", "DrwUnit"})
    EXPECT_GT(KELDrwPropTbManagerImpl::SlotOf(foreign), 0);
}
