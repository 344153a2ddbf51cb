// The session drawn as a page, and what the runner prints of a mixed selection with --full.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "KEL2DViewer.h"
#include "KELDiagnostics.h"
#include "KELDlgCombo.h"
#include "KELDlgIconBox.h"
#include "KELSessionHtml.h"
#include "KELSessionRunner.h"
#include "KELTestToolbars.h"

namespace {

// Leaves html at its default; Play fills it in when a test asks for the page.
KELSessionOptions Options(bool full, bool json) {
  KELSessionOptions options;
  options.full = full;
  options.json = json;
  return options;
}

class SessionPageTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }

  // Plays the lines with the options; the page (when asked for) comes back in page.
  std::string Play(const std::vector<std::string>& lines, KELSessionOptions options, std::string* page = nullptr) {
    // Declared outside the inner block so that they outlive the runner, which writes to them, and
    // can be read once it is gone.
    std::ostringstream out, err;
    if (page) options.html = settings.Path().string() + "/page.html";
    {
      // The runner lives only in this block, so the page is read and the text returned after its
      // destruction. WriteHtml is called even when no page is wanted and must then succeed as
      // well.
      KELSessionRunner runner(out, err, options);
      int n = 0;
      // Lines count from 1, the numbers the page shows as data-line. The result of PlayLine is
      // dropped on purpose of the tests that play a refused line, so a mistyped line in a test
      // shows only through its later expectations.
      for (const std::string& line : lines) runner.PlayLine(line, ++n);
      std::string error;
      EXPECT_TRUE(runner.WriteHtml(error)) << error;
    }
    if (page) {
      std::ifstream in(options.html);
      *page = std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    return out.str();
  }

  // Adds to the page an action "state" (number 1 unless said) showing one enabled control drawn from widget.
  static void AddStateAction(KELSessionHtmlWriter& writer, const char* id, KELDialog* widget, int number = 1) {
    // The row is filled by hand, without a runner, so a test can draw a widget it built itself.
    // The widget is drawn during AddAction and not when the page is put together: the viewer test
    // changes its frame between two calls and finds both states on one page.
    KELSessionRow row;
    row.id = id;
    row.sensitivity = "enabled";
    row.status = "0";
    row.widget = widget;
    KELSessionHtmlWriter::Action action;
    action.number = number;
    action.text = "state";
    writer.AddAction(action, {row});
  }

  static std::size_t Count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    // Moves on by one character after each hit, so overlapping hits count too: "aa" is found twice
    // in "aaa".
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
  }

  KELTestSettingsFolder settings;
};

// A and B share a font and C has another, while only A is bold. Selecting all three therefore
// makes the font SSS1 twice and SSS2 once, and bold on once and off twice, the counts the tests
// below look for.
const std::vector<std::string> kMixed = {
    "make text A font=SSS1 bold",
    "make text B font=SSS1",
    "make text C font=SSS2",
    "show DrwFontName DrwBold DrwTextAnchor",
    "select A B C",
};

}  // namespace

TEST_F(SessionPageTest, FullOutputsTellWhatANeutralControlsObjectsHold) {
  const std::string text = Play(kMixed, Options(true, false));
  // The value column is as wide as its longest value, TopLeftAnchor.
  EXPECT_NE(text.find("  DrwFontName      -             neutral   0x40202 mixed  (6 lines, edition, 3 objects)\n"
                      "    holds: SSS1 \u00d72, SSS2 \u00d71\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("    holds: on \u00d71, off \u00d72\n"), std::string::npos) << text;
  const std::string json = Play(kMixed, Options(true, true));
  // The same counts as in the text output, but as numbers in an array; the row's remark on lines,
  // edition and objects moves into "detail".
  EXPECT_NE(json.find("\"sensitivity\":\"neutral\",\"status\":\"0x40202\",\"statusName\":\"mixed\",\"detail\":\"6 "
                      "lines, edition, 3 objects\","
                      "\"values\":[{\"value\":\"SSS1\",\"count\":2},{\"value\":\"SSS2\",\"count\":1}],\"others\":0}"),
            std::string::npos)
      << json;
  // Without --full nothing is read nor printed.
  EXPECT_EQ(Play(kMixed, KELSessionOptions{}).find("holds"), std::string::npos);
  EXPECT_EQ(Play(kMixed, Options(false, true)).find("\"values\""), std::string::npos);
}

TEST_F(SessionPageTest, ThePageDrawsEachActionsToolbarAsTheUserSeesIt) {
  std::string page;
  std::vector<std::string> lines = kMixed;
  // These follow the five lines of kMixed, so the script has ten. The answer is given to B while
  // only A is selected, and shows only once B is selected by the next line.
  lines.insert(lines.end(), {"select A", "pick DrwFontName SSS3", "answer B readonly", "select B", "nonsense"});
  Play(lines, KELSessionOptions{}, &page);
  // One section per action that changes what is drawn (the refused line has one of its own, with
  // its message); the makes before any control is shown are listed compactly, together.
  EXPECT_EQ(Count(page, "<section class=\"action\""), 6u);
  EXPECT_EQ(Count(page, "<ul class=\"quiet\""), 1u);
  EXPECT_NE(page.find("<li data-line=\"1\"><span class=\"line\">1</span><code>make text A font=SSS1 bold</code></li>"
                      "<li data-line=\"2\">"),
            std::string::npos);
  // The quotes round the unknown action arrive as &#39;, since messages are escaped like the
  // script's own text.
  EXPECT_NE(
      page.find(
          "<code class=\"text\">nonsense</code> <span class=\"message\">unknown action &#39;nonsense&#39;</span>"),
      std::string::npos);
  // Neutral: enabled look, no value, its title, help and what the objects hold on hover; the
  // combo drawn with the neutral look.
  EXPECT_NE(page.find("data-id=\"DrwFontName\" data-key=\"DrwFontName\" data-title=\"Font Name\" data-value=\"\" "
                      "data-sensitivity=\"neutral\" data-status=\"0x40202\" data-hover=\"Font Name\n"),
            std::string::npos);
  // The page carries the counts on hover although these options leave full off, where the text
  // output prints none. The closing quote in the pattern pins them to the end of the hover text.
  EXPECT_NE(page.find("\nholds: SSS1 \u00d72, SSS2 \u00d71\""), std::string::npos);
  EXPECT_NE(page.find("<span class=\"combo sens-neutral neutral\""), std::string::npos);
  // The legend names each control by its title.
  EXPECT_NE(page.find("<ol class=\"legend\"><li data-id=\"DrwFontName\"><span class=\"n\">1</span>Font Name</li>"),
            std::string::npos);
  // A pressed check button, the dropped list of the pick with the picked line, a read-only control
  // greyed.
  EXPECT_NE(page.find("<span class=\"button check pressed sens-enabled\""), std::string::npos);
  // Only the section of the pick shows a dropped list; the other sections draw the same combo
  // closed.
  EXPECT_EQ(Count(page, "<ul class=\"list\">"), 1u);
  EXPECT_NE(page.find("<li class=\"picked\">SSS3</li>"), std::string::npos);
  // This is the state after "select B": B was made without bold, hence off, and answers read-only,
  // hence disabled.
  EXPECT_NE(page.find("data-id=\"DrwBold\" data-key=\"DrwBold\" data-title=\"Bold\" data-value=\"off\" "
                      "data-sensitivity=\"disabled\""),
            std::string::npos);
  // The class attribute is left open in the pattern, so further classes after iconbox do not
  // matter.
  EXPECT_NE(page.find("<span class=\"iconbox"), std::string::npos);
  // Self-contained: nothing fetched, no script.
  for (const char* outside : {"http:", "https:", "<script", "<link", " src=", "@import"})
    EXPECT_EQ(page.find(outside), std::string::npos) << outside;
}

TEST_F(SessionPageTest, EveryTextOfTheScriptIsEscaped) {
  std::string page;
  // The name uses slashes where a tag would have blanks, because a blank would end the name on a
  // script line. The font value is quoted and holds the characters <, >, & and ' together. The
  // last line matters for its text on the page, not for whether the pick succeeds.
  Play({"make text <img/src=x/onerror=alert(1)> font=\"<b>&'\"", "show DrwFontName",
        "select <img/src=x/onerror=alert(1)>", "pick DrwFontName <script>"},
       KELSessionOptions{}, &page);
  // These look for the raw openings anywhere in the page, so they cover the echoed lines, the
  // attributes and the messages at once.
  EXPECT_EQ(page.find("<img"), std::string::npos);
  EXPECT_EQ(page.find("<script"), std::string::npos);
  EXPECT_EQ(page.find("<b>"), std::string::npos);
  EXPECT_NE(page.find("select &lt;img/src=x/onerror=alert(1)&gt;"), std::string::npos);
  // The ampersand must be escaped once and not again: a second pass would turn &lt; into &amp;lt;
  // and this exact run of characters would not be found.
  EXPECT_NE(page.find("&lt;b&gt;&amp;&#39;"), std::string::npos) << "the font's name as the combo shows it";
}

TEST_F(SessionPageTest, AMissingIconIsALabelledPlaceholderListedAtTheEnd) {
  // One button has an icon that can be found and one has not, both under a single root, so that
  // one drawing exercises both ways.
  auto* root = new KELDialog(nullptr, "root");
  auto* known = new KELDlgCheckButton(root, "known");
  known->SetIconName("I_Bold");
  auto* unknown = new KELDlgCheckButton(root, "unknown");
  unknown->SetIconName("I_NoSuchIcon");
  KELSessionHtmlWriter writer;
  AddStateAction(writer, "DrwTwoButtons", root);
  const std::string page = writer.Page();
  EXPECT_EQ(writer.GetMissingIcons(), (std::set<std::string>{"I_NoSuchIcon"}));
  // The label drops the I_ prefix, I_NoSuchIcon becoming NoSuchIcon, while data-icon and the
  // closing list keep the full name.
  EXPECT_NE(page.find("<span class=\"icon missing\" data-icon=\"I_NoSuchIcon\">NoSuchIcon</span>"), std::string::npos);
  EXPECT_NE(page.find("Icons missing (drawn as placeholders):<ul><li>I_NoSuchIcon</li></ul>"), std::string::npos);
  // A found icon is inlined once, as data.
  EXPECT_EQ(Count(page, ".i-I_Bold{background-image:url(\"data:image/svg+xml;base64,"), 1u);
  std::string error;
  // The folders on this path do not exist, so the file cannot be opened; Write must report that
  // through its result and the error text.
  EXPECT_FALSE(writer.Write(settings.Path().string() + "/no/such/folder/page.html", error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  // The dialog is given up by request and not by delete, followed by an idle turn of the host.
  // Both come last, after the writer has drawn from the widgets.
  root->RequestDelayedDestruction();
  KELHostIdle();
}

namespace {

// What --full printed under the last row of a control: its "holds" text, empty when none.
std::string LastHolds(const std::string& text, const std::string& id) {
  std::istringstream lines(text);
  std::string line, holds;
  // True only while the line just read was a row of the wanted control, so a "holds" line under
  // another control's row is passed over.
  bool inRow = false;
  while (std::getline(lines, line)) {
    if (inRow && line.rfind("    holds: ", 0) == 0) {
      // The prefix is 11 characters, four blanks and "holds: ", and what follows it is the text
      // compared.
      holds = line.substr(11);
      inRow = false;
      continue;
    }
    // The blank after the id keeps a longer id with the same beginning from matching. rfind from
    // position 0 can only match at the start, so it serves as a prefix test.
    inRow = line.rfind("  " + id + " ", 0) == 0;
    // Each new row of the control forgets the text of the one before, so a last row without a
    // "holds" line gives an empty result and not an older one.
    if (inRow) holds.clear();
  }
  return holds;
}

// One selection and the text it must give. Values come in the order in which the selection first
// meets them, not by count: angles 90, 0, 0 give 90.000 deg once and then 0.000 deg twice. They
// are in display units: thickness 3 reads 3 x 0.35 = 1.05 mm, and a deviation of 0.01 shown in
// micrometres reads 10.
struct HoldsCase {
  const char* name;
  std::vector<std::string> lines;
  // The identifier printed at the start of the row, which can differ from the key given to show:
  // DrwTextSymbol prints as DrwDimSymbol.
  const char* id;
  // The whole text after "holds: ". Objects the control does not read are not counted, nor is one
  // whose read fails, whereas a text answering mixed counts as (mixed).
  const char* holds;
};

// Mixed selections of every kind of neutral control: each value in the words its control shows
// it with, counted over the objects its header reads.
const HoldsCase kHoldsCases[] = {
    {"colours of lines and points",
     {"make curve A colour=255,0,0", "make curve B colour=255,0,0", "make point M colour=0,0,255", "show DrwColor",
      "select A B M"},
     "DrwColor",
     "255,0,0 \u00d72, 0,0,255 \u00d71"},
    {"thicknesses by their weight step",
     {"make curve A thickness=1", "make curve B thickness=3", "show DrwThickness", "select A B"},
     "DrwThickness",
     "0.35 mm \u00d71, 1.05 mm \u00d71"},
    {"the break line by its own line of the combo",
     {"make curve A linetype=0", "make curve B linetype=1", "show DrwLineType", "select A B"},
     "DrwLineType",
     "S_DrwBreakLine \u00d71, Solid \u00d71"},
    {"point types of points only",
     {"make point M pointtype=3", "make point N pointtype=5", "make curve A", "show DrwPointType", "select M N A"},
     "KELDrwPointTypeHdr",
     "Circle \u00d71, Dot \u00d71"},
    {"positions of texts and a picture",
     {"make text T x=10 y=20", "make text U x=10 y=35", "make picture P x=30 y=20", "show DrwXPosition DrwYPosition",
      "select T U P"},
     "DrwXPosition",
     "10.000 mm \u00d72, 30.000 mm \u00d71"},
    {"angles of texts and a picture",
     {"make text T angle=90", "make text U angle=0", "make picture P angle=0", "show DrwOrientation", "select T U P"},
     "DrwOrientation",
     "90.000 deg \u00d71, 0.000 deg \u00d72"},
    {"both flags of the under/overline box",
     {"make text T underline=1", "make text U underline=1 overline=1", "make text V", "show DrwXLine", "select T U V"},
     "KELDrwXLineHdr",
     "UnderScore \u00d71, UnderScore+OverScore \u00d71, off \u00d71"},
    {"both flags of the super/subscript box",
     {"make text T super=1", "make text U sub=1", "make text V", "show DrwXScript", "select T U V"},
     "KELDrwXScriptHdr",
     "Superscript \u00d71, Subscript \u00d71, off \u00d71"},
    {"engineering symbols, none counted as the box's own",
     {"make text T symbol=<DIAMETER> symbols=<DIAMETER>", "make text U", "make text V", "show DrwTextSymbol",
      "select T U V"},
     "DrwDimSymbol",
     "<DIAMETER> \u00d71, NoSymbol \u00d72"},
    {"a text that answers mixed on its own",
     {"make text T bold=1", "make text U", "make text V bold=1", "answer V mixed Bold", "show DrwBold", "select T U V"},
     "DrwBold",
     "on \u00d71, off \u00d71, (mixed) \u00d71"},
    {"precisions as the combo writes them",
     {"make dimension A precision=0.01", "make dimension B precision=0.1", "show DrwPrecision", "select A B"},
     "DrwPrecision",
     "0.01000 \u00d71, 0.10000 \u00d71"},
    {"tolerance descriptions, none by the combo's first line",
     {"make dimension A tolerance=TOL_NUM2:+0.2/-0.1", "make dimension B", "show DrwTolDescrip DrwTolerance",
      "select A B"},
     "DrwTolDescrip",
     "TOL_NUM2 \u00d71, (no tolerance) \u00d71"},
    {"numerical tolerances beside a fit",
     {"make dimension A tolerance=TOL_NUM2:+-0.1", "make dimension B tolerance=TOL_NUM2:+0.2/-0.1",
      "make dimension C tolerance=TOL_NUM2:+-0.1", "make dimension D tolerance=TOL_ALP1:H7",
      "show DrwTolDescrip DrwTolerance", "select A B C D"},
     "DrwTolerance",
     "+-0.1 \u00d72, +0.2/-0.1 \u00d71, H7 \u00d71"},
    {"deviations as each description displays them",
     {"make dimension A tolerance=TOL_NUM2:+-0.1", "make dimension B tolerance=TOL_NUM_UM:+-0.01",
      "show DrwTolDescrip DrwTolerance", "select A B"},
     "DrwTolerance",
     "+-0.1 \u00d71, +-10 \u00d71"},
    {"a fit and a pair of fits",
     {"make dimension A tolerance=TOL_ALP1:H7", "make dimension B tolerance=TOL_ALP1:H7/f7",
      "show DrwTolDescrip DrwTolerance", "select A B"},
     "DrwTolerance",
     "H7 \u00d71, H7/f7 \u00d71"},
    {"multiple tolerances with the deviations of their fits",
     {"make dimension A value=20 tolerance=TOL_MULT:H7", "make dimension B value=20 tolerance=TOL_MULT:H8",
      "show DrwTolDescrip DrwTolerance", "select A B"},
     "DrwTolerance",
     "H7(+0.021/0) \u00d71, H8(+0.033/0) \u00d71"},
    {"a tolerance value beside a dimension without one",
     {"make dimension A", "make dimension B tolerance=TOL_NUM2:+-0.1", "show DrwTolDescrip DrwTolerance", "select A B"},
     "DrwTolerance",
     "(no tolerance) \u00d71, +-0.1 \u00d71"},
    {"numerical displays without their padding",
     {"make dimension A display=NUM.DIMM", "make dimension B display=NUM.CM", "show DrwNumDisp", "select A B"},
     "DrwNumDisp",
     "NUM.DIMM \u00d71, NUM.CM \u00d71"},
    {"dimension line shapes by their icons",
     {"make dimension A", "make dimension B", "show DrwDimLine", "select A", "choose DrwDimLine DimensionLine2parts",
      "select A B"},
     "DrwDimLine",
     "DimensionLine2parts \u00d71, DimensionLine1part \u00d71"},
    {"patterns, a shape whose read fails passed over",
     {"make shape S pattern=\"hatch 45\u00b0 pitch 3\"", "make shape P",
      "make shape F pattern=\"hatch 45\u00b0 pitch 3\"", "answer F fail", "show DrwPattern", "select S P F"},
     "DrwPattern",
     "hatch 45\u00b0 pitch 3 \u00d71, none \u00d71"},
};

}  // namespace

TEST_F(SessionPageTest, FullOutputsTellWhatEachKindOfNeutralControlHolds) {
  for (const HoldsCase& c : kHoldsCases) {
    // Reading what the objects hold files no report of its own.
    KELDiagnostics::Clear();
    // A first play without full gives the number of reports the script causes by itself; some may
    // be raised by the script's own answers, so the test compares two counts and does not ask for
    // zero.
    Play(c.lines, Options(false, false));
    const std::size_t reportsWithout = KELDiagnostics::AssertionCount();
    // The second play must start from the same state as the first, or the two report counts could
    // not be compared.
    KELTestResetHostState();
    KELDiagnostics::Clear();
    const std::string text = Play(c.lines, Options(true, false));
    EXPECT_EQ(LastHolds(text, c.id), c.holds) << c.name << "\n" << text;
    EXPECT_EQ(KELDiagnostics::AssertionCount(), reportsWithout) << c.name;
    // TearDown runs once for the whole test, so the loop has to reset between its cases itself.
    KELTestResetHostState();
  }
}

TEST_F(SessionPageTest, AViewerIsDrawnAsASmallPictureOfTheBagsItShowsThroughItsFrame) {
  auto* frame = new KELDialog(nullptr, "widgetDrwPattern");
  auto* viewer = new KEL2DViewer(frame, "viewer", 0, 22, 22, 0);
  // Model -11 to 11 on both axes falls on 22 pixels, one pixel per unit, with the model's origin
  // at pixel 11,11.
  viewer->ReframeOn(-11, 11, -11, 11);
  // The viewer is given the address of this local, so the bag is taken out again before the frame
  // is given up.
  KEL2DBagRep bag;
  bag.AddLine({{-11, -11}, {11, 11}, {0, 0, 112}, 1, 1});
  bag.AddPolygon({{{0, 0}, {11, 0}, {11, 11}}, {255, 0, 0}});
  viewer->AddRep(&bag);
  KELSessionHtmlWriter writer;
  AddStateAction(writer, "DrwPattern", frame);
  // Removed between the two actions, so the first picture holds the line and the polygon and the
  // second holds nothing. Both actions show the same control, which is why the second has a number
  // of its own.
  viewer->RemoveRep(&bag);
  AddStateAction(writer, "DrwPattern", frame, 2);
  const std::string page = writer.Page();
  EXPECT_EQ(Count(page, "<svg class=\"viewer\""), 2u);
  EXPECT_NE(page.find("width=\"22\" height=\"22\" viewBox=\"0 0 22 22\""), std::string::npos);
  // Model y upwards, pixels downwards: the line runs from the bottom left to the top right.
  EXPECT_NE(page.find("<line x1=\"0.00\" y1=\"22.00\" x2=\"22.00\" y2=\"0.00\" stroke=\"#000070\""), std::string::npos);
  // Pixel x is 11 + x and pixel y is 11 - y, so the corners 0,0 and 11,0 and 11,11 land on 11,11
  // and 22,11 and 22,0.
  EXPECT_NE(page.find("<polygon points=\"11.00,11.00 22.00,11.00 22.00,0.00 \" fill=\"#ff0000\"/>"), std::string::npos);
  EXPECT_EQ(Count(page, "<desc>2 primitives</desc>"), 1u);
  EXPECT_EQ(Count(page, "<desc>0 primitives</desc>"), 1u);  // the bag was taken away
  frame->RequestDelayedDestruction();
  KELHostIdle();
}

TEST_F(SessionPageTest, ThePatternControlIsDrawnAsThePictureOfThePatternBesideItsButton) {
  std::string page;
  Play({"make shape Plate pattern=\"hatch 0° pitch 2\"", "show DrwPattern", "select Plate"}, Options(false, false),
       &page);
  const std::size_t control = page.find("data-id=\"DrwPattern\"", page.find("data-line=\"3\""));
  ASSERT_NE(control, std::string::npos);
  const std::size_t picture = page.find("<svg class=\"viewer\"", control);
  ASSERT_NE(picture, std::string::npos);
  // Horizontal hatching at pitch 2 across the 22 mm square: its lines, then the push button.
  const std::string svg = page.substr(picture, page.find("</svg>", picture) - picture);
  // Pitch 2 over a height of 22 gives about 11 lines; asking for more than 5 leaves room for how
  // the edges are treated.
  EXPECT_GT(Count(svg, "<line "), 5u);
  // Searched from the picture onwards, which checks that the button comes after it.
  EXPECT_NE(page.find("data-icon=\"I_GraphicChooserP2\"", picture), std::string::npos);
}
