// Pictures the workbench draws for the host's widgets and objects: toolbar icons from their SVG
// files, pattern pictures, swatches and line pictures for the attribute combos, and the fonts
// that stand in for the drafting fonts.
#pragma once
#include <QColor>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QRectF>
#include <string>

class KEL2DBagRep;
class KELPatternVisu;

#include "KELDlgPushButton.h"

// A push button's monochrome picture, set pixels in its foreground colour on a transparent ground.
QPixmap KELStudioBitmap(const KELDlgPushButton::Bitmap& bitmap);
// The icon of that name from the host's resource catalog; a null icon when it has none.
QIcon KELStudioIcon(const std::string& iconName);
// A bag's lines and polygons drawn into a rectangle of the painter, the bag's box (from, to)
// mapped onto it (y upwards).
void KELStudioDrawBag(QPainter& painter, const KEL2DBagRep& bag, const QRectF& box, const QRectF& onto);
// A pattern drawn over a rectangle of the painter (sheet millimetres, y upwards, scaled by
// pixelsPerMM); nothing for null.
void KELStudioDrawPattern(QPainter& painter, const KELPatternVisu* pattern, const QRectF& rectMM, double pixelsPerMM);
// A small picture of a pattern ("none" for null) for buttons and dialog rows.
QPixmap KELStudioPatternPicture(const KELPatternVisu* pattern, int size);
// The dashes of a line type (1 solid, 2 dashed, …, 0 the break line) for a QPen, in line widths.
QVector<qreal> KELStudioDashes(unsigned int lineType);
// The width in millimetres of a thickness index (the line-weight combo's steps).
double KELStudioThicknessMM(unsigned int index);
// Pictures of one line of the attribute combos: a colour swatch, a dashed line, a line of a
// weight, a point type's mark.
QIcon KELStudioColorSwatch(const QColor& colour);
QIcon KELStudioLineTypePicture(unsigned int lineType);
QIcon KELStudioWeightPicture(unsigned int index);
QIcon KELStudioPointTypePicture(unsigned int pointType);
// Draws a point type's mark centred at the point (size in pixels).
void KELStudioDrawPointMark(QPainter& painter, QPointF at, unsigned int pointType, double size);
// The character a drawing shows for an engineering symbol ("<DIAMETER>": Ø), the name itself for
// one it does not know.
QString KELStudioSymbolGlyph(const std::string& symbol);
// The installed font that draws a drafting font: the stick fonts and the symbol font have no
// glyphs of their own (one table, here).
QFont KELStudioFontFor(const std::string& draftingFont);
