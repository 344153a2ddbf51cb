/*
 * Builds the main window around the canvas and keeps its toolbars, history, menus and status line
 * in step with the session. An action becomes a session line played by Act, and Sync then reads
 * the state back from the session and the undo stack into the widgets, so the widgets hold no
 * state of their own that could drift. Selections made by mouse, menu or Escape go to the session
 * directly and are followed by a Sync. While a Sync runs, Act still plays lines but starts no
 * second Sync.
 */
#include "KELStudioWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "KELDocument.h"
#include "KELDrwModel.h"
#include "KELIAnnotationStandard.h"
#include "KELIDftDocument.h"
#include "KELSettingRepository.h"
#include "KELStudioBridges.h"
#include "KELStudioCanvas.h"
#include "KELStudioSession.h"
#include "KELUndo.h"

namespace {
// The drafting settings the Drafting menu writes (as the runner's setting line does).
const char* const kSettings[] = {
    "DrwStyleCreation",
    "DrwOnlyUserDefault",
    "KELDrwTbFontNameSetting",
    "KELDrwTbFontSizeSetting",
    "KELDrwTbBoldSetting",
    "KELDrwTbItalicSetting",
    "KELDrwTbUnderOverLineSetting",
    "KELDrwTbStrikeThroughSetting",
    "KELDrwTbJustificationSetting",
    "KELDrwTbAnchorPointSetting",
    "KELDrwTbFrameSetting",
    "KELDrwTbSymbolSetting",
    "KELDrwTbColorSetting",
    "KELDrwTbThicknessSetting",
    "KELDrwTbLineTypeSetting",
    "KELDrwTbPointTypeSetting",
    "KELDrwTbPatternSetting",
    "KELDrwTbDimensionLineSetting",
    "KELDrwTbTolerancesSetting",
    "KELDrwTbNumDispDescSetting",
    "KELDrwTbPrecisionSetting",
};
// Each name serves three times: as the menu text, as the argument of the standard line, and in
// SyncMenus for comparison with the document's standard. It must therefore be spelled exactly as
// the document reports it.
const char* const kStandards[] = {"ISO", "ANSI"};
}  // namespace

// The order of the groups matters: the constructor makes one toolbar per group, and
// RebuildToolbars uses the same index for both. The last group also takes the controls whose key
// is listed nowhere, so a new group belongs before it.
const std::vector<std::pair<std::string, std::vector<std::string>>>& KELStudioWindow::ToolbarKeys() {
  static const std::vector<std::pair<std::string, std::vector<std::string>>> keys = {
      {"Text",
       {"DrwFontName", "DrwFontSize", "DrwBold", "DrwItalic", "DrwUnderline", "DrwOverline", "DrwStrikeThru",
        "DrwSuperScript", "DrwSubScript", "DrwXScript", "DrwXLine"}},
      {"Text layout",
       {"DrwJustifLeft", "DrwJustifCenter", "DrwJustifRight", "DrwJustification", "DrwTextAnchor", "DrwTextFrame",
        "DrwTextSymbol"}},
      {"Dimension", {"DrwDimLine", "DrwTolDescrip", "DrwTolerance", "DrwNumDisp", "DrwPrecision"}},
      {"Graphic", {"DrwColor", "DrwThickness", "DrwLineType", "DrwPointType", "DrwPattern"}},
      {"Placement", {"DrwXPosition", "DrwYPosition", "DrwOrientation"}},
      {"Style", {"DrwStyle"}},
  };
  return keys;
}

KELStudioWindow::KELStudioWindow(KELStudioSession& session)
    : _session(session),
      _canvas(new KELStudioCanvas(session)),
      _history(new QListWidget),
      _status(new QLabel),
      _selectionCount(new QLabel) {
  setObjectName("StudioWindow");
  setWindowTitle("kel-studio");
  setCentralWidget(_canvas);
  for (const auto& [name, keys] : ToolbarKeys()) {
    QToolBar* bar = addToolBar(QString::fromStdString(name));
    bar->setObjectName(QString::fromStdString(name));
    bar->setIconSize(QSize(22, 22));
    _toolbars.push_back(bar);
  }
  auto* dock = new QDockWidget("History", this);
  dock->setObjectName("HistoryDock");
  _history->setObjectName("History");
  dock->setWidget(_history);
  addDockWidget(Qt::RightDockWidgetArea, dock);
  // A step of the history clicked undoes or redoes up to it.
  connect(_history, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
    // Copied out before the first step, because Act leads to SyncHistory, which clears the list
    // and deletes this item. An entry holding -2 runs undo twice, one holding 1 runs redo once,
    // and 0 does nothing.
    const int steps = item->data(Qt::UserRole).toInt();
    for (int i = 0; i < std::abs(steps); ++i)
      if (!Act(steps < 0 ? "undo" : "redo")) break;
  });
  _status->setObjectName("Status");
  statusBar()->addWidget(_status, 1);
  statusBar()->addPermanentWidget(_selectionCount);
  // The canvas has already changed the selection through the session when it calls this, so only
  // the display is left to update.
  _canvas->OnSelectionChanged([this] { Sync(Change::Selection); });
  // Must come before the first Sync, which uses the undo, redo, View and Standard entries made
  // here.
  BuildMenus();
  resize(1280, 800);
  Sync();
}

KELStudioWindow::~KELStudioWindow() {
  // The bridges' widgets belong to the toolbars; the bridges go first.
  _bridges.clear();
}

bool KELStudioWindow::Act(const std::string& line) {
  const bool played = _session.Play(line);
  // The status is set before the Sync below, so that a drafting error shown by the action can
  // replace it. A refused line is synced as well, which puts a control or menu tick the person
  // changed back to the real state.
  if (!played) Tell(QString::fromStdString(_session.LastError()), true);
  else Tell(QString(), false);
  // A sync inside a sync (a bridge's signal while it is refreshed) waits for the outer one. Lines
  // that change the selection or the toolbar leave the drawing as it was.
  const std::string action = line.substr(0, line.find(' '));
  const bool drawing = !(action == "select" || action == "add" || action == "deselect" || action == "state" ||
                         action == "show" || action == "hide" || action == "press");
  if (!_syncing) Sync(drawing ? Change::Drawing : Change::Selection);
  return played;
}

void KELStudioWindow::Tell(const QString& message, bool error) {
  _status->setText(message);
  _status->setStyleSheet(error ? "color: #b00020;" : "");
}

QString KELStudioWindow::GetStatusText() const { return _status->text(); }

// The pointer is good until the toolbars are next rebuilt, which destroys all the bridges. Null
// when neither an id nor a key matches.
KELStudioBridge* KELStudioWindow::FindBridge(const std::string& idOrKey) const {
  for (const auto& b : _bridges)
    if (b->GetId() == idOrKey || b->GetKey() == idOrKey) return b.get();
  return nullptr;
}

void KELStudioWindow::RebuildToolbars() {
  // The bridges go before the toolbars are cleared, the same order as in the destructor.
  _bridges.clear();
  for (QToolBar* bar : _toolbars) bar->clear();
  _bridgedKeys.clear();
  for (const auto& [key, header] : _session.GetShownHeaders()) {
    // Noted even when no bridge can be made for the key. Sync compares this list with the shown
    // headers, and a key left out would make it rebuild the toolbars every time.
    _bridgedKeys.push_back(key);
    auto bridge = KELStudioBridge::Make(_session.GetToolbar(), key, header,
                                        [this](const std::string& line) { return Act(line); });
    if (!bridge) continue;
    // The toolbar of the key's group; a key of no group goes with the styles.
    std::size_t bar = _toolbars.size() - 1;
    for (std::size_t i = 0; i < ToolbarKeys().size(); ++i) {
      const auto& keys = ToolbarKeys()[i].second;
      if (std::find(keys.begin(), keys.end(), key) != keys.end()) bar = i;
    }
    _toolbars[bar]->addWidget(bridge->GetWidget());
    _bridges.push_back(std::move(bridge));
  }
  // A toolbar without a control shown takes no room.
  for (QToolBar* b : _toolbars) b->setVisible(!b->actions().isEmpty());
  // Places the toolbars with the sizes known so far, so the window is not left with stale breaks
  // until the timer fires.
  LayToolbars();
  // New widgets know their size once polished: laid again when Qt's loop comes back.
  QTimer::singleShot(0, this, [this] { LayToolbars(); });
}

void KELStudioWindow::LayToolbars() {
  // Rows filled in order, a toolbar that would not fit whole going to the next row: no control
  // is hidden in a toolbar's overflow menu while the window is wider than every toolbar.
  // Only the breaks that change are touched: each change lays the window out again.
  const int room = width() - 8;  // the toolbar area's own margins
  int used = 0;
  for (QToolBar* bar : _toolbars) {
    bool breaks = false;
    // Asks isHidden and not isVisible: before the window is shown no toolbar is visible, but only
    // those hidden on purpose are hidden. A hidden toolbar takes no width and loses its break.
    if (!bar->isHidden()) {
      const int wide = bar->sizeHint().width();
      // In a window 1280 wide the room is 1272. Toolbars of 600, 500 and 300 pixels put the first
      // two in one row (1100); the third would reach 1400, so it breaks and starts the next row at
      // 300. The first toolbar of a row never breaks, however wide it is.
      breaks = used > 0 && used + wide > room;
      used = (breaks ? 0 : used) + wide;
    }
    if (breaks && !toolBarBreak(bar)) insertToolBarBreak(bar);
    if (!breaks && toolBarBreak(bar)) removeToolBarBreak(bar);
  }
}

void KELStudioWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  LayToolbars();
}

void KELStudioWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Size hints can change once the widgets are shown and styled, so the rows are worked out again.
  LayToolbars();
}

void KELStudioWindow::Sync(Change change) {
  // Refreshing a bridge can make its widget signal as if the person had used it. With this set,
  // the Act that follows does not sync, so the toolbars are not rebuilt while the loop below walks
  // the bridges.
  _syncing = true;
  std::vector<std::string> shown;
  for (const auto& [key, header] : _session.GetShownHeaders()) shown.push_back(key);
  // The order counts as well as the keys. This has to happen before the bridges are synced, since
  // it may replace them all, and before SyncMenus, which ticks the View entries from the rebuilt
  // list.
  if (shown != _bridgedKeys) RebuildToolbars();
  for (const auto& bridge : _bridges) bridge->Sync();
  // Refresh reads the whole drawing again; for a selection or toolbar change a repaint is enough.
  if (change == Change::Drawing) _canvas->Refresh();
  else _canvas->update();
  SyncHistory();
  std::vector<std::string> errors = _session.TakeShownErrors();
  // When several errors came at once, the status line has room for the latest only.
  if (!errors.empty()) Tell(QString::fromStdString(errors.back()), true);
  _selectionCount->setText(QString("%1 selected").arg(_session.GetSelectionSize()));
  SyncMenus();
  LayToolbars();  // a combo's width follows its text
  _syncing = false;
}

void KELStudioWindow::SyncHistory() {
  // The history: the steps done (oldest first), then those undone, greyed; made again only when
  // the steps changed.
  std::vector<std::string> undo = KELUndoStack::Get().GetUndoNames(), redo = KELUndoStack::Get().GetRedoNames();
  // The count is zero only before the first filling, so the opening entry is made even when there
  // is nothing to undo or redo.
  if (_history->count() > 0 && undo == _historyUndo && redo == _historyRedo) return;
  _history->clear();
  auto* start = new QListWidgetItem("(the drawing as opened)");
  // Each entry carries the number of steps from the present state, negative for undo. With A, B
  // and C done, the opening entry holds -3, A holds -2, B holds -1 and C holds 0.
  start->setData(Qt::UserRole, -static_cast<int>(undo.size()));
  _history->addItem(start);
  for (std::size_t i = 0; i < undo.size(); ++i) {
    auto* item = new QListWidgetItem(QString::fromStdString(undo[i]));
    item->setData(Qt::UserRole, -static_cast<int>(undo.size() - 1 - i));
    _history->addItem(item);
  }
  // Row 0 is the opening entry, so the last step done is at the row equal to the number of steps.
  _history->setCurrentRow(static_cast<int>(undo.size()));
  // The step to be redone next is last in the names, so they are walked backwards: with X and Y in
  // the list, Y comes first with 1, then X with 2.
  for (std::size_t i = redo.size(); i-- > 0;) {
    auto* item = new QListWidgetItem(QString::fromStdString(redo[i]));
    item->setForeground(Qt::gray);
    item->setData(Qt::UserRole, static_cast<int>(redo.size() - i));
    _history->addItem(item);
  }
  _historyUndo = std::move(undo);
  _historyRedo = std::move(redo);
}

void KELStudioWindow::BuildMenus() {
  QMenu* file = menuBar()->addMenu("&File");
  file->addAction("&Record the session to…", this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, "Record the session", "session.session");
    // An empty path means the person cancelled the dialog, which is not an error.
    if (!path.isEmpty() && !_session.RecordTo(path.toStdString())) Tell("cannot write " + path, true);
  });
  file->addAction("Save a &screenshot…", this, [this] {
    const QString path = QFileDialog::getSaveFileName(this, "Screenshot", "studio.png", "PNG (*.png)");
    if (!path.isEmpty() && !grab().save(path)) Tell("cannot write " + path, true);
  });
  file->addSeparator();
  file->addAction("&Quit", QKeySequence::Quit, this, &QWidget::close);

  QMenu* edit = menuBar()->addMenu("&Edit");
  _undo = edit->addAction("Undo", QKeySequence::Undo, this, [this] { Act("undo"); });
  _redo = edit->addAction("Redo", QKeySequence(Qt::CTRL | Qt::Key_Y), this, [this] { Act("redo"); });
  edit->addSeparator();
  edit->addAction("Select &all", QKeySequence::SelectAll, this, [this] {
    // Selections made here do not pass through Act, so the Sync has to be called by hand.
    _session.Select(_canvas->AllObjects(), KELStudioSession::Selection::Replace);
    Sync(Change::Selection);
  });
  edit->addAction("Select &none", this, [this] {
    _session.Select({}, KELStudioSession::Selection::Replace);
    Sync(Change::Selection);
  });

  _viewMenu = menuBar()->addMenu("&View");
  _viewMenu->addAction("Zoom to &fit", QKeySequence(Qt::Key_F), this, [this] { _canvas->ZoomToFit(); });
  for (const auto& [name, keys] : ToolbarKeys()) {
    QMenu* group = _viewMenu->addMenu(QString::fromStdString(name) + " toolbar");
    for (const std::string& key : keys) {
      QAction* action = group->addAction(QString::fromStdString(key));
      action->setCheckable(true);
      action->setData(QString::fromStdString(key));
      // Connected to triggered, which fires when the person picks the entry, and not to toggled,
      // which would also fire when SyncMenus sets the tick and would play show and hide lines
      // nobody asked for.
      connect(action, &QAction::triggered, this, [this, key](bool on) { Act((on ? "show " : "hide ") + key); });
    }
  }

  QMenu* drafting = menuBar()->addMenu("&Drafting");
  _standardMenu = drafting->addMenu("&Standard");
  for (const char* name : kStandards) {
    QAction* action = _standardMenu->addAction(name);
    action->setCheckable(true);
    // The captured pointer refers to a string in the static table, so it stays valid for as long
    // as the menu does.
    connect(action, &QAction::triggered, this, [this, name] { Act(std::string("standard ") + name); });
  }
  drafting->addAction("Drafting &settings…", this, [this] { ShowSettings(); });
}

void KELStudioWindow::SyncMenus() {
  const std::vector<std::string> undo = KELUndoStack::Get().GetUndoNames(), redo = KELUndoStack::Get().GetRedoNames();
  _undo->setEnabled(!undo.empty());
  // The last name is the step that would be undone or redone next, and the menu text shows it.
  _undo->setText(undo.empty() ? "Undo" : QString("Undo %1").arg(QString::fromStdString(undo.back())));
  _redo->setEnabled(!redo.empty());
  _redo->setText(redo.empty() ? "Redo" : QString("Redo %1").arg(QString::fromStdString(redo.back())));
  // Zoom to fit has no submenu and is passed over; the key of every other entry is in its data,
  // set by BuildMenus.
  for (QAction* group : _viewMenu->actions())
    if (group->menu())
      for (QAction* key : group->menu()->actions()) {
        const std::string k = key->data().toString().toStdString();
        key->setChecked(std::find(_bridgedKeys.begin(), _bridgedKeys.end(), k) != _bridgedKeys.end());
      }
  KELString name;
  if (KELIDftStandard* s = _session.GetDocument()->GetStandard()) s->GetStandardName(name);
  const std::string standard = name.str();
  // A click has already flipped the tick of the entry by itself. Setting all of them from the
  // document leaves one ticked at most and corrects the tick when the line was refused.
  for (QAction* a : _standardMenu->actions()) a->setChecked(a->text().toStdString() == standard);
}

// Shows the stored settings in a modal dialog and, once accepted, plays one setting line for each
// value that differs. They go through Act so that they are kept in the session like any other
// action. Cancel changes nothing.
void KELStudioWindow::ShowSettings() {
  QDialog dialog(this);
  dialog.setObjectName("DraftingSettings");
  dialog.setWindowTitle("Drafting settings");
  auto* form = new QFormLayout(&dialog);
  KELSettingRepository* options = KELSettingRepository::GetRepository("DraftingOptions");
  std::vector<std::pair<std::string, QSpinBox*>> fields;
  for (const char* name : kSettings) {
    auto* field = new QSpinBox;
    field->setObjectName(name);
    field->setRange(-1000, 1000);
    int value = 0;
    // The value starts at 0 and stays so when there is no repository; the comparison after the
    // dialog starts the same way, so an untouched field plays no line.
    if (options) options->ReadAttr(name, &value, 1);
    field->setValue(value);
    form->addRow(name, field);
    fields.emplace_back(name, field);
  }
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  form->addRow(buttons);
  connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  if (dialog.exec() != QDialog::Accepted) return;
  // The fields belong to the dialog, which is a local of this method, so they can still be read
  // after it has closed.
  for (auto& [name, field] : fields) {
    int value = 0;
    if (options) options->ReadAttr(name.c_str(), &value, 1);
    if (value != field->value()) Act("setting " + name + " " + std::to_string(field->value()));
  }
}

void KELStudioWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    // Escape empties the selection just as Select none does; other keys keep the main window's own
    // handling.
    _session.Select({}, KELStudioSession::Selection::Replace);
    Sync(Change::Selection);
    return;
  }
  QMainWindow::keyPressEvent(event);
}
