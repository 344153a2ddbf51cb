/*
 * Builds Qt controls that stand in for the host's dialogs, and turns clicks, picks and typed text
 * into command lines. Make looks at what the header's dialog contains and creates the matching
 * bridge. From then on state flows one way through Sync (host to Qt) and actions flow the other
 * way through Play, as a line such as "pick ID #2". The Sync methods share one pattern: find the
 * host widget, watch it, work out the sensitivity, copy the value, then finish with SyncCommon. A
 * neutral control shows no value at all, so each kind blanks its own field, picture or pressed
 * state.
 */
#include "KELStudioBridges.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <cstdio>

#include "KEL2DViewer.h"
#include "KELComboColor.h"
#include "KELComboDashed.h"
#include "KELComboSymbol.h"
#include "KELComboWeight.h"
#include "KELCommandHeader.h"
#include "KELDlgCombo.h"
#include "KELDlgIconBox.h"
#include "KELDlgMenu.h"
#include "KELDlgPushButton.h"
#include "KELDlgQuantity.h"
#include "KELDlgSpinner.h"
#include "KELDrwEditionPanel.h"
#include "KELDrwEngineeringSymbolsIconBox.h"
#include "KELDrwHeaderPattern.h"
#include "KELDrwPatternChooserCmd.h"
#include "KELDrwPropertiesHeader.h"
#include "KELPatternFrameChooser.h"
#include "KELSessionDistinctValues.h"
#include "KELSessionRunner.h"
#include "KELSessionWidgets.h"
#include "KELStudioPictures.h"

// The header is read here, so it must not be null. Its identifier is copied into _id once; that
// text names the control in the lines played, serves as the Qt object name and is the tooltip's
// last resort.
KELStudioBridge::KELStudioBridge(KELFrmToolbar* toolbar, std::string key, KELCommandHeader* header, Act act)
    : _toolbar(toolbar), _key(std::move(key)), _id(header->GetID().str()), _header(header), _act(std::move(act)) {}

// The watcher goes first, so that a deletion in the host can no longer reach a bridge that is
// being destroyed. _owned is a QPointer: when the toolbar has already deleted the widget it reads
// null and the delete does nothing. Deleting the widget also drops a sync still waiting in the
// timer, because the widget is that timer's context object.
KELStudioBridge::~KELStudioBridge() {
  if (_watcher) _watcher->Release();
  delete _owned.data();
}

// The Sync methods call this with whatever widget they have just found, so the common case is the
// same widget again, and the subscription is then left alone. For a different widget the old
// watcher is released before a new one is made; for null the bridge ends up watching nothing.
void KELStudioBridge::Watch(KELDialog* widget) {
  if (widget && _watched.Get() == static_cast<KELBaseUnknown*>(widget)) return;
  // A watcher of its own per widget: released, it takes its callback off a widget still alive.
  if (_watcher) _watcher->Release();
  _watcher = nullptr;
  _watched = widget ? KELBaseUnknown_WR(widget) : KELBaseUnknown_WR();
  if (!widget) return;
  _watcher = new KELEventSubscriber();
  // Told from the widget's destructor, inside the host's idle time: nothing is read there; the
  // sync waits for Qt's loop (and is dropped with the Qt widget).
  _watcher->AddCallback(widget, KELCommand::Delete(), [this](const KELCallbackEvent&) {
    if (_owned) QTimer::singleShot(0, _owned.data(), [this] { Sync(); });
  });
}

// The null test comes before the header's own answer: a control whose host widget is gone shows as
// disabled even if its header would report something else.
unsigned long KELStudioBridge::Sensitivity(const KELDialog* host) const {
  if (!host) return KELSensDisabled;
  // A property header knows its control's sensitivity (a chooser's button may not carry it).
  if (auto* property = dynamic_cast<KELDrwPropertiesHeader*>(_header)) return property->GetSensitivity();
  return host->GetSensitivity();
}

// A missing starter, representation or dialog gives null at any step. Callers must expect that and
// should not keep the result beyond the current call, because the next sync may find another
// dialog.
KELDialog* KELStudioBridge::HostDialog() const {
  KELCmdStarter* starter = _toolbar->FindStarter(_header);
  KELCmdStarterRep* rep = starter ? starter->GetRep() : nullptr;
  return rep ? rep->GetDialog() : nullptr;
}

// A neutral control stays enabled, so the person can still give all the objects one value; it is
// greyed when there is no host widget or the host says disabled. Callers set the value first and
// come here last with the sensitivity they used for it, so that value and look agree.
void KELStudioBridge::SyncCommon(QWidget* widget, KELDialog* host, unsigned long sensitivity) {
  const bool neutral = sensitivity == KELSensNeutral;
  widget->setEnabled(host && sensitivity != KELSensDisabled);
  if (widget->property("neutral").toBool() != neutral) {
    widget->setProperty("neutral", neutral);
    // The style sheet's neutral rule is applied again to the widget and its children.
    widget->style()->unpolish(widget);
    // Qt does not re-evaluate property selectors when a dynamic property changes, hence the
    // unpolish and polish pair. It runs just when the neutral state flips, so repeated syncs with
    // the same state skip it.
    widget->style()->polish(widget);
    // The neutral rules select QToolButton and QLineEdit. A spinner's or an icon box's frame is a
    // plain QWidget that no rule matches, so the property has to be set on the field and buttons
    // inside it.
    for (QWidget* child : widget->findChildren<QWidget*>()) {
      child->setProperty("neutral", neutral);
      child->style()->unpolish(child);
      child->style()->polish(child);
    }
  }
}

// The short help is preferred, then the general help; the long help follows on a line of its own
// unless it repeats the first text. With short help "Bold" and long help "Makes the text bold" the
// tip has two lines. With no help text at all the identifier is shown, so the tip is not empty.
QString KELStudioBridge::ToolTip() const {
  KELDialog* host = HostDialog();
  QString tip;
  if (host) {
    tip = QString::fromStdString(host->GetShortHelp().str());
    if (tip.isEmpty()) tip = QString::fromStdString(host->GetHelp().str());
    const QString help = QString::fromStdString(host->GetLongHelp().str());
    if (!help.isEmpty() && help != tip) tip += (tip.isEmpty() ? "" : "\n") + help;
  }
  if (tip.isEmpty()) tip = QString::fromStdString(_id);
  // The whole dialog is passed here, not the inner widget that the Sync methods pass. When the
  // distinct values cannot be had, or there are none, the tip simply ends with the help texts.
  if (Sensitivity(host) == KELSensNeutral) {
    KELSessionDistinct distinct;
    if (KELSessionDistinctValues(_header, host, distinct) && !distinct.Empty())
      tip += "\nThe selected objects hold: " + QString::fromStdString(distinct.Text());
  }
  return tip;
}

namespace {
// Shows a bridge's tooltip, made when asked, over its widget and the widget's children.
class TipFilter : public QObject {
 public:
  TipFilter(QObject* parent, const KELStudioBridge* bridge) : QObject(parent), _bridge(bridge) {}
  // The text is asked for at the moment the tip appears, so it reflects the host's present state
  // without any sync. Returning true stops Qt from handling the tooltip event itself; other events
  // pass through untouched.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ToolTip) return false;
    auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), _bridge->ToolTip(), qobject_cast<QWidget*>(watched));
    return true;
  }

 private:
  const KELStudioBridge* _bridge;
};
}  // namespace

// Covers the children that exist at the time of the call. A bridge that creates children later has
// to call this again, as the icon box does after rebuilding its buttons. The filter is a child of
// the first widget passed and dies with it.
void KELStudioBridge::WatchToolTips(QWidget* widget) const {
  if (!_tipFilter) _tipFilter = new TipFilter(widget, this);
  // Installing again moves a filter to the front: each widget has it once.
  widget->installEventFilter(_tipFilter);
  for (QWidget* child : widget->findChildren<QWidget*>()) child->installEventFilter(_tipFilter);
}

// The menu is built afresh at each right click from the host's menu: first the one with the known
// name, else one found by its type. A control whose host has neither shows nothing.
void KELStudioBridge::OfferSetupMenu(QWidget* widget) {
  widget->setContextMenuPolicy(Qt::CustomContextMenu);
  QObject::connect(widget, &QWidget::customContextMenuRequested, widget, [this, widget](const QPoint& at) {
    KELDialog* host = HostDialog();
    auto* menu = host ? dynamic_cast<KELDlgContextualMenu*>(host->FindChild("DrwHeaderSetupMenu")) : nullptr;
    if (!menu) menu = KELSessionFindWidget<KELDlgContextualMenu>(host);
    if (!menu) return;
    QMenu qmenu;
    // Entries that are not push items are left out. An entry with no title shows its name, and the
    // name is stored in the action in either case, because the line played identifies the item by
    // name while the title is just what the person reads.
    for (KELDialog* item : menu->GetItems()) {
      auto* push = dynamic_cast<KELDlgPushItem*>(item);
      if (!push) continue;
      QString title = QString::fromStdString(push->GetTitle().str());
      if (title.isEmpty()) title = QString::fromStdString(push->GetName().str());
      QAction* action = qmenu.addAction(title);
      action->setData(QString::fromStdString(push->GetName().str()));
      action->setEnabled(push->GetSensitivity() != KELSensDisabled);
    }
    QAction* chosen = qmenu.exec(widget->mapToGlobal(at));
    if (!chosen) return;
    const std::string item = chosen->data().toString().toStdString();
    // A refused line stops here, so a panel is looked for after an accepted item only. Most of the
    // work that follows exists to answer that panel: whichever way the person leaves the question,
    // a line is played that closes it with ok or cancel.
    if (!Play("menu " + _id + " " + item)) return;
    // An item that opens an edition panel: its value asked for, then OK or Cancel.
    KELDrwEditionPanel* panel = OpenPanel();
    if (!panel) return;
    const QString title = QString::fromStdString(_id + " — " + item);
    if (KELDlgSpinner* spinner = panel->GetSpinner()) {
      double low = 0, high = 0, step = 0;
      spinner->GetMinMaxStep(low, high, step);
      bool ok = false;
      // The host's own limits and step bound the question; a step of zero or less falls back to 1,
      // so that the arrows of the input field still move the value. Cancel sets ok to false, and
      // the value is then left out of the line.
      const double value = QInputDialog::getDouble(widget, title, QString::fromStdString(item), spinner->GetValue(),
                                                   low, high, 6, &ok, Qt::WindowFlags(), step > 0 ? step : 1);
      char text[64];
      std::snprintf(text, sizeof text, "%.10g", value);
      Play("panel " + _id + (ok ? std::string(" ") + text + " ok" : std::string(" cancel")));
      return;
    }
    // A panel without a spinner has no value to ask for, so a yes or no question stands in for its
    // OK and Cancel.
    const bool ok = QMessageBox::question(widget, title, QString::fromStdString(item)) == QMessageBox::Yes;
    Play("panel " + _id + (ok ? " ok" : " cancel"));
  });
}

KELDrwEditionPanel* KELStudioBridge::OpenPanel() const {
  KELCmdStarter* starter = _toolbar->FindStarter(_header);
  KELCmdStarterRep* rep = starter ? starter->GetRep() : nullptr;
  if (!rep) return nullptr;
  // Panels already marked for destruction are skipped, since a closed one may still be among the
  // children. If several are open, the last child wins.
  KELDrwEditionPanel* panel = nullptr;
  for (KELCommand* c : rep->GetChildren())
    if (auto* p = dynamic_cast<KELDrwEditionPanel*>(c); p && !p->IsDestructionRequested()) panel = p;
  return panel;
}

namespace {

// A check button: a checkable tool button with the host widget's icon.
class CheckBridge : public KELStudioBridge {
 public:
  CheckBridge(KELFrmToolbar* t, std::string k, KELCommandHeader* h, Act a)
      : KELStudioBridge(t, std::move(k), h, std::move(a)), _button(Own(new QToolButton)) {
    _button->setCheckable(true);
    _button->setAutoRaise(true);
    _button->setObjectName(QString::fromStdString(GetId()));
    // The clicked signal comes from the person's click and not from setChecked, so a sync cannot
    // play a line. Qt has already toggled the button by then; the next Sync puts it to the state
    // the host really holds.
    QObject::connect(_button, &QToolButton::clicked, _button, [this] { Play("click " + GetId()); });
    OfferSetupMenu(_button);
  }
  QWidget* GetWidget() override { return _button; }
  void Sync() override {
    auto* host = KELSessionFindWidget<KELDlgCheckButton>(HostDialog());
    Watch(host);
    const unsigned long s = Sensitivity(host);
    QSignalBlocker block(_button);
    // Pressed needs three things: a host, a state that is not neutral, and the host's check being
    // on.
    _button->setChecked(host && s != KELSensNeutral && host->GetState() == KELDlgChkOn);
    // The picture is looked up until one is found and then kept. Without one the identifier serves
    // as the label with "Drw" taken out, so "DrwBold" would read "Bold".
    if (host && _button->icon().isNull()) {
      QIcon icon = KELStudioIcon(host->GetIconName().str());
      if (icon.isNull()) _button->setText(QString::fromStdString(GetId()).remove("Drw"));
      else _button->setIcon(icon);
    }
    SyncCommon(_button, host, s);
  }

 private:
  QToolButton* _button;
};

// A combo, and the attribute combos built on one: lines with their pictures, editable where the
// host's is, the host's list refilled when the person opens it.
class ComboBridge : public KELStudioBridge {
  class Box : public QComboBox {
   public:
    explicit Box(ComboBridge* bridge) : _bridge(bridge) {}
    void showPopup() override {
      // The host may change its lines when its list drops, so it is dropped and read again before
      // Qt's list opens. In the other order the person would see the old lines.
      _bridge->DropDown();
      QComboBox::showPopup();
    }
    void hidePopup() override {
      QComboBox::hidePopup();
      _bridge->CloseUp();
    }

   private:
    ComboBridge* _bridge;
  };

 public:
  ComboBridge(KELFrmToolbar* t, std::string k, KELCommandHeader* h, Act a)
      : KELStudioBridge(t, std::move(k), h, std::move(a)), _box(Own(new Box(this))) {
    _box->setObjectName(QString::fromStdString(GetId()));
    // As wide as ten characters whatever its lines (a long frame name would widen the toolbar);
    // its list as wide as its longest line.
    _box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    _box->setMinimumContentsLength(10);
    // The position is counted from 0 and equals the host's line number, because Sync adds the
    // lines in the host's order: the third line plays as "#2".
    QObject::connect(_box, &QComboBox::activated, _box, [this](int index) {
      _picking = true;
      Play("pick " + GetId() + " #" + std::to_string(index));
      _picking = false;
    });
    OfferSetupMenu(_box);
  }
  QWidget* GetWidget() override { return _box; }
  void DropDown() {
    // A list that is already dropped is not dropped again. The Sync that follows brings the
    // refilled lines into the box.
    if (auto* host = HostCombo(); host && !host->IsDropped()) {
      host->DropDown();
      Sync();
    }
  }
  void CloseUp() {
    // A pick closes the host's list itself.
    if (auto* host = HostCombo(); host && host->IsDropped() && !_picking) host->CloseUp();
  }
  // The steps build on each other: whether the box is editable, then its lines, then the selected
  // index, then the field's text, which is taken from the selected line. With no host widget the
  // box keeps its last contents and SyncCommon disables it.
  void Sync() override {
    KELDlgCombo* host = HostCombo();
    Watch(host);
    const unsigned long s = Sensitivity(host);
    QSignalBlocker block(_box);
    if (host) {
      const bool editable = (host->GetStyle() & KELDlgComboEditable) != 0;
      if (_box->isEditable() != editable) {
        // Qt creates a new line edit each time a box becomes editable, so the field's settings and
        // its Return connection are made here and not in the constructor.
        _box->setEditable(editable);
        if (editable) {
          _box->setMinimumContentsLength(9);
          _box->setInsertPolicy(QComboBox::NoInsert);
          _box->setCompleter(nullptr);  // the field shows what the host's does, never a guess
          QObject::connect(_box->lineEdit(), &QLineEdit::returnPressed, _box, [this] {
            Play("type " + GetId() + " " + KELSessionQuoted(_box->lineEdit()->text().toStdString()));
          });
        }
      }
      std::vector<QString> lines;
      for (int i = 0; i < host->GetLineCount(); ++i)
        lines.push_back(QString::fromStdString(host->GetLineText(i).str()));
      // The items are compared by text, and equal lists are left as they are. Otherwise the box is
      // emptied and filled again; clearing loses the current index, which is why the selection is
      // set further down.
      bool same = static_cast<int>(lines.size()) == _box->count();
      for (int i = 0; same && i < _box->count(); ++i) same = _box->itemText(i) == lines[static_cast<std::size_t>(i)];
      if (!same) {
        _box->clear();
        for (int i = 0; i < host->GetLineCount(); ++i)
          _box->addItem(Picture(host, i), lines[static_cast<std::size_t>(i)]);
        _box->view()->setMinimumWidth(_box->view()->sizeHintForColumn(0) + 24);
      }
      const QString placeholder = s == KELSensNeutral ? "(varies)" : "";
      if (_box->placeholderText() != placeholder) _box->setPlaceholderText(placeholder);
      if (_box->isEditable() && _box->lineEdit()->placeholderText() != placeholder)
        _box->lineEdit()->setPlaceholderText(placeholder);
      // Index -1 means no line is selected. It is what lets a box that is not editable display its
      // placeholder, so a neutral control reads "(varies)".
      const int selected = s == KELSensNeutral ? -1 : host->GetSelect();
      _box->setCurrentIndex(selected);
      // The selected line's text, else the field's (what the host shows either way). Set only
      // when it differs: setting a field lays it out again.
      if (_box->isEditable()) {
        const QString text = s == KELSensNeutral ? QString()
                             : selected >= 0     ? lines[static_cast<std::size_t>(selected)].trimmed()
                                                 : QString::fromStdString(host->GetField().str()).trimmed();
        if (_box->lineEdit()->text() != text) _box->lineEdit()->setText(text);
      }
    }
    SyncCommon(_box, host, s);
  }

 private:
  KELDlgCombo* HostCombo() const { return KELSessionFindWidget<KELDlgCombo>(HostDialog()); }
  // The picture of an attribute combo's line (a swatch, a dashed line, a weight, a point mark),
  // else the line's own icon.
  QIcon Picture(KELDlgCombo* combo, int line) const {
    // The colour combo is tested first and ends the search: a line with no colour of its own gets
    // an empty icon and not a picture of another kind. For the other combos an icon from the
    // resources takes precedence over one drawn from the line's number.
    KELDialog* host = HostDialog();
    if (auto* colour = KELSessionFindWidget<KELComboColor>(host)) {
      unsigned r = 0, g = 0, b = 0;
      if (colour->GetLineColor(line, r, g, b)) return KELStudioColorSwatch(QColor(int(r), int(g), int(b)));
      return QIcon();
    }
    // The line's own icon from the host's resources, else a picture drawn here.
    if (QIcon icon = KELStudioIcon(combo->GetLineIconName(line).str()); !icon.isNull()) return icon;
    if (auto* dashed = KELSessionFindWidget<KELComboDashed>(host))
      return KELStudioLineTypePicture(dashed->GetNumber(line));
    if (auto* weight = KELSessionFindWidget<KELComboWeight>(host))
      return KELStudioWeightPicture(weight->GetNumber(line));
    if (auto* symbol = KELSessionFindWidget<KELComboSymbol>(host))
      return KELStudioPointTypePicture(symbol->GetNumber(line));
    return KELStudioIcon(combo->GetLineIconName(line).str());
  }
  Box* _box;
  // True just while a pick's line is being played, so that a close-up reached during it leaves the
  // host's list to the pick.
  bool _picking = false;
};

// A spinner: a field with arrows. What is typed goes to the host's parser (units,
// expressions); its refusal is shown by the window.
class SpinnerBridge : public KELStudioBridge {
 public:
  SpinnerBridge(KELFrmToolbar* t, std::string k, KELCommandHeader* h, Act a)
      : KELStudioBridge(t, std::move(k), h, std::move(a)), _frame(Own(new QWidget)), _field(new QLineEdit) {
    _frame->setObjectName(QString::fromStdString(GetId()));
    auto* layout = new QHBoxLayout(_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    _field->setObjectName("field");
    _field->setFixedWidth(84);
    layout->addWidget(_field);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    for (int step : {1, -1}) {
      auto* arrow = new QToolButton;
      arrow->setObjectName(step > 0 ? "up" : "down");
      arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
      arrow->setFixedSize(16, 11);
      // The loop builds both arrows the same way; step is captured by value as 1 or -1 and becomes
      // the direction passed to Step.
      QObject::connect(arrow, &QToolButton::clicked, arrow, [this, step] { Step(step); });
      arrows->addWidget(arrow);
    }
    layout->addLayout(arrows);
    QObject::connect(_field, &QLineEdit::returnPressed, _field, [this] {
      Play("type " + GetId() + " " + KELSessionQuoted(_field->text().toStdString()));
      // Runs whether or not the line was accepted, so the typed text gives way to the host's value
      // in the host's own format.
      Sync();
    });
    OfferSetupMenu(_field);
  }
  QWidget* GetWidget() override { return _frame; }
  void Sync() override {
    auto* host = KELSessionFindWidget<KELDlgSpinner>(HostDialog());
    Watch(host);
    const unsigned long s = Sensitivity(host);
    // A neutral or missing spinner empties the field, which is needed for the placeholder to
    // appear. The text is replaced only when it differs, which spares the cursor during repeated
    // syncs.
    const QString text = host && s != KELSensNeutral ? QString::fromStdString(Shown(*host)) : QString();
    if (_field->text() != text) _field->setText(text);
    const QString placeholder = s == KELSensNeutral ? "(varies)" : "";
    if (_field->placeholderText() != placeholder) _field->setPlaceholderText(placeholder);
    SyncCommon(_frame, host, s);
  }

 private:
  // As the user reads it: in the display unit, with the spinner's decimals.
  static std::string Shown(const KELDlgSpinner& spinner) {
    // The host's value is divided by the unit's factor before it is formatted. With a factor of
    // 0.001 and the symbol "mm", a value of 0.0025 becomes 2.5 and is followed by " mm". A unit
    // with an empty symbol leaves the bare number.
    KELDlgUnitInfo unit = KELDlgGetUnitInfo(spinner.GetUnit());
    std::string value = spinner.FormatNumber(spinner.GetValue() / unit.toMKS).str();
    if (*unit.symbol) value += std::string(" ") + unit.symbol;
    return value;
  }
  // An arrow types the next value: the line replays as the same step.
  void Step(int direction) {
    auto* host = KELSessionFindWidget<KELDlgSpinner>(HostDialog());
    if (!host) return;
    double low = 0, high = 0, step = 0;
    host->GetMinMaxStep(low, high, step);
    // The sum is made in the host's unit and converted for the line afterwards. With a factor of
    // 0.001, a value of 0.0095, a step of 0.001 and an upper limit of 0.01, the up arrow gives
    // 0.0105, which is held at 0.01 and typed as 10. The clamp requires low not to exceed high.
    const double next = std::clamp(host->GetValue() + direction * step, low, high);
    KELDlgUnitInfo unit = KELDlgGetUnitInfo(host->GetUnit());
    char text[64];
    std::snprintf(text, sizeof text, "%.10g", next / unit.toMKS);
    Play("type " + GetId() + " " + text + (*unit.symbol ? std::string(" ") + unit.symbol : std::string()));
  }
  QWidget* _frame;
  QLineEdit* _field;
};

// An icon box (and the symbol box): a group of tool buttons, the selected one pressed.
class IconBoxBridge : public KELStudioBridge {
 public:
  IconBoxBridge(KELFrmToolbar* t, std::string k, KELCommandHeader* h, Act a)
      : KELStudioBridge(t, std::move(k), h, std::move(a)), _frame(Own(new QWidget)) {
    _frame->setObjectName(QString::fromStdString(GetId()));
    auto* layout = new QHBoxLayout(_frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    OfferSetupMenu(_frame);
  }
  QWidget* GetWidget() override { return _frame; }
  void Sync() override {
    KELDlgIconBox* box = KELSessionFindWidget<KELDlgIconBox>(HostDialog());
    Watch(box);
    const unsigned long s = Sensitivity(box);
    // A box may have children that are not icons, so two numberings exist. If children 0, 2 and 3
    // are icons, the second button stands for child 2; the box's selection is compared with the
    // child index, while a click plays the button's own position, "#1".
    std::vector<int> icons;  // child indexes of the icons, in order
    if (box)
      for (int i = 0; i < box->GetChildren().Size(); ++i)
        if (box->GetIcon(i)) icons.push_back(i);
    auto* symbols = dynamic_cast<KELDrwEngineeringSymbolsIconBox*>(box);
    // Buttons and icons must match one to one for the loop below. When the box is missing the list
    // is empty: old buttons are removed and the loop does not touch the null box.
    if (icons.size() != _buttons.size()) Rebuild(box, icons, symbols);
    for (std::size_t n = 0; n < icons.size(); ++n) {
      KELDialog* icon = box->GetIcon(icons[n]);
      auto* check = dynamic_cast<KELDlgCheckButton*>(icon);
      const bool selected = box->GetSelect() == icons[n];
      // An icon that is itself a check button must be both the selected one and on, so it can be
      // selected yet shown released. Other icons go by the selection alone.
      _buttons[n]->setChecked(s != KELSensNeutral && (check ? selected && check->GetState() == KELDlgChkOn : selected));
      _buttons[n]->setVisible(icon->GetVisibility() != 0 || !symbols);
    }
    SyncCommon(_frame, box, s);
  }

 private:
  void Rebuild(KELDlgIconBox* box, const std::vector<int>& icons, KELDrwEngineeringSymbolsIconBox* symbols) {
    for (QToolButton* b : _buttons) delete b;
    _buttons.clear();
    for (std::size_t n = 0; n < icons.size(); ++n) {
      KELDialog* icon = box->GetIcon(icons[n]);
      auto* button = new QToolButton;
      button->setCheckable(true);
      button->setAutoRaise(true);
      std::string name = icon->GetIconName().str();
      // The symbol names are counted from 1, the icons here from 0, hence the + 1. The name
      // becomes the object name, and the label as well when no picture is found.
      if (symbols && n < static_cast<std::size_t>(symbols->GetSymbolNames().Size()))
        name = symbols->GetSymbolNames()[static_cast<int>(n) + 1].str();
      QIcon picture = KELStudioIcon(icon->GetIconName().str());
      // A symbol's button may carry a monochrome picture instead of an icon.
      if (auto* push = dynamic_cast<KELDlgPushButton*>(icon); picture.isNull() && push && push->GetBitmap().width > 0)
        picture = QIcon(KELStudioBitmap(push->GetBitmap()));
      if (picture.isNull()) button->setText(QString::fromStdString(name).remove("I_"));
      else button->setIcon(picture);
      button->setObjectName(QString::fromStdString(name));
      QObject::connect(button, &QToolButton::clicked, button,
                       [this, n] { Play("choose " + GetId() + " #" + std::to_string(n)); });
      _frame->layout()->addWidget(button);
      _buttons.push_back(button);
    }
    // The buttons are new, so they do not yet carry the tooltip filter.
    WatchToolTips(_frame);
  }
  QWidget* _frame;
  std::vector<QToolButton*> _buttons;
};

// The chooser: a button with the host's picture; pressing it opens the host's dialog (at idle),
// shown here as rows with their pictures, OK and Cancel.
class ChooserBridge : public KELStudioBridge {
 public:
  ChooserBridge(KELFrmToolbar* t, std::string k, KELCommandHeader* h, Act a)
      : KELStudioBridge(t, std::move(k), h, std::move(a)), _button(Own(new QToolButton)) {
    _button->setObjectName(QString::fromStdString(GetId()));
    _button->setIconSize(QSize(28, 28));
    QObject::connect(_button, &QToolButton::clicked, _button, [this] { Press(); });
    OfferSetupMenu(_button);
  }
  // The dialog goes with the bridge, told nothing: the window is closing or the control hidden.
  ~ChooserBridge() override {
    if (_dialog) {
      _dialog->disconnect();
      delete _dialog.data();
    }
  }
  QWidget* GetWidget() override { return _button; }
  void Sync() override {
    KELDialog* host = HostDialog();
    auto* push = KELSessionFindWidget<KELDlgPushButton>(host);
    Watch(push);
    const unsigned long s = Sensitivity(push);
    QPixmap picture(28, 28);
    picture.fill(Qt::white);
    // The picture starts as a white square and is put on the button in any case, so a neutral
    // chooser or one without a viewer shows it blank. Otherwise the viewer's frame is fitted into
    // 26 by 26 pixels, which leaves room for the grey border.
    if (auto* viewer = KELSessionFindWidget<KEL2DViewer>(host); viewer && s != KELSensNeutral) {
      QPainter p(&picture);
      p.setRenderHint(QPainter::Antialiasing);
      const KEL2DViewer::Frame& f = viewer->GetFrame();
      for (KEL2DBagRep* bag : viewer->GetReps())
        KELStudioDrawBag(p, *bag, QRectF(f.xmin, f.ymin, f.xmax - f.xmin, f.ymax - f.ymin), QRectF(1, 1, 26, 26));
      p.setPen(Qt::gray);
      p.drawRect(0, 0, 27, 27);
    }
    _button->setIcon(QIcon(picture));
    SyncCommon(_button, push, s);
  }

 private:
  void Press();
  QToolButton* _button;
  QPointer<QDialog> _dialog;  // the open dialog, at most one
};

}  // namespace

void ChooserBridge::Press() {
  // While the dialog is open another press just brings it forward and plays nothing, so the host
  // is not asked to open its own a second time.
  if (_dialog && _dialog->isVisible()) {
    _dialog->raise();
    return;
  }
  // The host's dialog is looked up after the press has been played, since that line is what opens
  // it. When the header is of another kind, or there is no dialog, no window is shown.
  if (!Play("press " + GetId())) return;
  auto* pattern = dynamic_cast<KELDrwHeaderPattern*>(GetHeader());
  KELDrwPatternChooserCmd* chooser = pattern ? pattern->GetChooser() : nullptr;
  KELPatternFrameChooser* host = chooser ? chooser->GetDialog() : nullptr;
  if (!host) return;
  // Shown without blocking the host: the person picks rows, then OK, Cancel or the close box.
  auto* dialog = new QDialog(_button->window());
  // The dialog deletes itself on closing and the QPointer then turns null, which lets the next
  // press open a new one.
  _dialog = dialog;
  dialog->setObjectName("PatternDialog");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(QString::fromStdString(host->GetTitle().str()));
  auto* layout = new QVBoxLayout(dialog);
  auto* rows = new QListWidget;
  rows->setIconSize(QSize(32, 32));
  for (int i = 0; i < host->GetRowCount(); ++i) {
    QPixmap picture(32, 32);
    picture.fill(Qt::white);
    if (const KEL2DBagRep* bag = host->GetRowPicture(i)) {
      QPainter p(&picture);
      KELStudioDrawBag(p, *bag, QRectF(-11, -11, 22, 22), QRectF(1, 1, 30, 30));
    }
    rows->addItem(new QListWidgetItem(QIcon(picture), QString::fromStdString(host->GetRowName(i))));
  }
  layout->addWidget(rows);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  layout->addWidget(buttons);
  // Shared by the three handlers, which outlive this method. OK and Cancel set it before closing,
  // because closing also emits finished; without the flag a "close" line would follow "ok". The
  // close box leaves it false, and finished then plays "close".
  auto done = std::make_shared<bool>(false);
  const std::string id = GetId();
  // Capturing the bridge is sound because its destructor deletes a dialog that is still open.
  auto act = [this](const std::string& line) { return Play(line); };
  // Each change of row is played at once, so the host's dialog follows the list before OK. A row
  // of -1 means that no row is current and plays nothing.
  QObject::connect(rows, &QListWidget::currentRowChanged, dialog, [act, id](int row) {
    if (row >= 0) act("dialog " + id + " pick #" + std::to_string(row));
  });
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, [=] {
    *done = true;
    act("dialog " + id + " ok");
    dialog->close();
  });
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, [=] {
    *done = true;
    act("dialog " + id + " cancel");
    dialog->close();
  });
  QObject::connect(dialog, &QDialog::finished, dialog, [=] {
    if (!*done) act("dialog " + id + " close");
    *done = true;
  });
  dialog->show();
}

std::unique_ptr<KELStudioBridge> KELStudioBridge::Make(KELFrmToolbar* toolbar, const std::string& key,
                                                       KELCommandHeader* header, Act act) {
  // A header without a dialog gives null, as does a dialog with none of the widgets tested below,
  // so the caller must check the result.
  KELCmdStarter* starter = toolbar->FindStarter(header);
  KELCmdStarterRep* rep = starter ? starter->GetRep() : nullptr;
  KELDialog* dialog = rep ? rep->GetDialog() : nullptr;
  std::unique_ptr<KELStudioBridge> bridge;
  if (!dialog) return bridge;
  // The most specific kind first: a chooser holds a push button, an icon box holds buttons.
  if (KELSessionFindWidget<KEL2DViewer>(dialog) && KELSessionFindWidget<KELDlgPushButton>(dialog))
    bridge = std::make_unique<ChooserBridge>(toolbar, key, header, std::move(act));
  else if (KELSessionFindWidget<KELDlgIconBox>(dialog))
    bridge = std::make_unique<IconBoxBridge>(toolbar, key, header, std::move(act));
  else if (KELSessionFindWidget<KELDlgCheckButton>(dialog))
    bridge = std::make_unique<CheckBridge>(toolbar, key, header, std::move(act));
  else if (KELSessionFindWidget<KELDlgCombo>(dialog))
    bridge = std::make_unique<ComboBridge>(toolbar, key, header, std::move(act));
  else if (KELSessionFindWidget<KELDlgSpinner>(dialog))
    bridge = std::make_unique<SpinnerBridge>(toolbar, key, header, std::move(act));
  if (bridge) bridge->WatchToolTips(bridge->GetWidget());
  return bridge;
}
