/*
 * Turns the host's names, indices and pattern geometry into Qt icons, pixmaps, dash lists and
 * fonts. A pattern is first drawn by a cell into a bag, and the bag's polygons are then painted
 * before its lines, so that lines stay on top of fills. Pictures of a fixed size go through
 * KELStudioDrawBag, which flips the y axis itself, while the sheet drawing relies on the painter's
 * own transform. The combo pictures take their dashes, widths and marks from the functions here
 * that hand out those values, so one table decides each of them.
 */
#include "KELStudioPictures.h"

#include <QFontDatabase>
#include <QHash>
#include <QImage>
#include <QPainterPath>
#include <QSvgRenderer>
#include <cmath>

#include "KEL2DBagRep.h"
#include "KELCatalogs.h"
#include "KELComboWeight.h"
#include "KELPatternCell.h"
#include "KELPatternVisu.h"

QIcon KELStudioIcon(const std::string& iconName) {
  // Lives as long as the program. A name that yields no picture is stored as a null icon too, so
  // the catalog is asked and the SVG parsed once per name.
  static QHash<QString, QIcon> icons;
  const QString key = QString::fromStdString(iconName);
  if (auto it = icons.find(key); it != icons.end()) return *it;
  std::string svg;
  QIcon icon;
  if (!iconName.empty() && KELRscCatalog::GetIcon(iconName.c_str(), svg)) {
    QSvgRenderer renderer(QByteArray::fromStdString(svg));
    if (renderer.isValid()) {
      QPixmap pixmap(24, 24);
      pixmap.fill(Qt::transparent);
      QPainter p(&pixmap);
      renderer.render(&p);
      p.end();
      icon = QIcon(pixmap);
    }
  }
  icons.insert(key, icon);
  return icon;
}

QPixmap KELStudioBitmap(const KELDlgPushButton::Bitmap& bitmap) {
  QImage image(bitmap.width, bitmap.height, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  // Each row starts on a whole byte. A bitmap 10 pixels wide takes (10 + 7) / 8 = 2 bytes a row,
  // and its pixel x = 9 is read from the row's second byte with the mask 0x80 >> 1, the leftmost
  // pixel being the highest bit.
  const int rowBytes = (bitmap.width + 7) / 8;
  const QColor ink(bitmap.foreground[0], bitmap.foreground[1], bitmap.foreground[2]);
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * rowBytes + x / 8);
      // Bits that end before the last row leave the remaining pixels transparent instead of
      // reading past the end.
      if (at < bitmap.bits.size() && bitmap.bits[at] & (0x80 >> (x % 8))) image.setPixelColor(x, y, ink);
    }
  return QPixmap::fromImage(image);
}

// The box's top() is its lowest y and lands on the bottom of the target. With the box from -11 to
// 11 and a target from 1 to 23, y = -11 maps to 23, 0 to 12 and 11 to 1. The box must have a width
// and a height, since the mapping divides by both.
void KELStudioDrawBag(QPainter& painter, const KEL2DBagRep& bag, const QRectF& box, const QRectF& onto) {
  auto map = [&](const KELMathPoint2Df& p) {
    return QPointF(onto.left() + (p.x - box.left()) / box.width() * onto.width(),
                   onto.bottom() - (p.y - box.top()) / box.height() * onto.height());
  };
  for (const KEL2DBagRep::Polygon& polygon : bag.GetPolygons()) {
    QPolygonF q;
    for (const KELMathPoint2Df& p : polygon.points) q << map(p);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(polygon.colour.r, polygon.colour.g, polygon.colour.b));
    painter.drawPolygon(q);
  }
  for (const KEL2DBagRep::Line& line : bag.GetLines()) {
    QPen pen(QColor(line.colour.r, line.colour.g, line.colour.b));
    pen.setWidthF(std::max(1.0, line.thickness * 0.5));
    if (line.lineType > 1) pen.setDashPattern(KELStudioDashes(static_cast<unsigned>(line.lineType)));
    painter.setPen(pen);
    painter.drawLine(map(line.from), map(line.to));
  }
}

void KELStudioDrawPattern(QPainter& painter, const KELPatternVisu* pattern, const QRectF& rectMM, double pixelsPerMM) {
  if (!pattern || rectMM.width() <= 0 || rectMM.height() <= 0) return;
  KEL2DBagRep bag;
  auto* cell = new KELPatternCell();
  // The cell draws in millimetres; a larger scale would magnify pitches, so the bag is mapped.
  cell->AddDraw(pattern, KELMathPoint2Df{static_cast<float>(rectMM.left()), static_cast<float>(rectMM.top())},
                KELMathPoint2Df{static_cast<float>(rectMM.right()), static_cast<float>(rectMM.bottom())}, &bag, 1);
  // The bag already holds everything the cell drew, so the cell can be given up here; it goes
  // through the host's delayed destruction, not through delete.
  cell->RequestDelayedDestruction();
  // The painter maps millimetres (y upwards) already: the lines are cosmetic pens.
  for (const KEL2DBagRep::Polygon& polygon : bag.GetPolygons()) {
    QPolygonF q;
    for (const KELMathPoint2Df& p : polygon.points) q << QPointF(p.x, p.y);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(polygon.colour.r, polygon.colour.g, polygon.colour.b));
    painter.drawPolygon(q);
  }
  for (const KEL2DBagRep::Line& line : bag.GetLines()) {
    QPen pen(QColor(line.colour.r, line.colour.g, line.colour.b));
    // A cosmetic pen keeps its width in pixels whatever the painter's transform, so the zoom has
    // to be multiplied in by hand. At 4 pixels per millimetre a thickness of 1 gives 0.52, raised
    // to 1 so the line stays visible, and a thickness of 5 gives 2.6.
    pen.setCosmetic(true);
    pen.setWidthF(std::max(1.0, line.thickness * pixelsPerMM * 0.13));
    if (line.lineType > 1) pen.setDashPattern(KELStudioDashes(static_cast<unsigned>(line.lineType)));
    painter.setPen(pen);
    painter.drawLine(QPointF(line.from.x, line.from.y), QPointF(line.to.x, line.to.y));
  }
}

QPixmap KELStudioPatternPicture(const KELPatternVisu* pattern, int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  if (pattern) {
    KEL2DBagRep bag;
    auto* cell = new KELPatternCell();
    cell->AddDraw(pattern, KELMathPoint2Df{-11, -11}, KELMathPoint2Df{11, 11}, &bag, 1);
    cell->RequestDelayedDestruction();
    // The bag is drawn one pixel in from each edge, which leaves room for the frame drawn last.
    KELStudioDrawBag(p, bag, QRectF(-11, -11, 22, 22), QRectF(1, 1, size - 2, size - 2));
  } else {
    p.setPen(QColor(150, 150, 150));
    p.drawLine(2, size - 2, size - 2, 2);
  }
  p.setPen(QColor(120, 120, 120));
  p.setBrush(Qt::NoBrush);
  // A one-pixel outline covers one pixel more than the size given, hence size - 1 to stay inside
  // the pixmap.
  p.drawRect(0, 0, size - 1, size - 1);
  return pixmap;
}

QVector<qreal> KELStudioDashes(unsigned int lineType) {
  // The host's line types: 1 solid, 2 dashed, 3 dotted, 4 dot-dashed, 5 phantom, 6 long dashed,
  // 7 dot-dot-dashed; those above repeat them; 0 the break line.
  if (lineType == 0) return {4, 2, 1, 2};
  // Folds higher types onto 1 to 7: type 9 becomes (9 - 1) % 7 + 1 = 2, dashed, and type 8 becomes
  // 1, solid, which returns an empty list. The other lists have an even number of entries because
  // Qt reads them as pairs of dash and gap.
  switch ((lineType - 1) % 7 + 1) {
    case 2: return {6, 3};
    case 3: return {1, 2};
    case 4: return {8, 3, 1, 3};
    case 5: return {14, 3, 1, 3, 1, 3};
    case 6: return {12, 4};
    case 7: return {8, 3, 1, 3, 1, 3};
    default: return {};
  }
}

double KELStudioThicknessMM(unsigned int index) {
  const double mm = KELComboWeight::GetStepMM(static_cast<int>(index));
  // An index without a positive step still gets a drawable width.
  return mm > 0 ? mm : 0.13;
}

namespace {
QIcon LinePicture(const QPen& pen) {
  QPixmap pixmap(32, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setPen(pen);
  p.drawLine(2, 8, 30, 8);
  return QIcon(pixmap);
}
}  // namespace

QIcon KELStudioColorSwatch(const QColor& colour) {
  QPixmap pixmap(16, 16);
  pixmap.fill(colour);
  QPainter p(&pixmap);
  p.setPen(Qt::darkGray);
  p.drawRect(0, 0, 15, 15);
  return QIcon(pixmap);
}

QIcon KELStudioLineTypePicture(unsigned int lineType) {
  QPen pen(Qt::black, 1.5);
  // Type 8 also arrives here with an empty list; Qt ignores an empty pattern, so the pen stays
  // solid.
  if (lineType != 1) pen.setDashPattern(KELStudioDashes(lineType));
  return LinePicture(pen);
}

QIcon KELStudioWeightPicture(unsigned int index) {
  // Drawn at 6 pixels per millimetre: 0.5 mm shows as 3 pixels, while 0.13 mm would be 0.78 and is
  // raised to 1. Flat caps keep a thick line from growing past its ends.
  return LinePicture(QPen(Qt::black, std::max(1.0, KELStudioThicknessMM(index) * 6), Qt::SolidLine, Qt::FlatCap));
}

void KELStudioDrawPointMark(QPainter& p, QPointF at, unsigned int pointType, double size) {
  // The host's point types: 1 cross, 2 plus, 3 circle, 4 double circle, 5 dot, 6 small dot,
  // 7 star, 8 full circle, 9 full square, 10 square, 11 triangle, 12 full triangle, 13 diamond.
  const double r = size / 2;
  // The caller's brush, put back at the end because the marks switch between no brush and the
  // pen's colour. The pen itself is not touched, so its colour and width decide how the mark
  // looks.
  const QBrush outline = p.brush();
  const QBrush ink(p.pen().color());
  // Corners lie about r from the centre (0.87 and 0.5 are the cosine and sine of 30 degrees), so
  // the centre of the triangle sits on the point.
  auto triangle = QPolygonF{at + QPointF(0, -r), at + QPointF(r * 0.87, r * 0.5), at + QPointF(-r * 0.87, r * 0.5)};
  const QRectF square(at - QPointF(r * 0.8, r * 0.8), QSizeF(r * 1.6, r * 1.6));
  auto cross = [&] {
    p.drawLine(at + QPointF(-r, -r), at + QPointF(r, r));
    p.drawLine(at + QPointF(-r, r), at + QPointF(r, -r));
  };
  auto plus = [&] {
    p.drawLine(at - QPointF(r, 0), at + QPointF(r, 0));
    p.drawLine(at - QPointF(0, r), at + QPointF(0, r));
  };
  p.setBrush(Qt::NoBrush);
  switch (pointType) {
    case 1: cross(); break;
    case 2: plus(); break;
    case 3: p.drawEllipse(at, r, r); break;
    case 4: p.drawEllipse(at, r, r), p.drawEllipse(at, r * 0.55, r * 0.55); break;
    case 5: p.setBrush(ink), p.drawEllipse(at, r * 0.35, r * 0.35); break;
    case 6: p.setBrush(ink), p.drawEllipse(at, r * 0.18, r * 0.18); break;
    case 7: cross(), plus(); break;
    case 8: p.setBrush(ink), p.drawEllipse(at, r * 0.8, r * 0.8); break;
    case 9: p.setBrush(ink), p.drawRect(square); break;
    case 10: p.drawRect(square); break;
    case 11: p.drawPolygon(triangle); break;
    case 12: p.setBrush(ink), p.drawPolygon(triangle); break;
    case 13:
      p.drawPolygon(QPolygonF{at + QPointF(0, -r), at + QPointF(r, 0), at + QPointF(0, r), at + QPointF(-r, 0)});
      break;
    // Type 0 and types above 13 still show a mark.
    default: plus(); break;
  }
  p.setBrush(outline);
}

QIcon KELStudioPointTypePicture(unsigned int pointType) {
  QPixmap pixmap(16, 16);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.2));
  // A mark of size 10 centred in 16 pixels leaves 3 pixels around it for the pen's width.
  KELStudioDrawPointMark(p, QPointF(8, 8), pointType, 10);
  return QIcon(pixmap);
}

QString KELStudioSymbolGlyph(const std::string& symbol) {
  static const std::pair<const char*, const char*> kGlyphs[] = {
      {"<DIAMETER>", "\u2300"},    {"<SQUARE>", "\u25A1"},        {"<DEGREE>", "\u00B0"}, {"<PLUS_MINUS>", "\u00B1"},
      {"<ARC_LENGTH>", "\u2312"},  {"<CONICAL_TAPER>", "\u2332"}, {"<SLOPE>", "\u2333"},  {"<CENTERLINE>", "\u2104"},
      {"<COUNTERBORE>", "\u2334"}, {"<COUNTERSINK>", "\u2335"},   {"<DEPTH>", "\u21A7"},
  };
  // The match is exact, angle brackets and capitals included.
  for (const auto& [name, glyph] : kGlyphs)
    if (symbol == name) return QString::fromUtf8(glyph);
  return QString::fromStdString(symbol);
}

QFont KELStudioFontFor(const std::string& draftingFont) {
  // The drafting fonts without system glyphs, and the installed family that stands for each.
  struct Stand {
    const char* drafting;
    const char* family;
    bool italic;
  };
  static const Stand kStands[] = {
      {"SSS1", "DejaVu Sans", false}, {"SSS2", "DejaVu Sans Mono", false}, {"SSS3", "DejaVu Serif", false},
      {"SSS4", "DejaVu Sans", true},  {"GDT", "DejaVu Sans", false},
  };
  for (const Stand& s : kStands)
    if (draftingFont == s.drafting) {
      QFont font(s.family);
      font.setItalic(s.italic);
      return font;
    }
  QFont font(QString::fromStdString(draftingFont));
  // Without this check Qt would pick a substitute of its own for a family that is not installed.
  if (!QFontDatabase::families().contains(font.family())) font = QFont("DejaVu Sans");
  return font;
}
