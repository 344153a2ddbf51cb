// Qt widgets that mirror the host widgets of one toolbar header: a bridge per kind of host widget
// (check button, combo and the attribute combos, spinner, icon box and symbol box, the chooser's
// push button). A bridge finds its host widget again at every sync (toolbar → starter →
// representation → dialog), since representations are rebuilt and widgets die at host idle; it
// reads the widget's value, sensitivity and help, and hands what the person does to the session
// as the line the session runner would play.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

#include "KELBaseUnknown.h"

class KELCommandHeader;
class KELEventSubscriber;
class KELDialog;
class KELDrwEditionPanel;
class KELFrmToolbar;

class KELStudioBridge {
 public:
  // Plays a line; false when it was refused (the window has told the person why).
  using Act = std::function<bool(const std::string& line)>;
  // Takes its Qt widget with it: the widget calls back into the bridge.
  virtual ~KELStudioBridge();
  // The Qt widget placed in the toolbar (owned by the toolbar once placed).
  virtual QWidget* GetWidget() = 0;
  // Reads the host widget again; the Qt widget shows what it shows.
  virtual void Sync() = 0;
  const std::string& GetKey() const { return _key; }
  const std::string& GetId() const { return _id; }
  KELCommandHeader* GetHeader() const { return _header; }
  // The tooltip: the host's help texts and, for a neutral control, what its objects hold, each
  // value with the number of objects holding it.
  QString ToolTip() const;

  // The bridge for the header's host widget, null when its toolbar representation has none the
  // workbench knows.
  static std::unique_ptr<KELStudioBridge> Make(KELFrmToolbar* toolbar, const std::string& key, KELCommandHeader* header,
                                               Act act);

 protected:
  KELStudioBridge(KELFrmToolbar* toolbar, std::string key, KELCommandHeader* header, Act act);
  // The dialog of the header's toolbar representation now, or null.
  KELDialog* HostDialog() const;
  // The sensitivity the control shows: its header's, else its host widget's; disabled without one.
  unsigned long Sensitivity(const KELDialog* host) const;
  // Sensitivity and the neutral look, shared by every kind.
  void SyncCommon(QWidget* widget, KELDialog* host, unsigned long sensitivity);
  bool Play(const std::string& line) const { return _act(line); }
  // The Qt widget the bridge made; deleted with the bridge.
  template <class W>
  W* Own(W* widget) {
    _owned = widget;
    return widget;
  }
  // Shows ToolTip() over the widget and its children.
  void WatchToolTips(QWidget* widget) const;
  // The edition panel a setup menu item opened and that is still open, or null.
  KELDrwEditionPanel* OpenPanel() const;
  // The setup menu of the control on a right click.
  void OfferSetupMenu(QWidget* widget);
  // Follows the host widget the Qt widget shows now (null: none): its deletion makes the bridge
  // sync again once the host's idle time is over.
  void Watch(KELDialog* widget);

 private:
  KELFrmToolbar* _toolbar;  // the session's, which outlives the bridges
  std::string _key, _id;
  KELCommandHeader* _header;  // held by the session while shown
  Act _act;
  QPointer<QWidget> _owned;
  mutable QPointer<QObject> _tipFilter;    // a child of the widget
  KELBaseUnknown_WR _watched;              // the host widget shown: compared, never kept alive
  KELEventSubscriber* _watcher = nullptr;  // subscribed to its deletion; its callbacks go with it
};
