/*
 * Draws the session's document on a sheet in millimetres, y upwards, and turns mouse gestures into
 * selections, pans and zooms. Index lists the drawable objects with their boxes and sorts them
 * into a grid; painting, hit tests and selection bands take their candidates from it. An item's
 * position in _items is the common key: _selected and _paths run parallel to it, and _itemOf leads
 * back from an object. The selection belongs to the session, whose version number tells when the
 * marks kept here are out of date. Refresh has to follow a change to the document, since items
 * point to its objects.
 */
#include "KELStudioCanvas.h"

#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numeric>

#include "KELDocument.h"
#include "KELDrwGeometry.h"
#include "KELDrwModel.h"
#include "KELDrwPattern.h"
#include "KELPatternVisu.h"
#include "KELStudioPictures.h"
#include "KELStudioSession.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
const QColor kSelection(0, 120, 215);

// Index leaves out a kind that is not listed here, so such an object is neither drawn nor
// selectable. A kind added here also needs suitable cases in BoxOf, ObjectAt and Draw, or it falls
// to their defaults.
bool Drawn(KELDrwElementKind k) {
  switch (k) {
    case KELDrwElementKind::Text:
    case KELDrwElementKind::Dimension:
    case KELDrwElementKind::Curve:
    case KELDrwElementKind::Point:
    case KELDrwElementKind::Composite:
    case KELDrwElementKind::Shape:
    case KELDrwElementKind::Area:
    case KELDrwElementKind::View:
    case KELDrwElementKind::Picture:
    case KELDrwElementKind::Table:
    case KELDrwElementKind::CoordDimension: return true;
    default: return false;
  }
}

QColor ColorOf(const KELRgba& c) { return QColor(int(c[0]), int(c[1]), int(c[2])); }

// Whether the object was given a place: one that was not is laid out beside the others.
bool Placed(const KELDrwElement& e) {
  switch (e.GetKind()) {
    case KELDrwElementKind::Dimension: {
      // The const_cast is there to call a non-const accessor; the data is only compared. End
      // points still at (0, 0) and (10, 0) count as not placed, so a dimension really put at
      // exactly those points is laid out with the unplaced ones.
      auto& d = const_cast<KELDrwElement&>(e).Dimension();
      return d.endX != std::array<double, 2>{0.0, 10.0} || d.endY != std::array<double, 2>{0.0, 0.0};
    }
    case KELDrwElementKind::Curve:
    case KELDrwElementKind::Point:
    case KELDrwElementKind::Composite:
    case KELDrwElementKind::Shape:
    case KELDrwElementKind::Area: return e.GetGeometry() && !e.GetGeometry()->points.empty();
    default: return e.Placed().x != 0 || e.Placed().y != 0 || e.GetGeometry();
  }
}

// An object with no text of its own shows its name. Measure makes the same choice for its key, and
// the two have to stay alike for the cached sizes to fit what is drawn.
QString TextOf(KELDrwElement& e) {
  std::string s = e.Text().string.str();
  return QString::fromStdString(s.empty() ? e.GetName().str() : s);
}

QFont FontOf(KELDrwElement& e, double pixels) {
  const KELDrwTextAttributes& t = e.Text();
  QFont font = KELStudioFontFor(t.fontName.str());
  // Zoomed far in, a text larger than the screen is drawn at a size the font engine takes.
  font.setPixelSize(static_cast<int>(std::lround(std::clamp(pixels, 1.0, 8192.0))));
  font.setBold(t.bold);
  if (t.italic) font.setItalic(true);
  font.setUnderline(t.underline);
  font.setOverline(t.overline);
  font.setStrikeOut(t.strikeThru);
  return font;
}

// The anchor's place in the 3 × 3 grid: 1 to 9 down each column (1 top left, 9 bottom right).
void AnchorOf(int anchor, double& fx, double& fy) {
  // Only the last digit counts, and 0 falls back to 1. Anchor 5 gives column 1 and row 1, so fx
  // and fy are both 0.5, the middle; anchor 3 gives fx 0 and fy 1, bottom left; anchor 7 gives fx
  // 1 and fy 0, top right.
  int a = anchor % 10;
  if (a < 1 || a > 9) a = 1;
  fx = ((a - 1) / 3) * 0.5;
  fy = ((a - 1) % 3) * 0.5;
}

// What a dimension's value reads: prefix, value at its precision, tolerance or fits, suffix.
QString DimensionText(KELDrwElement& e) {
  KELDrwDimensionData& d = e.Dimension();
  double value = 0;
  e.GetNominalValue(value);
  const KELDrwDimDisplayData& display = d.main.displays[0];
  QString number;
  // In this mode the precision is a denominator: 3.375 with precision 8 has a whole part of 3 and
  // round(0.375 × 8) = 3 eighths, so it reads "3 3/8". When no eighths remain, the whole number
  // stands alone.
  if (display.precisionMode == 2 && display.precision > 1) {
    const double denominator = display.precision;
    const double whole = std::floor(value);
    const int n = static_cast<int>(std::lround((value - whole) * denominator));
    number = QString::number(whole, 'f', 0);
    if (n > 0) number += QString(" %1/%2").arg(n).arg(denominator);
  } else {
    // Here the precision is a rounding step, 0.01 if none is given. A step of 0.05 has -log10 of
    // about 1.3, so two decimals are shown, and 12.34 becomes 247 steps, "12.35". The 1e-9 keeps
    // rounding noise in the logarithm from adding a decimal to a step such as 0.01.
    const double step = display.precision > 0 ? display.precision : 0.01;
    const int decimals = std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), 0, 6);
    number = QString::number(std::round(value / step) * step, 'f', decimals);
  }
  QString prefix = QString::fromStdString(d.main.prefix.str());
  if (prefix == "<DIAMETER>") prefix = "Ø";
  int type = 0;
  e.GetDimType(type);
  if (prefix.isEmpty() && type == 5) prefix = "R";  // a radius
  if (prefix.isEmpty() && type == 9) prefix = "Ø";  // a diameter
  QString text = prefix + number;
  // Fits come before numbers. An upper of 0.1 with a lower of -0.1 reads " ±0.1"; 0.2 with -0.1
  // reads " +0.2/-0.1". Without a tolerance name none of this is shown, whatever the limits hold.
  if (!d.main.toleranceName.str().empty()) {
    if (!d.main.firstFit.str().empty()) {
      text += " " + QString::fromStdString(d.main.firstFit.str());
      if (!d.main.secondFit.str().empty()) text += "/" + QString::fromStdString(d.main.secondFit.str());
    } else if (d.main.upper == -d.main.lower) {
      text += " ±" + QString::number(d.main.upper);
    } else {
      text += QString(" +%1/%2").arg(d.main.upper).arg(d.main.lower);
    }
  }
  return text + QString::fromStdString(d.main.suffix.str());
}

std::unique_ptr<KELPatternVisu> PatternOf(KELDrwElement& e) {
  KELDrwPattern* pattern = e.GetPatternObject();
  if (!pattern) return nullptr;
  KELPatternVisu* description = nullptr;
  // The pattern hands out its description through the pointer, and the caller of this function
  // becomes its owner. Null means that the object has no pattern or that no description was given.
  pattern->GetPatternVisu(&description);
  return std::unique_ptr<KELPatternVisu>(description);
}

QPolygonF PolygonOf(const std::vector<KELDrwPoint2>& points, QPointF offset) {
  QPolygonF q;
  for (const KELDrwPoint2& p : points) q << QPointF(p.x, p.y) + offset;
  return q;
}

// A view with no frame width gets a 60 by 40 frame centred on its place, so it can still be seen
// and picked. BoxOf, ObjectAt and Draw all use this one frame and so agree on it.
QRectF ViewFrame(KELDrwElement& e, QPointF offset) {
  const KELDrwGeometry* g = e.GetGeometry();
  const QPointF at = QPointF(e.Placed().x, e.Placed().y) + offset;
  if (g && g->frameWidth > 0) return QRectF(at + QPointF(g->frameX, g->frameY), QSizeF(g->frameWidth, g->frameHeight));
  return QRectF(at - QPointF(30, 20), QSizeF(60, 40));
}

double DistanceToSegment(QPointF p, QPointF a, QPointF b) {
  const QPointF ab = b - a;
  const double len2 = QPointF::dotProduct(ab, ab);
  // The projection is held between the two ends, so a point beyond an end is measured to that end
  // and not to the endless line. A segment of no length would divide by zero; t is 0 for it and
  // the distance is that to the point a.
  const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
  const QPointF d = p - (a + t * ab);
  return std::hypot(d.x(), d.y());
}

}  // namespace

KELStudioCanvas::KELStudioCanvas(KELStudioSession& session, QWidget* parent) : QWidget(parent), _session(session) {
  setObjectName("Canvas");
  setMouseTracking(false);
  setFocusPolicy(Qt::StrongFocus);
  setMinimumSize(400, 300);
  setAutoFillBackground(false);
}

// QTransform applies the last call first: a point has the centre subtracted, is scaled with y
// turned over, then moves to the middle of the widget. At 400 by 300 pixels, scale 2 and centre
// (10, 5), the sheet point (20, 10) becomes (10, 5), then (20, -10), then (220, 140).
QTransform KELStudioCanvas::SheetToScreen() const {
  QTransform t;
  t.translate(width() / 2.0, height() / 2.0);
  t.scale(_scale, -_scale);
  t.translate(-_centre.x(), -_centre.y());
  return t;
}

// The box decides where an object is indexed, whether it is painted and, for some kinds, whether
// it is hit. It therefore has to cover what Draw paints, which is what the margins in the cases
// below allow for.
QRectF KELStudioCanvas::BoxOf(KELDrwElement& e, QPointF offset) const {
  switch (e.GetKind()) {
    case KELDrwElementKind::Text:
    case KELDrwElementKind::Table: {
      const KELDrwTextAttributes& t = e.Text();
      // Measured at a size of its own: the box is in millimetres whatever the zoom.
      const double size = t.fontSize > 0 ? t.fontSize : 3.5;
      const QSizeF measured = Measure(e);
      // Measure works at 100 pixels, so a width of 250 at a size of 3.5 gives 8.75 mm.
      const double w = measured.width() / 100 * size, h = measured.height() / 100 * size;
      double fx = 0, fy = 0;
      AnchorOf(t.anchorPoint, fx, fy);
      const QPointF at = QPointF(e.Placed().x, e.Placed().y) + offset;
      // With y upwards, text anchored at its top (fy 0) hangs from at.y - h up to at.y, and text
      // anchored at its bottom starts at at.y. Draw has y downwards and uses -fy * h for the same
      // placement.
      QRectF box(at.x() - fx * w, at.y() - (1 - fy) * h, w, h);
      const double angle = e.Placed().degrees;
      if (angle != 0) {
        QTransform r;
        // The rotation turns about the anchor, as in Draw, and mapRect returns the upright
        // rectangle around the turned box.
        r.translate(at.x(), at.y()).rotate(angle).translate(-at.x(), -at.y());
        box = r.mapRect(box);
      }
      return box.adjusted(-1, -1, 1, 1);
    }
    case KELDrwElementKind::Dimension:
    case KELDrwElementKind::CoordDimension: {
      KELDrwDimensionData& d = e.Dimension();
      QRectF box = QRectF(QPointF(d.endX[0], d.endY[0]) + offset, QPointF(d.endX[1], d.endY[1]) + offset).normalized();
      // The dimension line is drawn 8 mm away from the measured points and a leader reaches 6 mm
      // further, which makes 14. The margin is applied on all four sides, so the direction of the
      // dimension does not matter.
      return box.adjusted(-14, -14, 14, 14);
    }
    // On the sheet the rectangle's bottom edge has the largest y and is uppermost on the screen.
    // The 6 mm there leave room for the name written above the frame.
    case KELDrwElementKind::View: return ViewFrame(e, offset).adjusted(-1, -1, 1, 6);
    case KELDrwElementKind::Picture: {
      const QPointF at = QPointF(e.Placed().x, e.Placed().y) + offset;
      return QRectF(at, QSizeF(20, 15));
    }
    default: {
      QRectF box = PolygonOf(KELDrwPointsOf(e), offset).boundingRect();
      return box.adjusted(-1.5, -1.5, 1.5, 1.5);
    }
  }
}

// Text size depends on the font, the string and the style flags, but not on zoom or position, so
// results are kept. The last entry is tried first, which helps runs of equal texts, then the
// entries with the same hash. Each hit is confirmed by comparing all three parts, because
// different texts may share a hash.
QSizeF KELStudioCanvas::Measure(KELDrwElement& e) const {
  const KELDrwTextAttributes& t = e.Text();
  const std::string& text = t.string.str().empty() ? e.GetName().str() : t.string.str();
  const unsigned flags = t.bold | t.italic << 1 | t.underline << 2 | t.overline << 3 | t.strikeThru << 4;
  if (const Measured* m = _lastMeasured; m && m->flags == flags && m->text == text && m->font == t.fontName.str())
    return m->size;
  const std::size_t hash =
      std::hash<std::string_view>()(text) * 31 + std::hash<std::string_view>()(t.fontName.str()) + flags;
  auto [first, last] = _measured.equal_range(hash);
  for (auto it = first; it != last; ++it)
    if (it->second.flags == flags && it->second.text == text && it->second.font == t.fontName.str()) {
      _lastMeasured = &it->second;
      return it->second.size;
    }
  // Emptying the table leaves _lastMeasured pointing at nothing, but it is set to the new entry
  // before this method returns. Code added in between must not read it.
  if (_measured.size() > 100000) _measured.clear();  // a drawing of many distinct strings
  QFontMetricsF metrics(FontOf(e, 100));
  const QSizeF size(metrics.horizontalAdvance(TextOf(e)), metrics.height());
  _lastMeasured = &_measured.emplace(hash, Measured{t.fontName.str(), text, flags, size})->second;
  return size;
}

void KELStudioCanvas::Index() {
  // The same objects in the same order (a write, not a creation or a deletion) keep their
  // lookup and their selection marks.
  std::vector<Item> before;
  // The old list is kept for comparison while the new one is built. Comparing pointers position by
  // position shows whether the marks, the paths and the lookup, all tied to item numbers, still
  // fit.
  before.swap(_items);
  bool same = true;
  KELDocument* document = _session.GetDocument();
  int unplaced = 0;
  _items.reserve(before.size());
  // The document counts its elements from 1, the item list from 0, and skipped elements take no
  // item number, so the two numberings do not correspond.
  for (int i = 1; i <= document->GetElementCount(); ++i) {
    KELDrwElement* e = document->GetElement(i);
    if (!e || !Drawn(e->GetKind()) || e->IsNull()) continue;
    QPointF offset;
    if (!Placed(*e)) {
      // Laid out in rows of six, left to right and downwards, away from the placed objects.
      offset = QPointF((unplaced % 6) * 45.0, -20.0 - (unplaced / 6) * 30.0);
      if (e->GetKind() == KELDrwElementKind::View) offset += QPointF(30, -20);
      ++unplaced;
    }
    const std::size_t n = _items.size();
    same = same && n < before.size() && before[n].element == e;
    _items.push_back({e, BoxOf(*e, offset), offset});
  }
  // Matching positions are not enough: if objects were removed from the end, the new list would be
  // a mere beginning of the old one. The sizes must agree too.
  same = same && _items.size() == before.size();
  if (!same) {
    _selected.assign(_items.size(), 0);
    _paths.assign(_items.size(), KELBaseUnknown_var());
    _itemOf.clear();
    for (std::size_t n = 0; n < _items.size(); ++n) _itemOf[_items[n].element] = static_cast<int>(n);
    // No selection version is expected to have this value, so the next MarkSelection reads the
    // marks again instead of keeping the zeros just assigned.
    _markedVersion = ~0ul;
  }
  // The boxes are normalized already: their bounds are enough.
  double left = 1e300, top = 1e300, right = -1e300, bottom = -1e300;
  for (const Item& item : _items) {
    left = std::min(left, item.box.left()), top = std::min(top, item.box.top());
    right = std::max(right, item.box.right()), bottom = std::max(bottom, item.box.bottom());
  }
  // An empty drawing gets a 100 by 100 extent, so the cell size and the zoom have something to
  // work with.
  _extent = _items.empty() ? QRectF(0, 0, 100, 100) : QRectF(QPointF(left, top), QPointF(right, bottom));
  // About four items per cell.
  const double area = std::max(1.0, _extent.width() * _extent.height());
  // With 100 items on 100 by 100 mm the cell is sqrt(10000 × 4 / 100) = 20 mm, giving 5 + 1 = 6
  // columns and rows. The extra one takes boxes that end exactly on the far edge. Lower bounds of
  // 1 keep flat or tiny drawings from dividing by zero.
  _cell = std::max(1.0, std::sqrt(area * 4 / std::max<std::size_t>(1, _items.size())));
  _origin = _extent.topLeft();
  _columns = std::max(1, static_cast<int>(std::ceil(_extent.width() / _cell)) + 1);
  _rows = std::max(1, static_cast<int>(std::ceil(_extent.height() / _cell)) + 1);
  // A long thin drawing may ask for far more cells than it has items. The cells are doubled in
  // size until the grid has at most four million, with the counts halved to match.
  while (static_cast<double>(_columns) * _rows > 4e6) {
    _cell *= 2;
    _columns = _columns / 2 + 1, _rows = _rows / 2 + 1;
  }
  // The cells' lists one after the other: the items per cell counted, then placed.
  const std::size_t cells = static_cast<std::size_t>(_columns) * _rows;
  // Counts go one slot to the right, so that the running sum turns them into starting positions.
  // Counts of 2, 0 and 3 are stored as 0, 2, 0, 3 and become 0, 2, 2, 5: cell i owns the entries
  // from slot i up to slot i + 1.
  _cellStart.assign(cells + 1, 0);
  auto span = [&](const QRectF& b, int& c0, int& c1, int& r0, int& r1) {
    c0 = std::clamp(int((b.left() - _origin.x()) / _cell), 0, _columns - 1);
    c1 = std::clamp(int((b.right() - _origin.x()) / _cell), 0, _columns - 1);
    r0 = std::clamp(int((b.top() - _origin.y()) / _cell), 0, _rows - 1);
    r1 = std::clamp(int((b.bottom() - _origin.y()) / _cell), 0, _rows - 1);
  };
  // An item is counted in each cell its box touches. The second pass must visit exactly the same
  // cells, or entries would land in a neighbour's range; both passes use span for that reason.
  for (const Item& item : _items) {
    int c0, c1, r0, r1;
    span(item.box, c0, c1, r0, r1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) ++_cellStart[static_cast<std::size_t>(r) * _columns + c + 1];
  }
  for (std::size_t i = 0; i < cells; ++i) _cellStart[i + 1] += _cellStart[i];
  _cellItems.resize(_cellStart[cells]);
  // A copy of the starts moves forward as entries are written, while _cellStart itself stays
  // intact for Candidates.
  std::vector<int> filled(_cellStart.begin(), _cellStart.end() - 1);
  for (int n = 0; n < static_cast<int>(_items.size()); ++n) {
    int c0, c1, r0, r1;
    span(_items[n].box, c0, c1, r0, r1);
    for (int r = r0; r <= r1; ++r)
      for (int c = c0; c <= c1; ++c) _cellItems[filled[static_cast<std::size_t>(r) * _columns + c]++] = n;
  }
}

// Returns items from the cells the rectangle touches, so some may lie outside it and callers have
// to test further. A rectangle beyond the drawing is clamped to the border cells and can still
// return the items there.
std::vector<int> KELStudioCanvas::Candidates(const QRectF& sheet) const {
  std::vector<int> out;
  if (_items.empty()) return out;
  const int c0 = std::clamp(int(std::floor((sheet.left() - _origin.x()) / _cell)), 0, _columns - 1);
  const int c1 = std::clamp(int(std::floor((sheet.right() - _origin.x()) / _cell)), 0, _columns - 1);
  const int r0 = std::clamp(int(std::floor((sheet.top() - _origin.y()) / _cell)), 0, _rows - 1);
  const int r1 = std::clamp(int(std::floor((sheet.bottom() - _origin.y()) / _cell)), 0, _rows - 1);
  // When the whole drawing is covered each item qualifies, and the numbers are listed directly
  // without collecting and sorting.
  if (c0 == 0 && r0 == 0 && c1 == _columns - 1 && r1 == _rows - 1 && sheet.contains(_extent)) {
    out.resize(_items.size());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
    return out;
  }
  for (int r = r0; r <= r1; ++r)
    for (int c = c0; c <= c1; ++c) {
      const std::size_t cell = static_cast<std::size_t>(r) * _columns + c;
      out.insert(out.end(), _cellItems.begin() + _cellStart[cell], _cellItems.begin() + _cellStart[cell + 1]);
    }
  // An item that spans several cells was collected several times. Sorting brings the copies
  // together for unique and also restores document order, which is the order of painting.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

void KELStudioCanvas::Refresh() {
  // The index comes first because the fit reads the extent it computes.
  Index();
  if (!_fitted) ZoomToFit();
  update();
}

void KELStudioCanvas::ZoomToFit() {
  _fitted = true;
  // A margin of 12 pixels around the drawing, whatever its size.
  const QRectF e = _extent;
  _centre = e.center();
  // The tighter direction decides: 824 by 624 pixels for 200 by 100 mm gives min(800 / 200, 600 /
  // 100) = 4 pixels per millimetre. The inner bounds avoid dividing by a zero extent, the outer
  // one keeps the scale positive in a widget smaller than the margins.
  _scale = std::max(1e-4,
                    std::min((width() - 24) / std::max(1e-6, e.width()), (height() - 24) / std::max(1e-6, e.height())));
  update();
}

void KELStudioCanvas::resizeEvent(QResizeEvent*) {
  // A fitted drawing is fitted again to the new size. Panning and the wheel clear the flag, so a
  // view the person chose keeps its scale and centre when the window is resized.
  if (_fitted) ZoomToFit();
}

std::vector<KELDrwElement*> KELStudioCanvas::AllObjects() const {
  std::vector<KELDrwElement*> out;
  for (const Item& item : _items) out.push_back(item.element);
  return out;
}

// Gives an empty rectangle for an object that has no item, and otherwise the box in widget pixels,
// rounded outwards.
QRect KELStudioCanvas::ScreenBoxOf(const KELDrwElement* element) const {
  auto it = _itemOf.find(element);
  return it == _itemOf.end() ? QRect() : SheetToScreen().mapRect(_items[it->second].box).toAlignedRect();
}

std::vector<int> KELStudioCanvas::ItemsInside(const QRectF& sheet) const {
  std::vector<int> out;
  if (sheet.contains(_extent)) {
    // A band around the whole drawing (a common gesture): every item, without the grid.
    out.resize(_items.size());
    std::iota(out.begin(), out.end(), 0);
    return out;
  }
  out = Candidates(sheet);
  // An item counts as inside when its whole box is, margins included; touching the band is not
  // enough.
  std::erase_if(out, [&](int n) { return !sheet.contains(_items[static_cast<std::size_t>(n)].box); });
  return out;
}

std::vector<KELDrwElement*> KELStudioCanvas::ObjectsInside(const QRectF& sheet) const {
  std::vector<KELDrwElement*> out;
  for (int n : ItemsInside(sheet)) out.push_back(_items[n].element);
  return out;
}

// Asks the session about each item, but just when the selection version has moved since the last
// reading. Painting calls this first, so it costs one comparison while nothing has changed.
void KELStudioCanvas::MarkSelection() {
  if (_markedVersion == _session.GetSelectionVersion()) return;
  _selected.resize(_items.size());
  for (std::size_t n = 0; n < _items.size(); ++n) _selected[n] = _session.IsSelected(_items[n].element);
  _markedVersion = _session.GetSelectionVersion();
}

void KELStudioCanvas::SelectItems(const std::vector<int>& items, KELStudioSession::Selection selection) {
  using S = KELStudioSession::Selection;
  // The marks must be current before the change, since on success the method alters just the items
  // concerned and leaves the others as they stand.
  MarkSelection();
  const unsigned long version = _session.GetSelectionVersion();
  std::vector<KELDrwElement*> elements;
  elements.reserve(items.size());
  KELListValKELBaseUnknown_var paths;
  for (int n : items) {
    const auto i = static_cast<std::size_t>(n);
    elements.push_back(_items[i].element);
    if (selection == S::Remove) continue;
    // A path is made the first time its item is selected and then reused until Index finds a
    // different set of objects. Removing needs no paths, so none are made for it.
    if (!_paths[i]) _paths[i] = _session.PathOf(_items[i].element);
    paths.Append(_paths[i]);
  }
  _session.Select(elements, selection, std::move(paths));
  // Anything else than the one change asked for (a command reacting to it) is read again.
  if (_session.GetSelectionVersion() != version + 1) return;
  if (selection == S::Replace) std::fill(_selected.begin(), _selected.end(), 0);
  for (int n : items) _selected[static_cast<std::size_t>(n)] = selection != S::Remove;
  _markedVersion = _session.GetSelectionVersion();
}

KELDrwElement* KELStudioCanvas::ObjectAt(QPoint at) const {
  const QTransform toSheet = SheetToScreen().inverted();
  const QPointF p = toSheet.map(QPointF(at));
  // Dividing by the scale keeps the reach at four pixels on the screen: at scale 2 it is 2 mm on
  // the sheet.
  const double tolerance = 4 / _scale;  // four pixels
  KELDrwElement* best = nullptr;
  double bestDistance = tolerance;
  for (int n : Candidates(QRectF(p - QPointF(tolerance, tolerance), QSizeF(2 * tolerance, 2 * tolerance)))) {
    const Item& item = _items[n];
    KELDrwElement& e = *item.element;
    double distance = 1e300;
    switch (e.GetKind()) {
      case KELDrwElementKind::Curve:
      case KELDrwElementKind::Composite: {
        QPolygonF q = PolygonOf(KELDrwPointsOf(e), item.offset);
        for (int i = 0; i + 1 < q.size(); ++i) distance = std::min(distance, DistanceToSegment(p, q[i], q[i + 1]));
        break;
      }
      case KELDrwElementKind::Point: {
        QPolygonF q = PolygonOf(KELDrwPointsOf(e), item.offset);
        // The mark has a size of its own, so 1 mm is taken off the distance. Close to the point
        // the result is negative and beats the other kinds.
        distance = std::hypot(p.x() - q[0].x(), p.y() - q[0].y()) - 1;
        break;
      }
      case KELDrwElementKind::Shape:
      case KELDrwElementKind::Area: {
        QPolygonF q = PolygonOf(KELDrwPointsOf(e), item.offset);
        // Being inside a filled shape counts as a distance just within reach, so that finer things
        // on top can win. At scale 2 the reach is 2 mm: inside a shape counts 1.8, inside a text's
        // box 1.0, and a curve 0.5 mm away beats both.
        distance = q.containsPoint(p, Qt::OddEvenFill) ? tolerance * 0.9 : 1e300;
        for (int i = 0; i < q.size(); ++i)
          distance = std::min(distance, DistanceToSegment(p, q[i], q[(i + 1) % q.size()]));
        break;
      }
      case KELDrwElementKind::View: {
        const QRectF f = ViewFrame(e, item.offset);
        const QPointF c[4] = {f.topLeft(), f.topRight(), f.bottomRight(), f.bottomLeft()};
        // Only the frame's four sides count. A click in the middle of a view therefore reaches the
        // objects within it, or nothing.
        for (int i = 0; i < 4; ++i) distance = std::min(distance, DistanceToSegment(p, c[i], c[(i + 1) % 4]));
        break;
      }
      default:
        // Texts, dimensions, pictures, tables: anywhere in their box.
        distance = item.box.contains(p) ? tolerance * 0.5 : 1e300;
    }
    // An object nearer than the best so far takes over. The second condition admits a first object
    // lying exactly at the limit.
    if (distance < bestDistance || (distance <= bestDistance && !best)) {
      bestDistance = distance;
      best = &e;
    }
  }
  return best;
}

void KELStudioCanvas::paintEvent(QPaintEvent*) {
  MarkSelection();
  const QTransform toScreen = SheetToScreen();
  const QRectF visible = toScreen.inverted().mapRect(QRectF(rect()));
  // The ground and the objects smaller than a few pixels are written into one opaque layer pixel
  // by pixel (tens of thousands of rectangles a pixel or two wide cost the painter far more than
  // the pixels they cover), copied to the screen, and the other objects are drawn over it. The
  // layer is kept from one paint to the next.
  if (_layer.size() != size()) _layer = QImage(size(), QImage::Format_RGB32);
  // The layer is filled before its bits are fetched, and the painter starts on the widget only
  // after the pixels have been written.
  _layer.fill(QColor(252, 252, 248));
  const int lw = _layer.width(), lh = _layer.height();
  uchar* const bits = _layer.bits();  // once: each scanLine() call checks for a detach
  const qsizetype stride = _layer.bytesPerLine();
  const QRgb ink = qRgb(60, 60, 60), selectedInk = kSelection.rgb();
  const double w2 = width() / 2.0, h2 = height() / 2.0;
  std::vector<int> large;
  auto place = [&](int n) {
    const Item& item = _items[static_cast<std::size_t>(n)];
    const QRectF& b = item.box;
    if (!visible.intersects(b)) return;
    // One side of four pixels is enough to be drawn properly. At scale 1 a 3 by 3 mm box goes into
    // the layer as a block of pixels, while a 3 by 50 mm one waits in large until the layer is on
    // the screen.
    if (b.width() * _scale >= 4 || b.height() * _scale >= 4) {
      large.push_back(n);
      return;
    }
    // The same mapping as SheetToScreen written out, with the box's bottom giving the upper edge
    // because y is turned over. A size below one pixel is raised to one, so tiny objects do not
    // vanish, and the clamps keep the writes within the layer.
    const double left = (b.left() - _centre.x()) * _scale + w2, top = h2 - (b.bottom() - _centre.y()) * _scale;
    const int x0 = std::max(0, int(left)), x1 = std::min(lw - 1, int(left + std::max(1.0, b.width() * _scale)));
    const int y0 = std::max(0, int(top)), y1 = std::min(lh - 1, int(top + std::max(1.0, b.height() * _scale)));
    const QRgb colour = _selected[static_cast<std::size_t>(n)] ? selectedInk : ink;
    for (int y = y0; y <= y1; ++y) {
      auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
      for (int x = x0; x <= x1; ++x) row[x] = colour;
    }
  };
  if (visible.contains(_extent))
    for (int n = 0; n < static_cast<int>(_items.size()); ++n) place(n);
  else
    for (int n : Candidates(visible)) place(n);
  QPainter painter(this);
  painter.drawImage(0, 0, _layer);
  painter.setRenderHint(QPainter::Antialiasing);
  for (int n : large) {
    // Set anew for each object, because many cases in Draw reset it to work in pixels.
    painter.setTransform(toScreen);
    Draw(painter, _items[static_cast<std::size_t>(n)], _selected[static_cast<std::size_t>(n)]);
  }
  painter.resetTransform();
  if (_banding) {
    painter.setPen(QPen(kSelection, 1, Qt::DashLine));
    painter.setBrush(QColor(0, 120, 215, 40));
    painter.drawRect(QRect(_pressAt, _dragAt).normalized());
  }
}

// Expects the painter to carry the sheet transform. Cases that draw lines on the sheet keep it and
// use cosmetic pens, whose width is in pixels; texts and marks first map their place to the
// screen, then reset the transform. The painter's state is not restored afterwards, so each case
// sets the pen and brush it needs.
void KELStudioCanvas::Draw(QPainter& painter, const Item& item, bool selected) const {
  KELDrwElement& e = *item.element;
  const QTransform toScreen = painter.transform();
  const double pixelsPerMM = _scale;
  auto pen = [&](const KELDrwGraphicAttributes& g) {
    QPen p(ColorOf(g.color));
    p.setCosmetic(true);
    // The thickness in millimetres is turned into pixels and kept at one pixel or more, so thin
    // lines stay visible when zoomed out.
    p.setWidthF(std::max(1.0, KELStudioThicknessMM(g.width) * pixelsPerMM));
    if (g.lineType != 1) {
      QVector<qreal> dashes = KELStudioDashes(g.lineType);
      if (!dashes.isEmpty()) p.setDashPattern(dashes);
    }
    return p;
  };
  const QPen halo(QColor(0, 120, 215, 110), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  switch (e.GetKind()) {
    case KELDrwElementKind::Text:
    case KELDrwElementKind::Table: {
      const KELDrwTextAttributes& t = e.Text();
      const double pixels = (t.fontSize > 0 ? t.fontSize : 3.5) * pixelsPerMM;
      const QPointF at = toScreen.map(QPointF(e.Placed().x, e.Placed().y) + item.offset);
      painter.resetTransform();
      painter.translate(at);
      // Angles run anticlockwise on the sheet, where y points up. The screen's y points down,
      // hence the minus sign.
      painter.rotate(-e.Placed().degrees);
      const QString text = TextOf(e);
      if (pixels < 3) {
        // Too small to read: its box.
        painter.fillRect(QRectF(0, -2, std::max(2.0, text.size() * pixels * 0.6), 2), ColorOf(t.color));
        break;
      }
      // Raised and lowered texts are drawn at 70 percent of the size and moved by 0.3 of the line
      // height, up or down. The frame stays on the unmoved box.
      QFont font = FontOf(e, t.superscript || t.subscript ? pixels * 0.7 : pixels);
      painter.setFont(font);
      QFontMetricsF metrics(font);
      const double w = metrics.horizontalAdvance(text), h = metrics.height();
      double fx = 0, fy = 0;
      AnchorOf(t.anchorPoint, fx, fy);
      QRectF box(-fx * w, -fy * h, w, h);
      // Justification places the line within the box of the anchor's column.
      const int flags = (t.justification == 2   ? Qt::AlignHCenter
                         : t.justification == 3 ? Qt::AlignRight
                                                : Qt::AlignLeft) |
                        Qt::AlignVCenter;
      QRectF line = box;
      if (t.superscript) line.translate(0, -h * 0.3);
      if (t.subscript) line.translate(0, h * 0.3);
      if (selected) painter.fillRect(box.adjusted(-3, -2, 3, 2), QColor(0, 120, 215, 60));
      painter.setPen(ColorOf(t.color));
      painter.drawText(line, flags, text);
      if (t.frameName.str() != "NoFrame" && !t.frameName.str().empty()) {
        QPen framePen(ColorOf(t.frameColor));
        framePen.setWidthF(std::max(1.0, KELStudioThicknessMM(t.frameThickness) * pixelsPerMM));
        if (t.frameLineType != 1) framePen.setDashPattern(KELStudioDashes(t.frameLineType));
        painter.setPen(framePen);
        painter.setBrush(Qt::NoBrush);
        // From here on the units are pixels, and the frame's margins are taken from the text
        // height so that they grow with the zoom. The name is searched for a shape word in a fixed
        // order, and an unknown name gives a rectangle.
        const QRectF f = box.adjusted(-h * 0.25, -h * 0.1, h * 0.25, h * 0.1);
        const std::string name = t.frameName.str();
        if (name.find("Circle") != std::string::npos) {
          // Half the diagonal makes the circle pass through the corners of the padded box: 30 by
          // 40 pixels gives a radius of 25.
          const double r = std::hypot(f.width(), f.height()) / 2;
          painter.drawEllipse(f.center(), r, r);
        } else if (name.find("Ellipse") != std::string::npos || name.find("Oblong") != std::string::npos) {
          painter.drawRoundedRect(f, f.height() / 2, f.height() / 2);
        } else if (name.find("Diamond") != std::string::npos) {
          const QPointF c = f.center();
          painter.drawPolygon(QPolygonF{QPointF(f.left() - h / 2, c.y()), QPointF(c.x(), f.top() - h / 2),
                                        QPointF(f.right() + h / 2, c.y()), QPointF(c.x(), f.bottom() + h / 2)});
        } else {
          painter.drawRect(f);
        }
      }
      if (t.symbol.str() != "NoSymbol" && !t.symbol.str().empty()) {
        // The symbol after the text, in its colour and size.
        painter.setPen(ColorOf(t.color));
        painter.drawText(QRectF(box.right() + h * 0.1, line.top(), h * 2, h), Qt::AlignLeft | Qt::AlignVCenter,
                         KELStudioSymbolGlyph(t.symbol.str()));
      }
      break;
    }
    case KELDrwElementKind::Dimension:
    case KELDrwElementKind::CoordDimension: {
      KELDrwDimensionData& d = e.Dimension();
      const QPointF a = QPointF(d.endX[0], d.endY[0]) + item.offset, b = QPointF(d.endX[1], d.endY[1]) + item.offset;
      QPointF along = b - a;
      const double length = std::hypot(along.x(), along.y());
      // Two equal end points have no direction; horizontal is assumed, which avoids a division by
      // zero.
      along = length > 0 ? along / length : QPointF(1, 0);
      const QPointF normal(along.y(), -along.x());  // the line stands to the right of its direction
      const QPointF la = a + normal * 8, lb = b + normal * 8;
      QPen line(ColorOf(e.Graphic().color));
      line.setCosmetic(true);
      line.setWidthF(1.2);
      if (selected) {
        painter.setPen(halo);
        painter.drawLine(la, lb);
      }
      painter.setPen(line);
      // The extension lines start 1 mm away from the measured point and run 2 mm past the
      // dimension line, which stands at 8.
      painter.drawLine(a + normal * 1, a + normal * 10);
      painter.drawLine(b + normal * 1, b + normal * 10);
      // Its shape: in one part, in two parts (a gap for the value), or a leader.
      const QPointF mid = (la + lb) / 2;
      // Shape 1 leaves a gap of 4 mm on either side of the middle, shape 2 adds a leader to an
      // unbroken line, and shape 3 has both the gap and the leader.
      if (d.lineShape == 1 || d.lineShape == 3) {
        painter.drawLine(la, mid - along * 4);
        painter.drawLine(mid + along * 4, lb);
      } else {
        painter.drawLine(la, lb);
      }
      if (d.lineShape >= 2) painter.drawLine(lb, lb + normal * 6 + along * 6);
      painter.setBrush(line.color());
      // Each arrowhead has its tip at the end of the line and its base 2.5 mm inwards. A half
      // dimension gets just the one at the first end.
      for (int end = 0; end < (d.halfDimension ? 1 : 2); ++end) {
        const QPointF tip = end ? lb : la;
        const QPointF back = end ? -along : along;
        painter.drawPolygon(QPolygonF{tip, tip + back * 2.5 + normal * 0.8, tip + back * 2.5 - normal * 0.8});
      }
      const QPointF at = toScreen.map(mid + normal * (d.lineShape >= 2 ? 9 : 1.2));
      painter.resetTransform();
      painter.translate(at);
      // Read from below or from the right, as on a drawing.
      double angle = std::atan2(along.y(), along.x()) * 180 / kPi;
      // A line drawn from right to left has an angle of 180 and is turned to 360, so its value is
      // upright; one pointing straight down goes from -90 to 90. The half degree of slack keeps a
      // vertical line at 90 from flipping through rounding.
      if (angle > 90.5 || angle < -89.5) angle += 180;
      painter.rotate(-angle);
      QFont font = KELStudioFontFor(e.Text().fontName.str());
      font.setPixelSize(std::max(1, int(3.5 * pixelsPerMM)));
      painter.setFont(font);
      painter.setPen(ColorOf(e.Text().color));
      const QString value = DimensionText(e);
      const double w = QFontMetricsF(font).horizontalAdvance(value);
      painter.drawText(QPointF(-w / 2, -2), value);
      break;
    }
    case KELDrwElementKind::Curve:
    case KELDrwElementKind::Composite: {
      const QPolygonF q = PolygonOf(KELDrwPointsOf(e), item.offset);
      if (selected) {
        painter.setPen(halo);
        painter.drawPolyline(q);
      }
      painter.setPen(pen(e.Part(1)));
      painter.drawPolyline(q);
      if (e.GetKind() == KELDrwElementKind::Composite) {
        painter.resetTransform();
        // A composite takes its line from part 1 and its marks from part 2. The marks are placed
        // after the transform is reset, so they stay 8 pixels in size at any zoom.
        painter.setPen(QPen(ColorOf(e.Part(2).color), 1.2));
        for (const QPointF& p : q) KELStudioDrawPointMark(painter, toScreen.map(p), e.Part(2).symbol, 8);
      }
      break;
    }
    case KELDrwElementKind::Point: {
      const QPointF at = toScreen.map(PolygonOf(KELDrwPointsOf(e), item.offset)[0]);
      painter.resetTransform();
      if (selected) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 120, 215, 90));
        painter.drawEllipse(at, 9, 9);
      }
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(ColorOf(e.Graphic().color), 1.5));
      KELStudioDrawPointMark(painter, at, e.Graphic().symbol, 10);
      break;
    }
    case KELDrwElementKind::Shape:
    case KELDrwElementKind::Area: {
      const QPolygonF q = PolygonOf(KELDrwPointsOf(e), item.offset);
      if (std::unique_ptr<KELPatternVisu> pattern = PatternOf(e)) {
        // The pattern covers the whole bounding rectangle and the clip cuts it to the outline.
        // Saving and restoring removes the clip again; otherwise it would cut off the outline and
        // the objects drawn next.
        painter.save();
        QPainterPath clip;
        clip.addPolygon(q);
        painter.setClipPath(clip);
        KELStudioDrawPattern(painter, pattern.get(), q.boundingRect(), pixelsPerMM);
        painter.restore();
      }
      painter.setBrush(Qt::NoBrush);
      if (selected) {
        painter.setPen(halo);
        painter.drawPolygon(q);
      }
      // A shape has an outline with attributes of its own. An area has none drawn from its
      // attributes, and a thin dotted grey line marks its edge instead.
      if (e.GetKind() == KELDrwElementKind::Shape) {
        painter.setPen(pen(e.Graphic()));
      } else {
        QPen thin(QColor(160, 160, 160), 1, Qt::DotLine);
        thin.setCosmetic(true);
        painter.setPen(thin);
      }
      painter.drawPolygon(q);
      break;
    }
    case KELDrwElementKind::View: {
      const QRectF f = ViewFrame(e, item.offset);
      QPen frame(selected ? kSelection : QColor(110, 110, 110), selected ? 2 : 1, Qt::DashDotLine);
      frame.setCosmetic(true);
      painter.setPen(frame);
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(f);
      const QPointF at = toScreen.map(QPointF(f.left(), f.bottom()));
      painter.resetTransform();
      QFont font("DejaVu Sans");
      // The name grows with the zoom but does not go below 8 pixels. The scale is added when it
      // differs from 1.
      font.setPixelSize(std::max(8, int(3 * pixelsPerMM)));
      painter.setFont(font);
      painter.setPen(QColor(80, 80, 80));
      const KELDrwPlacementData& p = e.Placed();
      painter.drawText(at + QPointF(2, -4), QString::fromStdString(e.GetName().str()) +
                                                (p.scale != 1 ? QString("  scale %1").arg(p.scale) : QString()));
      break;
    }
    default: {
      // A picture: its frame and a cross.
      const QRectF f = item.box;
      QPen frame(selected ? kSelection : QColor(120, 120, 120), selected ? 2 : 1);
      frame.setCosmetic(true);
      painter.setPen(frame);
      painter.setBrush(QColor(230, 236, 244));
      painter.drawRect(f);
      painter.drawLine(f.topLeft(), f.bottomRight());
      painter.drawLine(f.topRight(), f.bottomLeft());
    }
  }
}

void KELStudioCanvas::mousePressEvent(QMouseEvent* event) {
  _pressAt = _dragAt = event->position().toPoint();
  // The modifiers are remembered from the press and used at the release, so letting go of Shift or
  // Ctrl before the mouse button does not change what the gesture means.
  _modifiers = event->modifiers();
  if (event->button() == Qt::MiddleButton ||
      (event->button() == Qt::LeftButton && event->modifiers() & Qt::AltModifier)) {
    _panning = true;
    return;
  }
  if (event->button() == Qt::LeftButton) _pressed = true;
}

void KELStudioCanvas::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (_panning) {
    const QPointF delta = at - _dragAt;
    // The drawing follows the pointer: 10 pixels to the right at scale 2 move the centre 5 mm to
    // the left. The y part has the opposite sign because the screen's y points down.
    _centre -= QPointF(delta.x() / _scale, -delta.y() / _scale);
    _fitted = false;
    _dragAt = at;
    update();
    return;
  }
  if (!_pressed) return;
  _dragAt = at;
  // Movement of up to four pixels still counts as a click. Once a band has begun it remains one,
  // even if the pointer returns to its start.
  if ((at - _pressAt).manhattanLength() > 4) _banding = true;
  if (_banding) update();
}

void KELStudioCanvas::mouseReleaseEvent(QMouseEvent* event) {
  if (_panning) {
    _panning = false;
    return;
  }
  if (!_pressed || event->button() != Qt::LeftButton) return;
  _pressed = false;
  const bool adding = _modifiers & Qt::ShiftModifier, toggling = _modifiers & Qt::ControlModifier;
  using S = KELStudioSession::Selection;
  if (_banding) {
    _banding = false;
    // The pixel band is mapped back to the sheet, where mapRect returns an upright rectangle in
    // spite of the turned y.
    const QRectF band = SheetToScreen().inverted().mapRect(QRectF(QRect(_pressAt, _dragAt).normalized()));
    const std::vector<int> inside = ItemsInside(band);
    // With a band, Ctrl removes what is inside and wins over Shift, which adds. Without either the
    // band replaces the selection, so an empty band clears it.
    SelectItems(inside, toggling ? S::Remove : adding ? S::Add : S::Replace);
  } else {
    // The place of the press decides, not that of the release, which may be a few pixels away.
    KELDrwElement* hit = ObjectAt(_pressAt);
    const auto it = hit ? _itemOf.find(hit) : _itemOf.end();
    const std::vector<int> items = it == _itemOf.end() ? std::vector<int>() : std::vector<int>{it->second};
    if (items.empty()) {
      // A click on empty ground clears the selection, but with Shift or Ctrl held it leaves it
      // alone, so a near miss does not lose what was gathered.
      if (!adding && !toggling) SelectItems({}, S::Replace);
    } else if (toggling) {
      SelectItems(items, _session.IsSelected(hit) ? S::Remove : S::Add);
    } else {
      SelectItems(items, adding ? S::Add : S::Replace);
    }
  }
  update();
  if (_changed) _changed();
}

void KELStudioCanvas::wheelEvent(QWheelEvent* event) {
  // Zoom about the point under the mouse: it stays where it is.
  const QPointF at = event->position();
  const QPointF before = SheetToScreen().inverted().map(at);
  // The factor is exponential, so equal turns back and forth cancel out. A turn of 120 units
  // scales by about 1.2.
  const double factor = std::pow(1.0015, event->angleDelta().y());
  _scale = std::clamp(_scale * factor, 0.001, 1000.0);
  const QPointF after = SheetToScreen().inverted().map(at);
  // The sheet point under the mouse is taken before and after the change of scale, and the centre
  // moves by the difference. At a limit of the scale the two are equal and nothing moves.
  _centre += before - after;
  _fitted = false;
  update();
}
