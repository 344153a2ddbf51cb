// The drawing on screen: every object drawn as its properties say, a grid index of the objects'
// boxes for hit tests and for drawing only what is visible, zoom and pan, and selection with the
// mouse (click, shift-click adds, ctrl-click adds or removes, rubber band) through the session.
#pragma once
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "KELStudioSession.h"

class KELDrwElement;

class KELStudioCanvas : public QWidget {
 public:
  KELStudioCanvas(KELStudioSession& session, QWidget* parent = nullptr);

  // Reads the drawing again (objects made, moved or changed) and redraws.
  void Refresh();
  void ZoomToFit();
  // The box of an object on screen, empty when it is not drawn.
  QRect ScreenBoxOf(const KELDrwElement* element) const;
  // The objects whose boxes lie inside a rectangle of sheet millimetres.
  std::vector<KELDrwElement*> ObjectsInside(const QRectF& sheet) const;
  std::vector<int> ItemsInside(const QRectF& sheet) const;
  // The object drawn at a point of the widget, or null.
  KELDrwElement* ObjectAt(QPoint at) const;
  std::vector<KELDrwElement*> AllObjects() const;
  // Sheet millimetres to widget pixels.
  QTransform SheetToScreen() const;
  double PixelsPerMM() const { return _scale; }
  // Told after the mouse changed the selection.
  void OnSelectionChanged(std::function<void()> changed) { _changed = std::move(changed); }

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent*) override;
  void mouseMoveEvent(QMouseEvent*) override;
  void mouseReleaseEvent(QMouseEvent*) override;
  void wheelEvent(QWheelEvent*) override;
  void resizeEvent(QResizeEvent*) override;

 private:
  struct Item {
    KELDrwElement* element;
    QRectF box;      // sheet millimetres, with what is drawn around it
    QPointF offset;  // where an object without a place of its own is laid out
  };
  void Index();
  // Marks the items the editor's selection holds, when it changed since they were marked.
  void MarkSelection();
  // Changes the selection through the session as the mouse asked; the items it names are marked
  // at once when the session saw that one change only (no lookup per object).
  void SelectItems(const std::vector<int>& items, KELStudioSession::Selection how);
  std::vector<int> Candidates(const QRectF& sheet) const;
  void Draw(QPainter& painter, const Item& item, bool selected) const;
  QRectF BoxOf(KELDrwElement& element, QPointF offset) const;
  // A text's size at 100 pixels, measured once per font, style and string.
  QSizeF Measure(KELDrwElement& text) const;
  struct Measured {
    std::string font, text;
    unsigned flags;
    QSizeF size;
  };
  mutable std::unordered_multimap<std::size_t, Measured> _measured;
  mutable const Measured* _lastMeasured = nullptr;  // texts in a row often share font and string

  KELStudioSession& _session;
  std::vector<Item> _items;
  std::unordered_map<const KELDrwElement*, int> _itemOf;
  QImage _layer;                           // the ground and the small objects, drawn again at each paint
  std::vector<KELBaseUnknown_var> _paths;  // by item: its selection path, once asked for
  std::vector<char> _selected;             // by item: held by the editor's selection (kept apart: a band sets them all)
  unsigned long _markedVersion = ~0ul;     // the session's selection version the items' marks show
  // The grid: cells of _cell millimetres from _origin, each listing the items it overlaps.
  QPointF _origin;
  double _cell = 10;
  int _columns = 1, _rows = 1;
  std::vector<int> _cellStart, _cellItems;  // the items of cell i: _cellItems[_cellStart[i] … _cellStart[i + 1])
  QRectF _extent;
  QPointF _centre;
  double _scale = 4;  // pixels per millimetre
  bool _fitted = false;
  // The mouse.
  QPoint _pressAt, _dragAt;
  bool _pressed = false, _banding = false, _panning = false;
  Qt::KeyboardModifiers _modifiers;
  std::function<void()> _changed;
};
