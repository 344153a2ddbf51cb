// The workbench as a person meets it: the window over a scripted drawing, Qt Test's mouse and
// keys on the canvas and the toolbar widgets, compared with what the session runner prints.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <regex>
#include <sstream>

#include "KELCommand.h"
#include "KELCommandHeader.h"
#include "KELDrwModel.h"
#include "KELIDftDocument.h"
#include "KELSessionRunner.h"
#include "KELSettingRepository.h"
#include "KELStudioApp.h"
#include "KELStudioBridges.h"
#include "KELStudioCanvas.h"
#include "KELStudioSession.h"
#include "KELStudioWindow.h"
#include "KELTestToolbars.h"
#include "KELUndo.h"

namespace {

class StudioTest : public ::testing::Test {
 protected:
  void TearDown() override { KELTestResetHostState(); }
  KELTestSettingsFolder settings;
};

// A session and its window over a script's lines.
struct Bench {
  explicit Bench(const std::string& script) : session(true) {
    std::istringstream in(script);
    session.PlayScript(in, errors);
    window = std::make_unique<KELStudioWindow>(session);
    window->show();
    QApplication::processEvents();
  }
  ~Bench() { window.reset(); }
  KELDrwElement& Get(const char* name) { return *session.GetDocument()->FindElement(name); }
  KELStudioCanvas& Canvas() { return *window->GetCanvas(); }
  QPoint Centre(const char* name) { return Canvas().ScreenBoxOf(&Get(name)).center(); }
  template <class W>
  W* Widget(const std::string& id) {
    KELStudioBridge* bridge = window->FindBridge(id);
    if (!bridge) return nullptr;
    QWidget* w = bridge->GetWidget();
    if (auto* direct = qobject_cast<W*>(w)) return direct;
    return w->findChild<W*>();
  }
  KELStudioSession session;
  std::string errors;
  std::unique_ptr<KELStudioWindow> window;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The rows of a runner's JSON state line: id, value, sensitivity.
struct Row {
  std::string id, value, sensitivity;
};
std::vector<Row> Rows(const std::string& json) {
  std::vector<Row> rows;
  static const std::regex row(R"re(\{"id":"([^"]*)","value":"((?:[^"\\]|\\.)*)","sensitivity":"([a-z]*)")re");
  for (auto it = std::sregex_iterator(json.begin(), json.end(), row); it != std::sregex_iterator(); ++it)
    rows.push_back({(*it)[1], (*it)[2], (*it)[3]});
  return rows;
}

// What the Qt widget of a control shows, in the runner's words where the widget has words (a
// check button on or off, a combo's text, a field's text, the pressed icon of a box); a picture
// (a colour, a pattern) is compared by its sensitivity only.
struct Shown {
  std::string value, sensitivity;
  bool words = true;
};
Shown ShownBy(QWidget* w) {
  Shown s;
  s.sensitivity = !w->isEnabled() ? "disabled" : w->property("neutral").toBool() ? "neutral" : "enabled";
  if (auto* button = qobject_cast<QToolButton*>(w); button && button->isCheckable()) {
    s.value = button->isChecked() ? "on" : "off";
  } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
    s.value = (combo->isEditable() ? combo->lineEdit()->text() : combo->currentText()).trimmed().toStdString();
    const QIcon icon = combo->itemIcon(combo->currentIndex());
    if (!icon.isNull() && combo->currentIndex() >= 0) {
      // A colour shows its swatch: the runner's R,G,B.
      const QImage swatch = icon.pixmap(16, 16).toImage();
      const QColor c = swatch.isNull() ? QColor() : swatch.pixelColor(swatch.width() / 2, swatch.height() / 2);
      if (combo->objectName().contains("Color"))
        s.value = std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue());
    }
  } else if (auto* field = w->findChild<QLineEdit*>("field")) {
    s.value = field->text().toStdString();
  } else if (auto buttons = w->findChildren<QToolButton*>(); !buttons.isEmpty()) {
    // An icon box: the pressed icon.
    for (QToolButton* b : buttons)
      if (b->isChecked()) s.value = b->objectName().toStdString();
    if (s.value.rfind("I_", 0) == 0) s.value = s.value.substr(2);
  } else {
    s.words = false;
  }
  return s;
}

}  // namespace

// For scripts over every toolbar, each Qt widget shows what the runner prints for its control.
TEST_F(StudioTest, WidgetsShowWhatTheRunnerPrints) {
  const char* scripts[] = {
      "text-toolbar.session", "dimension-toolbar.session", "graphic-toolbar.session", "placement-toolbar.session",
      "styles.session",       "pattern.session",           "studio.session"};
  for (const char* name : scripts) {
    SCOPED_TRACE(name);
    std::istringstream lines(ReadFile(std::string(KEL_EXAMPLES_DIR) + "/" + name));
    // Played line by line: the widgets are compared after every action.
    Bench bench("");
    std::string line;
    int compared = 0;
    while (std::getline(lines, line)) {
      if (line.find_first_not_of(" \t") == std::string::npos || line[line.find_first_not_of(" \t")] == '#') continue;
      if (!bench.window->Act(line)) continue;
      for (const Row& row : Rows(bench.session.GetLastState())) {
        KELStudioBridge* bridge = bench.window->FindBridge(row.id);
        if (!bridge) {
          ADD_FAILURE() << line << ": no widget for " << row.id;
          continue;
        }
        const Shown shown = ShownBy(bridge->GetWidget());
        EXPECT_EQ(shown.sensitivity, row.sensitivity) << line << ": " << row.id;
        std::string expected = row.value == "-" ? "" : row.value;
        std::string value = shown.value;
        // A box of check icons prints its selected icon with on or off; the pressed one is on.
        if (expected.size() > 3 && expected.compare(expected.size() - 3, 3, " on") == 0)
          expected.resize(expected.size() - 3);
        if (expected.size() > 4 && expected.compare(expected.size() - 4, 4, " off") == 0) expected.clear();
        if (shown.words && !(value == "off" && expected.empty())) {
          EXPECT_EQ(value, expected) << line << ": " << row.id << " " << bench.session.GetLastState();
        }
        ++compared;
      }
    }
    EXPECT_GT(compared, 0);
    bench.window.reset();
    KELTestResetHostState();
  }
}

// Every key of the View menu shows its header as Qt widgets, and hides it again.
TEST_F(StudioTest, EveryKeyOfTheViewMenuShowsAWidget) {
  Bench bench("make text T string=Note\nmake dimension D\nmake shape S\nselect T\n");
  for (const auto& [toolbar, keys] : KELStudioWindow::ToolbarKeys())
    for (const std::string& key : keys) {
      EXPECT_TRUE(bench.window->Act("show " + key)) << key << ": " << bench.window->GetStatusText().toStdString();
      KELStudioBridge* bridge = bench.window->FindBridge(key);
      if (!bridge) {
        ADD_FAILURE() << toolbar << " " << key << ": no widget";
        continue;
      }
      // In its toolbar (shown, or in the toolbar's overflow menu when the row is full).
      EXPECT_TRUE(qobject_cast<QToolBar*>(bridge->GetWidget()->parentWidget())) << key;
    }
  for (const auto& [toolbar, keys] : KELStudioWindow::ToolbarKeys())
    for (const std::string& key : keys) EXPECT_TRUE(bench.window->Act("hide " + key)) << key;
  EXPECT_TRUE(bench.window->GetBridges().empty());
}

// A neutral control shows no value, with a look of its own, and its tooltip says what the
// objects hold, each value with its count.
TEST_F(StudioTest, ANeutralControlShowsNoValueAndTellsWhatTheObjectsHold) {
  Bench bench(
      "make text A font=SSS1 bold\nmake text B font=SSS2\nmake text C font=SSS2\n"
      "show DrwFontName DrwBold\nselect A B C\n");
  ASSERT_EQ(bench.errors, "");
  auto* font = bench.Widget<QComboBox>("DrwFontName");
  auto* bold = bench.Widget<QToolButton>("DrwBold");
  ASSERT_TRUE(font && bold);
  EXPECT_TRUE(font->property("neutral").toBool());
  EXPECT_TRUE(font->lineEdit() ? font->lineEdit()->text().isEmpty() : font->currentIndex() < 0);
  EXPECT_TRUE(bold->property("neutral").toBool());
  EXPECT_FALSE(bold->isChecked());
  EXPECT_TRUE(bold->isEnabled());
  const std::string tip = bench.window->FindBridge("DrwFontName")->ToolTip().toStdString();
  EXPECT_NE(tip.find("SSS1 ×1, SSS2 ×2"), std::string::npos) << tip;
  // The neutral look is not that of "off": the button draws otherwise than a plain one.
  ASSERT_TRUE(bench.window->Act("select B C"));
  EXPECT_FALSE(bold->property("neutral").toBool());
  EXPECT_EQ(bench.window->FindBridge("DrwFontName")->ToolTip().toStdString().find("hold"), std::string::npos);
  const QImage off = bold->grab().toImage();
  ASSERT_TRUE(bench.window->Act("select A B"));
  const QImage neutral = bold->grab().toImage();
  EXPECT_NE(off, neutral);
}

// The Drafting menu gives the drawing another standard, as the runner's standard line does.
TEST_F(StudioTest, TheDraftingMenuChangesTheStandard) {
  Bench bench("make text T\nshow DrwFontSize\nselect T\n");
  QAction* ansi = nullptr;
  for (QAction* menu : bench.window->menuBar()->actions())
    if (menu->menu())
      for (QAction* sub : menu->menu()->actions())
        if (sub->menu())
          for (QAction* a : sub->menu()->actions())
            if (a->text() == "ANSI") ansi = a;
  ASSERT_NE(ansi, nullptr);
  EXPECT_FALSE(ansi->isChecked());
  ansi->trigger();
  KELString name;
  ASSERT_EQ(bench.session.GetDocument()->GetStandard()->GetStandardName(name), S_OK);
  EXPECT_EQ(name.str(), "ANSI");
  EXPECT_TRUE(ansi->isChecked());
  EXPECT_EQ(bench.session.GetRecorded().back(), "standard ANSI");
}

// Click, shift-click and a rubber band select through the host's selection; the Bold button then
// writes exactly the selected texts in one step, which Ctrl+Z and Ctrl+Y undo and redo.
TEST_F(StudioTest, MouseSelectionThenBoldWritesTheSelectedTextsInOneStep) {
  Bench bench(
      "make text A string=Alpha x=0 y=0 size=5\n"
      "make text B string=Beta x=0 y=20 size=5\n"
      "make text C string=Gamma x=60 y=0 size=5\n"
      "make curve L points=60,20;90,30\n"
      "show DrwBold DrwColor\n");
  ASSERT_EQ(bench.errors, "");
  QWidget* canvas = &bench.Canvas();
  QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, bench.Centre("A"));
  QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, bench.Centre("B"));
  EXPECT_EQ(bench.session.GetSelection(), (std::vector<KELDrwElement*>{&bench.Get("A"), &bench.Get("B")}));
  // A click beside every object empties the selection; ctrl-click adds and removes.
  QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
  EXPECT_EQ(bench.session.GetSelectionSize(), 0);
  QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, bench.Centre("C"));
  QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, bench.Centre("A"));
  QTest::mouseClick(canvas, Qt::LeftButton, Qt::ControlModifier, bench.Centre("C"));
  EXPECT_EQ(bench.session.GetSelection(), (std::vector<KELDrwElement*>{&bench.Get("A")}));
  // A rubber band around A and B takes exactly them.
  const QRect a = bench.Canvas().ScreenBoxOf(&bench.Get("A")), b = bench.Canvas().ScreenBoxOf(&bench.Get("B"));
  const QRect band = a.united(b).adjusted(-6, -6, 6, 6);
  auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, at, canvas->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(canvas, &event);
  };
  send(QEvent::MouseButtonPress, band.topLeft(), Qt::LeftButton);
  send(QEvent::MouseMove, band.center(), Qt::LeftButton);
  send(QEvent::MouseMove, band.bottomRight(), Qt::LeftButton);
  send(QEvent::MouseButtonRelease, band.bottomRight(), Qt::NoButton);
  EXPECT_EQ(bench.session.GetSelection(), (std::vector<KELDrwElement*>{&bench.Get("A"), &bench.Get("B")}));

  auto* bold = bench.Widget<QToolButton>("DrwBold");
  ASSERT_NE(bold, nullptr);
  EXPECT_FALSE(bold->isChecked());
  const std::size_t steps = KELUndoStack::Get().GetUndoNames().size();
  QTest::mouseClick(bold, Qt::LeftButton);
  EXPECT_TRUE(bold->isChecked());
  EXPECT_EQ(KELUndoStack::Get().GetUndoNames().size(), steps + 1);
  EXPECT_EQ(bench.Get("A").Text().bold, 1);
  EXPECT_EQ(bench.Get("B").Text().bold, 1);
  EXPECT_EQ(bench.Get("C").Text().bold, 0);
  QTest::keyClick(bench.window.get(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(bench.Get("A").Text().bold, 0);
  EXPECT_EQ(bench.Get("B").Text().bold, 0);
  EXPECT_FALSE(bold->isChecked());
  QTest::keyClick(bench.window.get(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(bench.Get("A").Text().bold, 1);
  EXPECT_EQ(bench.Get("B").Text().bold, 1);
  EXPECT_EQ(bench.Get("C").Text().bold, 0);
  EXPECT_TRUE(bold->isChecked());
  // The history panel: the steps by name; activating the first line goes back to the drawing as
  // opened, the last one forward again.
  QListWidget* history = bench.window->GetHistory();
  ASSERT_EQ(history->count(), 2);
  EXPECT_EQ(history->item(1)->text().toStdString(), "Bold");
  emit history->itemActivated(history->item(0));
  EXPECT_EQ(bench.Get("A").Text().bold, 0);
  ASSERT_EQ(history->count(), 2);
  emit history->itemActivated(history->item(1));
  EXPECT_EQ(bench.Get("A").Text().bold, 1);
  // Ctrl+A takes every object, Escape none.
  QTest::keyClick(bench.window.get(), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(bench.session.GetSelectionSize(), 4);
  QTest::keyClick(bench.window.get(), Qt::Key_Escape);
  EXPECT_EQ(bench.session.GetSelectionSize(), 0);
}

// The pattern chooser's button opens the host's dialog (at idle) as rows with pictures; a row and
// OK write the selected shape in one step. A spinner's arrow types the next value.
TEST_F(StudioTest, ThePatternDialogAndTheSpinnerArrowsActAsTheHostDoes) {
  Bench bench(
      "make shape S rect=0,0,40,20 pattern=\"hatch 45° pitch 3\"\n"
      "make shape Other rect=60,0,20,20\n"
      "make text T string=Note x=0 y=40\n"
      "show DrwPattern DrwXPosition\n"
      "select S\n");
  ASSERT_EQ(bench.errors, "");
  auto* button = bench.Widget<QToolButton>("DrwPattern");
  ASSERT_NE(button, nullptr);
  const std::size_t steps = KELUndoStack::Get().GetUndoNames().size();
  QTest::mouseClick(button, Qt::LeftButton);
  auto* dialog = bench.window->findChild<QDialog*>("PatternDialog");
  ASSERT_NE(dialog, nullptr);
  auto* rows = dialog->findChild<QListWidget*>();
  ASSERT_NE(rows, nullptr);
  ASSERT_GT(rows->count(), 1);
  const QImage dialogShot = dialog->grab().toImage();
  dialogShot.save(QString::fromStdString(std::string(KEL_TEST_BINARY_DIR) + "/pattern-dialog.png"));
  rows->setCurrentRow(1);
  dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  EXPECT_EQ(KELUndoStack::Get().GetUndoNames().size(), steps + 1);
  const std::vector<std::string>& recorded = bench.session.GetRecorded();
  ASSERT_GE(recorded.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(recorded.end() - 3, recorded.end()),
            (std::vector<std::string>{"press DrwPattern", "dialog DrwPattern pick #1", "dialog DrwPattern ok"}));
  EXPECT_EQ(bench.Get("Other").GetPatternObject(), nullptr);
  EXPECT_NE(bench.Get("S").GetPatternObject(), nullptr);

  // The arrows of the position field: one step up, then down again, each an undo step.
  bench.window->Act("select T");
  QWidget* x = bench.window->FindBridge("DrwXPosition")->GetWidget();
  auto* field = x->findChild<QLineEdit*>("field");
  const double before = bench.Get("T").Placed().x;
  QTest::mouseClick(x->findChild<QToolButton*>("up"), Qt::LeftButton);
  EXPECT_GT(bench.Get("T").Placed().x, before);
  EXPECT_NE(field->text().toStdString().find("mm"), std::string::npos);
  QTest::mouseClick(x->findChild<QToolButton*>("down"), Qt::LeftButton);
  EXPECT_DOUBLE_EQ(bench.Get("T").Placed().x, before);

  // A second press while the dialog is open brings it forward; closing the window with the
  // dialog open leaves nothing behind.
  ASSERT_TRUE(bench.window->Act("select S"));
  QTest::mouseClick(button, Qt::LeftButton);
  QTest::mouseClick(button, Qt::LeftButton);
  int open = 0;
  for (QDialog* d : bench.window->findChildren<QDialog*>("PatternDialog")) open += d->isVisible() ? 1 : 0;
  EXPECT_EQ(open, 1);
  EXPECT_EQ(std::count(bench.session.GetRecorded().begin(), bench.session.GetRecorded().end(), "press DrwPattern"), 2);
  bench.window.reset();
}

// What a person did at the window, recorded, replays in the session runner to the same state.
TEST_F(StudioTest, ARecordedSessionReplaysToTheSameState) {
  const std::string record = std::string(KEL_TEST_BINARY_DIR) + "/recorded.session";
  std::string studioState;
  {
    Bench bench(ReadFile(std::string(KEL_EXAMPLES_DIR) + "/studio.session"));
    ASSERT_EQ(bench.errors, "");
    ASSERT_TRUE(bench.session.RecordTo(record));
    QWidget* canvas = &bench.Canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, bench.Centre("Mark"));
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::ShiftModifier, bench.Centre("Note"));
    QTest::mouseClick(bench.Widget<QToolButton>("DrwBold"), Qt::LeftButton);
    auto* size = bench.Widget<QComboBox>("DrwFontSize");
    ASSERT_NE(size, nullptr);
    size->showPopup();
    size->hidePopup();
    emit size->activated(2);
    QLineEdit* x = bench.Widget<QLineEdit>("DrwXPosition");
    ASSERT_NE(x, nullptr);
    x->setText("1 in");
    QTest::keyClick(x, Qt::Key_Return);
    x->setText("abc");  // refused: not kept
    QTest::keyClick(x, Qt::Key_Return);
    EXPECT_FALSE(bench.window->GetStatusText().isEmpty());
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, bench.Centre("Plate"));
    QTest::keyClick(bench.window.get(), Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(bench.window->Act("state"));
    studioState = bench.session.GetLastState();
  }
  KELTestResetHostState();
  std::ostringstream out, err;
  {
    KELSessionRunner runner(out, err, KELSessionOptions{false, true, {}});
    std::ifstream in(record);
    EXPECT_EQ(runner.Play(in), 0) << err.str();
  }
  std::string replayed = out.str();
  replayed = replayed.substr(replayed.rfind("{\"line\""));
  // The same controls, values and history; only the line number differs.
  auto strip = [](const std::string& s) { return s.substr(s.find(",\"action\"")); };
  EXPECT_EQ(strip(replayed), strip(studioState));
  EXPECT_NE(studioState.find("\"undo\":[\"Bold\""), std::string::npos) << studioState;
}

// The window drawn headless: kept under the build tree, with a probe of what it shows where the
// selected bold title stands.
TEST_F(StudioTest, AScreenshotShowsTheSelectedBoldTitle) {
  Bench bench(ReadFile(std::string(KEL_EXAMPLES_DIR) + "/studio.session") + "select Title\n");
  ASSERT_EQ(bench.errors, "");
  const QImage shot = bench.window->grab().toImage();
  const std::filesystem::path kept = std::filesystem::path(KEL_TEST_BINARY_DIR) / "studio.png";
  ASSERT_TRUE(shot.save(QString::fromStdString(kept.string())));
  const QRect title =
      bench.Canvas().ScreenBoxOf(&bench.Get("Title")).translated(bench.Canvas().mapTo(bench.window.get(), QPoint()));
  const QRect note =
      bench.Canvas().ScreenBoxOf(&bench.Get("Note")).translated(bench.Canvas().mapTo(bench.window.get(), QPoint()));
  auto count = [&](const QRect& r, auto&& test) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x)
        if (shot.rect().contains(x, y) && test(shot.pixelColor(x, y))) ++n;
    return n;
  };
  auto ink = [](const QColor& c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
  auto highlight = [](const QColor& c) { return c.blue() > c.red() + 25 && c.blue() > 200; };
  // The title's ink is there, bold (a good share of its box), on the selection's tint.
  EXPECT_GT(count(title, ink), title.width() * title.height() / 12);
  EXPECT_GT(count(title, highlight), title.width() * title.height() / 3);
  // The note beside it is not selected.
  EXPECT_EQ(count(note, highlight), 0);
  // The Bold button is pressed: the selection is bold.
  auto* bold = bench.Widget<QToolButton>("DrwBold");
  ASSERT_NE(bold, nullptr);
  EXPECT_TRUE(bold->isChecked());
}

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  KELStudioSetUpApplication(application);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}

namespace {
// Acts on the next popup menu or modal dialog of type W once it shows (its exec holds the test
// until then); gives up after two seconds, closing what is open, so that a test fails instead of
// hanging.
template <class W>
void WhenShown(std::function<void(W*)> act) {
  auto* timer = new QTimer;
  auto tries = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, timer, [timer, tries, act] {
    QWidget* shown = QApplication::activePopupWidget();
    if (!shown) shown = QApplication::activeModalWidget();
    if (auto* target = qobject_cast<W*>(shown); target && target->isVisible()) {
      timer->stop();
      timer->deleteLater();
      act(target);
    } else if (++*tries > 200) {
      timer->stop();
      timer->deleteLater();
      if (shown) shown->close();
    }
  });
  timer->start(10);
}

// Right-clicks a widget through its window, as the platform delivers a click (the context menu
// comes from the window).
void RightClick(QWidget* widget) {
  QWidget* top = widget->window();
  QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, widget->mapTo(top, widget->rect().center()));
}

// Picks a menu's item by the setup item it names, with the keyboard.
void PickItem(QMenu* menu, const QString& item) {
  for (QAction* a : menu->actions())
    if (a->data().toString() == item) menu->setActiveAction(a);
  QTest::keyClick(menu, Qt::Key_Return);
}

QAction* MenuAction(QMainWindow& window, const QString& text) {
  for (QAction* menu : window.menuBar()->actions())
    if (menu->menu())
      for (QAction* a : menu->menu()->actions())
        if (a->text() == text) return a;
  return nullptr;
}
}  // namespace

// The drafting settings dialog writes, on OK, each setting changed as the runner's setting line
// does (the drafting options' repository holds it), and nothing on Cancel.
TEST_F(StudioTest, TheSettingsDialogWritesTheChangedSettings) {
  Bench bench("make text T\nshow DrwBold\nselect T\n");
  QAction* settings = MenuAction(*bench.window, "Drafting &settings…");
  ASSERT_NE(settings, nullptr);
  KELSettingRepository* options = KELSettingRepository::GetRepository("DraftingOptions");
  ASSERT_NE(options, nullptr);
  auto read = [&](const char* name) {
    int value = 0;
    options->ReadAttr(name, &value, 1);
    return value;
  };
  // Types the next value of a field, as a person does: everything selected, then the digits.
  auto typeNext = [](QDialog* dialog, const char* name) {
    auto* field = dialog->findChild<QSpinBox*>(name);
    if (!field) return -1;
    const int next = field->value() + 1;
    field->setFocus();
    field->selectAll();
    QTest::keyClicks(field, QString::number(next));
    return next;
  };
  int bold = -1, italic = -1;
  WhenShown<QDialog>([&](QDialog* dialog) {
    EXPECT_EQ(dialog->objectName(), "DraftingSettings");
    bold = typeNext(dialog, "KELDrwTbBoldSetting");
    italic = typeNext(dialog, "KELDrwTbItalicSetting");
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  settings->trigger();
  ASSERT_TRUE(bold >= 0 && italic >= 0);
  const std::vector<std::string>& recorded = bench.session.GetRecorded();
  ASSERT_GE(recorded.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(recorded.end() - 2, recorded.end()),
            (std::vector<std::string>{"setting KELDrwTbBoldSetting " + std::to_string(bold),
                                      "setting KELDrwTbItalicSetting " + std::to_string(italic)}));
  EXPECT_EQ(read("KELDrwTbBoldSetting"), bold);
  EXPECT_EQ(read("KELDrwTbItalicSetting"), italic);

  // Cancel: what was typed is dropped.
  const std::size_t lines = bench.session.GetRecorded().size();
  bool seen = false;
  WhenShown<QDialog>([&](QDialog* dialog) {
    seen = typeNext(dialog, "KELDrwTbBoldSetting") >= 0;
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel), Qt::LeftButton);
  });
  settings->trigger();
  ASSERT_TRUE(seen);
  EXPECT_EQ(bench.session.GetRecorded().size(), lines);
  EXPECT_EQ(read("KELDrwTbBoldSetting"), bold);
}

// An inch mark typed into a length field is played as a quoted, escaped word: the line records
// what was typed, and the field shows the inch.
TEST_F(StudioTest, AnInchMarkTypedIsPlayedAsTyped) {
  Bench bench("make text T\nshow DrwXPosition\nselect T\n");
  ASSERT_EQ(bench.errors, "");
  auto* field = bench.window->FindBridge("DrwXPosition")->GetWidget()->findChild<QLineEdit*>("field");
  ASSERT_NE(field, nullptr);
  field->setFocus();
  field->selectAll();
  QTest::keyClicks(field, "1\"");
  QTest::keyClick(field, Qt::Key_Return);
  ASSERT_FALSE(bench.session.GetRecorded().empty());
  EXPECT_EQ(bench.session.GetRecorded().back(), R"(type DrwXPosition "1\"")");
  EXPECT_EQ(field->text().toStdString(), "25.400 mm");
}

// A right click on a control opens its setup menu; an item with an edition panel asks for its
// value, which OK writes (the field shows the new precision) and Cancel drops.
TEST_F(StudioTest, TheSetupMenuOpensTheEditionPanel) {
  Bench bench("make text T x=5 y=7\nshow DrwXPosition\nselect T\n");
  ASSERT_EQ(bench.errors, "");
  QWidget* x = bench.window->FindBridge("DrwXPosition")->GetWidget();
  auto* field = x->findChild<QLineEdit*>("field");
  ASSERT_NE(field, nullptr);
  const QString before = field->text();
  auto panel = [&](const char* value, QDialogButtonBox::StandardButton button) {
    bool menu = false, asked = false;
    WhenShown<QMenu>([&, value, button](QMenu* m) {
      menu = true;
      WhenShown<QInputDialog>([&, value, button](QInputDialog* dialog) {
        asked = true;
        auto* spin = dialog->findChild<QDoubleSpinBox*>();
        ASSERT_NE(spin, nullptr);
        spin->selectAll();
        QTest::keyClicks(spin, value);
        QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(button), Qt::LeftButton);
      });
      PickItem(m, "SetPrecision");
    });
    RightClick(field);
    EXPECT_TRUE(menu && asked);
  };
  panel("1", QDialogButtonBox::Ok);
  const std::vector<std::string>& recorded = bench.session.GetRecorded();
  ASSERT_GE(recorded.size(), 2u);
  EXPECT_EQ(std::vector<std::string>(recorded.end() - 2, recorded.end()),
            (std::vector<std::string>{"menu DrwXPosition SetPrecision", "panel DrwXPosition 1 ok"}));
  EXPECT_EQ(field->text().toStdString(), "5.0 mm") << "before: " << before.toStdString();

  panel("4", QDialogButtonBox::Cancel);
  EXPECT_EQ(bench.session.GetRecorded().back(), "panel DrwXPosition cancel");
  EXPECT_EQ(field->text().toStdString(), "5.0 mm");
}

// The host hides and shows its toolbar (its representations die at idle and are made again):
// the mirrored control shows the new widget and acts on it, and when the host hides the toolbar
// for good, the control is disabled at once (the widget's deletion was heard).
TEST_F(StudioTest, ABridgeFollowsItsHostWidgetThroughHideAndShow) {
  Bench bench("make text A x=0 y=0\nmake text B x=0 y=20\nshow DrwBold\nselect A B\n");
  ASSERT_EQ(bench.errors, "");
  auto* bold = bench.Widget<QToolButton>("DrwBold");
  ASSERT_TRUE(bold && bold->isEnabled());
  KELFrmToolbar* toolbar = bench.session.GetToolbar();
  toolbar->Hide();
  toolbar->Show();
  KELHostIdle();
  QApplication::processEvents();
  ASSERT_TRUE(bold->isEnabled());
  const std::size_t steps = KELUndoStack::Get().GetUndoNames().size();
  QTest::mouseClick(bold, Qt::LeftButton);
  EXPECT_TRUE(bench.Get("A").Text().bold);
  EXPECT_TRUE(bench.Get("B").Text().bold);
  EXPECT_EQ(KELUndoStack::Get().GetUndoNames().size(), steps + 1);
  EXPECT_TRUE(bold->isChecked());
  // The widget the bridge follows now is the new one: its death disables the control.
  toolbar->Hide();
  KELHostIdle();
  QApplication::processEvents();
  EXPECT_FALSE(bold->isEnabled());
  toolbar->Show();
}

// With every key shown, a window 1280 pixels wide lays its toolbars in rows that show every
// control: none is left in a toolbar's overflow menu.
TEST_F(StudioTest, EveryControlIsSeenAt1280Pixels) {
  std::string keys;
  for (const auto& [toolbar, group] : KELStudioWindow::ToolbarKeys())
    for (const std::string& key : group) keys += " " + key;
  Bench bench("make text T string=Note\nmake dimension D\nselect T\nshow" + keys + "\n");
  ASSERT_EQ(bench.errors, "");
  bench.window->resize(1280, 800);
  QApplication::processEvents();
  for (const auto& bridge : bench.window->GetBridges())
    EXPECT_TRUE(bridge->GetWidget()->isVisible()) << bridge->GetKey();
  for (QToolBar* bar : bench.window->findChildren<QToolBar*>()) {
    auto* more = bar->findChild<QToolButton*>("qt_toolbar_ext_button");
    EXPECT_TRUE(!more || !more->isVisible()) << bar->objectName().toStdString();
  }
  bench.window->grab().save(QString::fromStdString(std::string(KEL_TEST_BINARY_DIR) + "/every-key.png"));
}
