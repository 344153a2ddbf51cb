/*
 * Turns an object into one line of text by switching on its kind. Dimensions and patterns are
 * handed to their own helpers, whose text is returned as it stands; the other kinds get the
 * object's name in front and then the values read from its text attributes, its graphic parts or
 * its placement. The small helpers format one value or one group of values, so that the same thing
 * reads alike for different kinds.
 */
#include "KELSessionObjectText.h"

#include "KELDrwModel.h"
#include "KELSessionDimensions.h"
#include "KELSessionPatterns.h"

namespace {
std::string Num(double v) { return KELFormatDouble("%g", v); }

std::string Rgb(const KELRgba& c) {
  return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}

// In the words of the make and set lines.
std::string Text(KELDrwElement& e) {
  const KELDrwTextAttributes& t = e.Text();
  const char* const justify[] = {"left", "center", "right"};
  auto flag = [](const char* name, unsigned char on) { return std::string(", ") + name + " " + (on ? "1" : "0"); };
  const KELDrwPlacementData& p = e.Placement();
  // Justification codes 1 to 3 index the words, so 2 prints "center"; another code prints as its
  // number. That number is a temporary string whose c_str() stays valid because the temporary
  // lives until the whole return expression is done.
  return "font " + t.fontName.str() + ", size " + Num(t.fontSize) + flag("bold", t.bold) + flag("italic", t.italic) +
         flag("underline", t.underline) + flag("overline", t.overline) + flag("strike", t.strikeThru) +
         flag("super", t.superscript) + flag("sub", t.subscript) + ", justify " +
         (t.justification >= 1 && t.justification <= 3 ? justify[t.justification - 1]
                                                       : std::to_string(t.justification).c_str()) +
         ", anchor " + std::to_string(t.anchorPoint) + ", frame " + t.frameName.str() + ", symbol " + t.symbol.str() +
         ", colour " + Rgb(t.color) + ", x " + Num(p.x) + ", y " + Num(p.y) + ", angle " + Num(p.degrees);
}

std::string Lines(const KELDrwGraphicAttributes& g) {
  return "colour " + Rgb(g.color) + ", thickness " + std::to_string(g.width) + ", linetype " +
         std::to_string(g.lineType);
}
std::string Points(const KELDrwGraphicAttributes& g) {
  return "colour " + Rgb(g.color) + ", pointtype " + std::to_string(g.symbol);
}
}  // namespace

std::string KELSessionInspectObject(KELDrwElement& e) {
  const std::string name = e.GetName().str() + ": ";
  using K = KELDrwElementKind;
  switch (e.GetKind()) {
    case K::Dimension:
    case K::CoordDimension:
    case K::DimensionSystem: return KELSessionInspect(&e);
    case K::Shape:
    // The pattern helper puts the object's name in front itself.
    case K::Area: return KELSessionInspectPattern(e);
    case K::Text:
    case K::Table: return name + Text(e);
    case K::Curve: return name + Lines(e.Part(1));
    case K::Point: return name + Points(e.Part(1));
    // A composite keeps its line values in part 1 and its point values in part 2; a lone curve or
    // point uses part 1.
    case K::Composite: return name + "lines " + Lines(e.Part(1)) + "; points " + Points(e.Part(2));
    case K::View:
    case K::ViewFrame:
    case K::Picture:
      return name + "x " + Num(e.Placement().x) + ", y " + Num(e.Placement().y) + ", angle " +
             Num(e.Placement().degrees);
    default: return name + "nothing to inspect";
  }
}
