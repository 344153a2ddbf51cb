/*
 * Turns a pattern description into polygons and lines in a bag, over an axis-parallel box. AddDraw
 * orders the corners, checks the box and then goes by the pattern's dynamic type. A solid becomes
 * one polygon, while each hatching is laid out as parallel lines numbered across its direction,
 * and each line is clipped to the box before it is added. A hatching too dense to draw line by
 * line is filled like a solid.
 */
#include "KELPatternCell.h"

#include <cmath>
#include <numbers>

KEL_IMPLEMENT_HOST_CLASS(KELPatternCell, KELCommand);

KELPatternCell::KELPatternCell() : KELCommand(nullptr, "KELPatternCell") {}
KELPatternCell::~KELPatternCell() = default;

namespace {
struct Box {
  double xmin, xmax, ymin, ymax;
};

// Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7: 0xFF8000 gives 255, 128, 0.
KEL2DBagRep::Colour Unpack(int packed) {
  return {static_cast<unsigned char>(packed >> 16 & 0xFF), static_cast<unsigned char>(packed >> 8 & 0xFF),
          static_cast<unsigned char>(packed & 0xFF)};
}

void Fill(const Box& b, KEL2DBagRep::Colour colour, KEL2DBagRep& bag) {
  auto p = [](double x, double y) { return KELMathPoint2Df{static_cast<float>(x), static_cast<float>(y)}; };
  bag.AddPolygon({{p(b.xmin, b.ymin), p(b.xmax, b.ymin), p(b.xmax, b.ymax), p(b.xmin, b.ymax)}, colour});
}

// Clips the line {c·n + t·d} to the box; false when it misses the box.
bool Clip(const Box& b, double c, double dx, double dy, double& t0, double& t1) {
  const double px = -dy * c, py = dx * c;  // the line's point nearest the origin (n = (-dy, dx))
  t0 = -HUGE_VAL, t1 = HUGE_VAL;
  // Narrows [t0, t1] to the stretch of the line between one pair of sides. A direction component
  // under 1e-12 counts as parallel to them: instead of dividing by it, the line is kept or dropped
  // by its position, and one lying on a side is kept.
  auto side = [&](double p, double d, double low, double high) {
    if (std::fabs(d) < 1e-12) return p >= low && p <= high;
    double a = (low - p) / d, z = (high - p) / d;
    // With a negative direction component the line meets the high side first, so the two
    // parameters come out reversed.
    if (a > z) std::swap(a, z);
    t0 = std::max(t0, a);
    t1 = std::min(t1, z);
    return t0 < t1;
  };
  return side(px, dx, b.xmin, b.xmax) && side(py, dy, b.ymin, b.ymax);
}

bool DrawHatching(const KELHatchingPattern::Hatching& h, const Box& b, int scale, KEL2DBagRep& bag) {
  const double pitch = static_cast<double>(h.pitch) * scale;
  const double radians = static_cast<double>(h.angle) * std::numbers::pi / 180.0;
  // Written as !(pitch > 0) so that a NaN pitch is refused along with zero and negative ones.
  if (!std::isfinite(radians) || !std::isfinite(h.offset) || !(pitch > 0) || !std::isfinite(pitch)) return false;
  // The same lines from an offset within one pitch: a far offset would lose the lines' places.
  const double offset = std::fmod(static_cast<double>(h.offset) * scale, pitch);
  const double dx = std::cos(radians), dy = std::sin(radians);
  // The lines are c = offset + k·pitch across the direction; the box spans [low, high] there.
  double low = HUGE_VAL, high = -HUGE_VAL;
  for (double x : {b.xmin, b.xmax})
    for (double y : {b.ymin, b.ymax}) {
      const double c = -dy * x + dx * y;
      low = std::min(low, c), high = std::max(high, c);
    }
  // Only the line numbers that can meet the box are kept. For angle 0, pitch 4, offset 10, scale 1
  // and a box from 0 to 10 both ways, the offset reduces to 2, first is ceil(-0.5) = 0 and last is
  // floor(2) = 2, which gives the lines y = 2, 6 and 10.
  const double first = std::ceil((low - offset) / pitch), last = std::floor((high - offset) / pitch);
  const KEL2DBagRep::Colour colour = Unpack(h.color);
  // Counted before any line is added, so a dense hatching costs the bag a single polygon.
  if (last - first + 1 > KELPatternCell::MaxLines) {
    Fill(b, colour, bag);
    return true;
  }
  for (int i = 0; first + i <= last; ++i) {
    const double c = offset + (first + i) * pitch;
    double t0 = 0, t1 = 0;
    if (!Clip(b, c, dx, dy, t0, t1)) continue;  // a line through a corner only
    auto at = [&](double t) {
      return KELMathPoint2Df{static_cast<float>(-dy * c + t * dx), static_cast<float>(dx * c + t * dy)};
    };
    bag.AddLine({at(t0), at(t1), colour, h.thickness, h.lineType});
  }
  return true;
}
}  // namespace

HRESULT KELPatternCell::AddDraw(const KELPatternVisu* pattern, const KELMathPoint2Df& corner1,
                                const KELMathPoint2Df& corner2, KEL2DBagRep* bag, int scale) {
  if (!bag || scale < 1) return E_INVALIDARG;
  const Box box{std::min(corner1.x, corner2.x), std::max(corner1.x, corner2.x), std::min(corner1.y, corner2.y),
                std::max(corner1.y, corner2.y)};
  for (double v : {box.xmin, box.xmax, box.ymin, box.ymax})
    if (!std::isfinite(v)) return E_INVALIDARG;
  if (!(box.xmax > box.xmin) || !(box.ymax > box.ymin)) return E_INVALIDARG;
  if (!pattern) return S_FALSE;
  if (const auto* solid = dynamic_cast<const KELSolidPattern*>(pattern)) {
    Fill(box, {solid->GetRed(), solid->GetGreen(), solid->GetBlue()}, *bag);
    return S_OK;
  }
  // One unusable hatching sets the answer but does not stop the loop, so an error here can come
  // with lines already in the bag. A pattern that is neither solid nor hatching draws nothing and
  // gives S_OK.
  HRESULT answer = S_OK;
  if (const auto* hatching = dynamic_cast<const KELHatchingPattern*>(pattern))
    for (int i = 1; i <= hatching->GetHatchCount(); ++i)
      if (!DrawHatching(hatching->GetHatching(i), box, scale, *bag)) answer = E_INVALIDARG;
  return answer;
}
