// The workbench's window: the canvas, the property toolbars as Qt widgets mirrored from the host
// headers, the Edit menu and the history panel (undo and redo by their steps' names), a menu for
// the drafting standard and the drafting settings, the View menu of every factory key, and the
// drafting errors in the status bar. After every action the host has gone idle (the session
// plays each line so) and every bridge reads its host widget again.
#pragma once
#include <QMainWindow>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QToolBar;
class KELStudioBridge;
class KELStudioCanvas;
class KELStudioSession;

class KELStudioWindow : public QMainWindow {
 public:
  explicit KELStudioWindow(KELStudioSession& session);
  ~KELStudioWindow() override;

  // Plays a line as the person's action, then shows what the host shows; false when refused
  // (the status bar says why).
  bool Act(const std::string& line);
  // What an action may have changed: the selection only (the drawing is drawn again as it
  // stands), or the drawing too (its objects are measured and indexed again).
  enum class Change { Selection, Drawing };
  // Reads everything again: the toolbars (rebuilt when the shown headers changed), the canvas,
  // the history and the errors.
  void Sync(Change change = Change::Drawing);
  KELStudioCanvas* GetCanvas() const { return _canvas; }
  // The bridge of a shown control by its identifier or key, or null.
  KELStudioBridge* FindBridge(const std::string& idOrKey) const;
  const std::vector<std::unique_ptr<KELStudioBridge>>& GetBridges() const { return _bridges; }
  QString GetStatusText() const;
  QListWidget* GetHistory() const { return _history; }
  // The toolbar keys of the toolbars, in their order.
  static const std::vector<std::pair<std::string, std::vector<std::string>>>& ToolbarKeys();

 protected:
  void keyPressEvent(QKeyEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void showEvent(QShowEvent*) override;

 private:
  void BuildMenus();
  void RebuildToolbars();
  // Lays the shown toolbars in rows that fit the window's width.
  void LayToolbars();
  void SyncMenus();
  void SyncHistory();
  void ShowSettings();
  void Tell(const QString& message, bool error);

  KELStudioSession& _session;
  KELStudioCanvas* _canvas;
  std::vector<QToolBar*> _toolbars;
  std::vector<std::unique_ptr<KELStudioBridge>> _bridges;
  std::vector<std::string> _bridgedKeys;  // the keys the bridges were made for, in order
  QListWidget* _history;
  QLabel* _status;
  QLabel* _selectionCount;
  QAction* _undo = nullptr;
  QAction* _redo = nullptr;
  QMenu* _viewMenu = nullptr;
  QMenu* _standardMenu = nullptr;
  bool _syncing = false;
  std::vector<std::string> _historyUndo, _historyRedo;  // the steps the history panel lists
};
