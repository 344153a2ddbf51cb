/*
 * Checks the graphic attributes of a session line and turns colours and creation values into text.
 * A value is parsed into locals first, and both parts of the object are written only after all of
 * it has passed. The remaining functions ask a colour combo or a text properties interface, and
 * give colours in the same R,G,B form that the parser reads.
 */
#include "KELSessionGraphics.h"

#include <cmath>
#include <cstdlib>

#include "KELComboColor.h"
#include "KELDrwModel.h"
#include "KELSessionWidgets.h"

namespace {
// The number is read as a double so that fractions and values out of range are refused before the
// cast: 12.0 passes as 12, 12.5 fails the floor test and 300 fails a limit of 255. On failure out
// is unchanged.
bool ParseWhole(const std::string& text, unsigned int low, unsigned int high, unsigned int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  if (!end || *end != '\0' || !std::isfinite(v) || v != std::floor(v) || v < low || v > high) return false;
  out = static_cast<unsigned int>(v);
  return true;
}

// A comma must follow the first two numbers but not the third: "10,20,30" is split at 2 and 5,
// while "10,20" and "10,20,30,40" fail. A failure may leave color partly written, so the caller
// passes a local.
bool ParseColor(const std::string& value, KELRgba& color) {
  std::size_t from = 0;
  for (int i = 0; i < 3; ++i) {
    std::size_t comma = value.find(',', from);
    if ((i < 2) != (comma != std::string::npos)) return false;
    if (!ParseWhole(value.substr(from, i < 2 ? comma - from : std::string::npos), 0, 255, color[i])) return false;
    from = comma + 1;
  }
  color[3] = 255;
  return true;
}

bool HasGraphics(const KELDrwElement& e) {
  const KELDrwElementKind k = e.GetKind();
  return k == KELDrwElementKind::Curve || k == KELDrwElementKind::Point || k == KELDrwElementKind::Shape ||
         k == KELDrwElementKind::Composite;
}

std::string Rgb(const unsigned int (&c)[3]) {
  return std::to_string(c[0]) + "," + std::to_string(c[1]) + "," + std::to_string(c[2]);
}
}  // namespace

int KELSessionGraphicAttribute(const std::string& name, const std::string& value, const KELDrwElement& element,
                               KELDrwGraphicAttributes (&parts)[2], std::string& error) {
  if (!HasGraphics(element)) return 0;
  unsigned int n = 0;
  KELRgba color{};
  bool good = true;
  if (name == "colour") {
    if ((good = ParseColor(value, color)))
      for (auto& p : parts) p.color = color;
  } else if (name == "thickness") {
    if ((good = ParseWhole(value, 0, 63, n)))
      for (auto& p : parts) p.width = n;
  } else if (name == "linetype") {
    if ((good = ParseWhole(value, 0, 63, n)))
      for (auto& p : parts) p.lineType = n;
  } else if (name == "pointtype") {
    if ((good = ParseWhole(value, 1, 31, n)))
      for (auto& p : parts) p.symbol = n;
  } else {
    return 0;
  }
  if (good) return 1;
  error = "bad value '" + value + "' for " + name;
  return -1;
}

bool KELSessionColorValue(KELDialog* widget, std::string& value) {
  auto* combo = KELSessionFindWidget<KELComboColor>(widget);
  unsigned int c[3];
  if (!combo || !combo->GetSelectedColor(&c[0], &c[1], &c[2])) return false;
  value = Rgb(c);
  return true;
}

bool KELSessionIsGraphicKey(const std::string& key) {
  return key == "DrwColor" || key == "DrwThickness" || key == "DrwLineType";
}

std::string KELSessionCreationGraphics(KELIDrwTextProperties& props, bool json) {
  unsigned int a[4] = {0, 0, 0, 0}, thickness = 0, lineType = 0;
  // Each getter's result becomes a mark after its own value in the text form; the JSON form
  // carries the numbers alone.
  auto answer = [](HRESULT hr) { return SUCCEEDED(hr) ? std::string() : " (no value)"; };
  std::string g1 = answer(props.GetFontColor(a[0], a[1], a[2], a[3])), g2 = answer(props.GetFrameThickness(thickness)),
              g3 = answer(props.GetFrameLineType(lineType));
  const unsigned int rgb[3] = {a[0], a[1], a[2]};
  if (json)
    return "{\"creation\":{\"colour\":\"" + Rgb(rgb) + "\",\"thickness\":" + std::to_string(thickness) +
           ",\"linetype\":" + std::to_string(lineType) + "}}\n";
  return "creation values: colour " + Rgb(rgb) + g1 + ", thickness " + std::to_string(thickness) + g2 + ", line type " +
         std::to_string(lineType) + g3 + "\n";
}
