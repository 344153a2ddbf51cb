/*
 * Builds one HTML page that shows how the toolbar looks after the lines of a session. AddAction
 * draws its rows through Control and Widget, which choose the markup by the widget's dynamic type,
 * and appends a section to _body; lines that change nothing wait in _quiet until the next section
 * or the end of the page. While drawing, Icon gathers the style rules of the icons it finds and
 * the names of those it does not, so Page has to be called after the actions were added. Write
 * saves what Page returns.
 */
#include "KELSessionHtml.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "KEL2DViewer.h"
#include "KELCatalogs.h"
#include "KELCodePage.h"
#include "KELComboColor.h"
#include "KELDlgCombo.h"
#include "KELDlgIconBox.h"
#include "KELDlgLabel.h"
#include "KELDlgMenu.h"
#include "KELDlgPushButton.h"
#include "KELDlgQuantity.h"
#include "KELDlgSpinner.h"
#include "KELFrmDialog.h"
#include "KELPatternFrameChooser.h"
#include "KELSessionPatterns.h"

namespace {

// The functions below spell these class names and data attributes out again, so a rename has to be
// made in both places. Two attributes become visible through the style alone: data-n is the small
// number above a control, for which the toolbar keeps 10px of padding at the top, and data-hover
// is the box under a control, where pre-line keeps the line breaks that Control puts in.
const char* kStyle = R"(
body{font:13px/1.4 system-ui,sans-serif;margin:16px;color:#222;background:#f4f4f4}
h1{font-size:18px;margin:0 0 12px}
.action{background:#fff;border:1px solid #ccc;border-radius:4px;margin:0 0 10px;padding:8px 10px}
.action h2{font-size:13px;margin:0 0 6px;font-weight:normal}
.action h2 .line{display:inline-block;min-width:2.5em;color:#777}
.action h2 code{background:#eef;padding:1px 4px;border-radius:3px}
.refusal{border-color:#d88;background:#fff4f4}
.refusal .message{color:#a00}
.body{display:flex;gap:16px;align-items:flex-start}
.toolbar{display:flex;flex-wrap:wrap;gap:2px;align-items:flex-start;background:linear-gradient(#f8f8f8,#e4e4e4);
 border:1px solid #aaa;border-radius:3px;padding:10px 3px 3px;min-height:26px}
.toolbar .empty{color:#888;padding:3px 6px}
.control{position:relative;display:inline-flex;align-items:flex-start;gap:1px;padding:1px}
.control.sens-neutral{outline:1px dotted #557;outline-offset:-1px}
.control::before{content:attr(data-n);position:absolute;left:1px;top:-9px;font-size:8px;color:#778;line-height:8px}
.control[data-hover]:hover::after{content:attr(data-hover);position:absolute;left:0;top:100%;z-index:5;
 background:#ffe;border:1px solid #996;padding:2px 5px;white-space:pre-line;min-width:16em;max-width:32em;font-size:12px}
.bar{display:flex;flex-direction:column;align-items:flex-start}
.legend{margin:3px 0 0;padding:0;list-style:none;display:flex;flex-wrap:wrap;gap:2px 10px;font-size:11px;color:#555}
.legend .n{color:#889;font-size:9px;margin-right:2px}
.dialog{margin:6px 0 0;border:1px solid #778;border-radius:3px;background:#fafafa;display:inline-block;font-size:12px}
.dialog .title{background:#dde;padding:2px 6px;border-bottom:1px solid #778}
.dialog .rows{display:flex;flex-wrap:wrap;gap:4px;padding:4px}
.dialog .row{display:flex;flex-direction:column;align-items:center;gap:2px;padding:2px 4px;border:1px solid transparent}
.dialog .row.picked{border-color:#36c;background:#dbe4f8}
.dialog .row svg{border:1px solid #999;background:#fff}
.dialog .buttons{text-align:right;padding:2px 6px 4px}
.dialog .buttons span{border:1px solid #999;border-radius:2px;padding:0 8px;margin-left:4px;background:#eee}
.quiet{margin:0 0 10px;padding:2px 10px;font-size:12px;color:#555}
.quiet li{list-style:none;display:inline-block;margin-right:14px}
.quiet .line{color:#777;margin-right:4px}
.frame{display:inline-flex;gap:1px;align-items:flex-start}
.button{display:inline-flex;align-items:center;justify-content:center;min-width:22px;height:22px;box-sizing:border-box;
 border:1px solid transparent;border-radius:2px;padding:0 2px}
.button.pressed{border-color:#668;background:#cdd6ee;box-shadow:inset 1px 1px 2px #889}
.iconbox{display:inline-grid;gap:1px}
.combo,.spinner{display:inline-flex;align-items:center;height:22px;box-sizing:border-box;border:1px solid #999;
 background:#fff;border-radius:2px;position:relative}
.combo .shown,.spinner .shown{padding:0 4px;min-width:5em;white-space:nowrap;overflow:hidden}
.combo .arrow,.spinner .arrows{border-left:1px solid #bbb;padding:0 3px;color:#555;font-size:10px}
.spinner .unit{color:#555;padding-right:3px}
.swatch{display:inline-block;width:14px;height:14px;border:1px solid #555;margin-left:3px}
.list{position:absolute;left:-1px;top:21px;z-index:4;margin:0;padding:1px 0;list-style:none;background:#fff;
 border:1px solid #777;box-shadow:2px 2px 4px #aaa;min-width:100%;max-height:none}
.combo.dropped{z-index:4}
.list li{padding:0 6px;white-space:nowrap;display:flex;align-items:center;gap:4px}
.list li.picked{background:#36c;color:#fff}
.label{padding:0 3px;line-height:22px}
.viewer{display:inline-block;border:1px solid #999;background:#fff;box-sizing:content-box}
.widget-other{border:1px dashed #999;padding:0 3px;line-height:20px;color:#666;font-size:11px}
.icon{display:inline-block;width:16px;height:16px;background-size:contain;background-repeat:no-repeat;background-position:center}
.icon.missing{width:auto;min-width:16px;height:16px;border:1px dashed #c33;color:#c33;font-size:8px;line-height:14px;
 padding:0 1px;background:repeating-linear-gradient(45deg,#fee,#fee 3px,#fff 3px,#fff 6px)}
.sens-disabled{color:#999}
.sens-disabled .icon{opacity:.35;filter:grayscale(1)}
.sens-disabled.combo,.sens-disabled.spinner,.sens-disabled .combo,.sens-disabled .spinner{background:#eee;border-color:#bbb}
.history{font-size:12px;min-width:14em}
.history h3{font-size:12px;margin:0;color:#555}
.history ol{margin:0 0 4px;padding-left:18px}
.history .none{color:#999}
.errors,.reports{margin:6px 0 0;font-size:12px}
.errors li{color:#a00}
.reports pre{margin:0;white-space:pre-wrap;color:#850;font-size:11px}
.missing-icons{margin-top:12px}
.control .neutral,.control .neutral .shown{outline:1px dotted #557;outline-offset:-3px;
 background:repeating-linear-gradient(135deg,#fff 0 3px,#dde 3px 5px)}
)";

// The leading space lets callers append attributes directly after a tag name or another attribute.
// The value is escaped here and must be passed raw, or its entities would be escaped twice; the
// name is written as it is.
std::string Attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + KELSessionHtmlWriter::Escape(value) + "\"";
}

// Any value other than disabled and neutral counts as enabled.
std::string SensitivityClass(unsigned long s) {
  switch (s) {
    case KELSensDisabled: return "sens-disabled";
    case KELSensNeutral: return "sens-neutral";
    default: return "sens-enabled";
  }
}

// The names are escaped but title and cls are not, so these two must be free of markup characters.
// An empty list shows a dash, which keeps its heading in place.
std::string List(const char* title, const std::vector<std::string>& names, const char* cls) {
  std::string out = std::string("<div class=\"") + cls + "\"><h3>" + title + "</h3>";
  if (names.empty()) return out + "<span class=\"none\">-</span></div>";
  out += "<ol>";
  for (const std::string& n : names) out += "<li>" + KELSessionHtmlWriter::Escape(n) + "</li>";
  return out + "</ol></div>";
}

// The CSS class of an icon; icon names are plain file names, anything else is spelled out.
std::string IconClass(const std::string& name) {
  std::string out = "i-";
  // Any other byte becomes an underscore and two hex digits, which a CSS selector takes without
  // escapes: "a.b" gives "i-a_2eb". Icon uses this result both for the style rule and for the
  // span, so the two agree. The cast to unsigned char keeps a byte above 0x7f at two digits, where
  // a negative char would print as a long sign-extended number.
  for (char c : name) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-') {
      out += c;
    } else {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "_%02x", static_cast<unsigned char>(c));
      out += buffer;
    }
  }
  return out;
}

std::string Number(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(v));
  return buffer;
}

std::string Css(const KEL2DBagRep::Colour& c) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
  return buffer;
}

// The bags' polygons and lines as SVG elements, each point through the mapping to pixels.
template <class Bags, class ToPixel>
std::string Primitives(const Bags& bags, ToPixel toPixel, int& primitives) {
  std::string out;
  // The pointers are used without a null test, so the list must hold no null. The counter is added
  // to and not reset, so the caller starts it at zero.
  for (const KEL2DBagRep* bag : bags) {
    for (const KEL2DBagRep::Polygon& polygon : bag->GetPolygons()) {
      out += "<polygon points=\"";
      for (const KELMathPoint2Df& p : polygon.points) {
        const KELMathPoint2Df q = toPixel(p);
        out += Number(q.x) + "," + Number(q.y) + " ";
      }
      out += "\" fill=\"" + Css(polygon.colour) + "\"/>";
      ++primitives;
    }
    for (const KEL2DBagRep::Line& line : bag->GetLines()) {
      const KELMathPoint2Df a = toPixel(line.from), b = toPixel(line.to);
      // Line types above 1 share one dash pattern; the others are drawn solid.
      out += "<line x1=\"" + Number(a.x) + "\" y1=\"" + Number(a.y) + "\" x2=\"" + Number(b.x) + "\" y2=\"" +
             Number(b.y) + "\" stroke=\"" + Css(line.colour) + "\" stroke-width=\"1\"" +
             (line.lineType > 1 ? " stroke-dasharray=\"2,1\"" : "") + "/>";
      ++primitives;
    }
  }
  return out;
}

// A viewer's picture as an inline SVG: the bags it shows, through its frame, in its pixel size.
// A neutral viewer shows nothing of its own: it is drawn with the neutral look, unlike a viewer
// that shows no pattern.
std::string Picture(const KEL2DViewer& viewer, bool neutral) {
  // The view box has the size of the picture, so one SVG unit is one pixel and the results of
  // ToPixel need no further scaling. The count in the desc element is 0 both for a neutral viewer
  // and for one without a pattern; the neutral class tells them apart.
  const std::string w = std::to_string(viewer.GetWidth()), h = std::to_string(viewer.GetHeight());
  std::string out = "<svg class=\"viewer" + std::string(neutral ? " neutral" : "") +
                    "\" xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " +
                    w + " " + h + "\"" + Attribute("data-widget", viewer.IsA()) + ">";
  int primitives = 0;
  if (!neutral)
    out += Primitives(
        viewer.GetReps(), [&](const KELMathPoint2Df& p) { return viewer.ToPixel(p); }, primitives);
  return out + "<desc>" + std::to_string(primitives) + " primitives</desc></svg>";
}

// A picture of a dialog row, fitted into a square of that many pixels (y upwards in the model).
std::string RowPicture(const KEL2DBagRep* bag, int size) {
  // The bounds start inside out, so the first point sets all four of them. Without a bag, or with
  // an empty one, they stay that way and both extents come out negative.
  float xmin = 1e30f, ymin = 1e30f, xmax = -1e30f, ymax = -1e30f;
  auto grow = [&](const KELMathPoint2Df& p) {
    xmin = std::min(xmin, p.x), xmax = std::max(xmax, p.x), ymin = std::min(ymin, p.y), ymax = std::max(ymax, p.y);
  };
  std::vector<const KEL2DBagRep*> bags;
  if (bag) {
    bags.push_back(bag);
    for (const auto& polygon : bag->GetPolygons())
      for (const auto& p : polygon.points) grow(p);
    for (const auto& line : bag->GetLines()) grow(line.from), grow(line.to);
  }
  // One scale for both directions keeps the proportions. With a size of 40 and bounds of 20 by 10
  // the extent is 20 and the scale 2, so the drawing takes 40 by 20 pixels at the top left. The
  // lower limit of 1e-6 prevents a division by zero for a single point and a negative scale for an
  // empty picture.
  const float extent = std::max({xmax - xmin, ymax - ymin, 1e-6f});
  const float scale = static_cast<float>(size) / extent;
  int primitives = 0;
  const std::string drawn = Primitives(
      bags,
      [&](const KELMathPoint2Df& p) {
        // SVG counts y downwards, so y is measured from the top of the bounds: a point at ymax
        // lands on 0 and one at ymin at the bottom of the drawing.
        return KELMathPoint2Df{(p.x - xmin) * scale, (ymax - p.y) * scale};
      },
      primitives);
  const std::string s = std::to_string(size);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " + s + " " +
         s + "\">" + drawn + "<desc>" + std::to_string(primitives) + " primitives</desc></svg>";
}

// The class that gives a neutral control's widget its look.
const char* Neutral(bool neutral) { return neutral ? " neutral" : ""; }

// The first help text in a widget's tree (the widget's own, else a child's).
std::string HelpOf(KELDialog* widget) {
  // This test also serves the recursion: a child command that is no dialog arrives as null and
  // gives no text. The search goes depth first, so everything below one child is tried before its
  // next sibling.
  if (!widget) return {};
  if (!widget->GetHelp().IsEmpty()) return widget->GetHelp().str();
  for (KELCommand* c : widget->GetChildren())
    if (std::string help = HelpOf(dynamic_cast<KELDialog*>(c)); !help.empty()) return help;
  return {};
}

}  // namespace

// Serves both element text and quoted attribute values, hence the two kinds of quotes. It works in
// a single pass, so the ampersands it writes are not escaped again, but calling it on its own
// result would turn "&lt;" into "&amp;lt;".
std::string KELSessionHtmlWriter::Escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      // Line breaks and tabs are kept, as hover texts and reports use them. The cast to unsigned
      // char matters for UTF-8: with a signed char the bytes from 0x80 up would be negative, fall
      // below 0x20 and be replaced.
      default:
        // Control characters have no business in a page (a NUL would end it for some readers).
        if (static_cast<unsigned char>(c) < 0x20 && c != '\n' && c != '\t') out += "&#xfffd;";
        else out += c;
    }
  }
  return out;
}

std::string KELSessionHtmlWriter::Icon(const std::string& name) {
  if (name.empty()) return {};
  // A name is looked up in the catalog only the first time. Both outcomes are remembered, so a
  // found icon gets one style rule however often it is drawn, and a missing one is listed once at
  // the end of the page.
  if (!_icons.count(name) && !_missing.count(name)) {
    std::string svg;
    if (KELRscCatalog::GetIcon(KELString(name), svg)) {
      _icons.insert(name);
      const KELUnicodeString data = KELCodePage::ConvertToBase64(reinterpret_cast<const unsigned char*>(svg.data()),
                                                                 static_cast<unsigned int>(svg.size()));
      // The picture is embedded as base64 data because the content policy in Page admits images
      // from data URLs only. The span returned below refers to this rule by its class and does not
      // repeat the data.
      _iconStyle +=
          "." + IconClass(name) + "{background-image:url(\"data:image/svg+xml;base64," + data.str() + "\")}\n";
    } else {
      _missing.insert(name);
    }
  }
  // The icon's name is no text for the user: the hover is the button's or the control's.
  if (_missing.count(name))
    return "<span class=\"icon missing\"" + Attribute("data-icon", name) + ">" +
           Escape(name.rfind("I_", 0) == 0 ? name.substr(2) : name) + "</span>";
  return "<span class=\"icon " + IconClass(name) + "\"" + Attribute("data-icon", name) + "></span>";
}

std::string KELSessionHtmlWriter::Button(KELDialog* button, bool pressed, const std::string& kind,
                                         const std::string& hover) {
  std::string inner = Icon(button->GetIconName().str());
  // Icon returns an empty text only for an empty name. A button whose icon is missing therefore
  // keeps the visible placeholder, and the title is drawn only when the button names no icon.
  if (inner.empty()) inner = "<span class=\"label\">" + Escape(button->GetTitle().str()) + "</span>";
  // What the button itself says (an icon of a box has its own help), else the control's title.
  std::string tip = button->GetShortHelp().str();
  if (tip.empty()) tip = button->GetTitle().str();
  // A short help "Bold" with the help "Makes text bold" gives "Bold: Makes text bold"; a help
  // equal to the tip is not repeated. The control's title is used only when the button has no text
  // of its own.
  if (const std::string help = button->GetHelp().str(); !help.empty() && help != tip)
    tip += (tip.empty() ? "" : ": ") + help;
  if (tip.empty()) tip = hover;
  return "<span class=\"button " + kind + (pressed ? " pressed" : "") + " " +
         SensitivityClass(button->GetSensitivity()) + "\"" + Attribute("data-widget", button->IsA()) +
         Attribute("data-pressed", pressed ? "true" : "false") + Attribute("title", tip) + ">" + inner + "</span>";
}

std::string KELSessionHtmlWriter::Combo(KELDialog* widget, const Draw& draw) {
  KELDlgCombo* combo = nullptr;
  std::string swatch;
  KELUnicodeString colourName;
  bool colour = false;
  // The two wrapping kinds are reduced to the plain combo inside them, which supplies the lines
  // and the selection. The wrapper itself is still needed below for its sensitivity and its class
  // name.
  if (auto* c = dynamic_cast<KELComboColor*>(widget)) {
    combo = c->GetCombo();
    unsigned int r = 0, g = 0, b = 0;
    // A neutral control gets no swatch, as one colour would suggest that all its objects share it.
    // The masks limit each component to two hex digits, so that "#rrggbb" and its terminator fit
    // into css.
    if (!draw.neutral && c->GetSelectedColor(&r, &g, &b, &colourName)) {
      char css[16];
      std::snprintf(css, sizeof css, "#%02x%02x%02x", r & 255u, g & 255u, b & 255u);
      swatch = std::string("<span class=\"swatch\" style=\"background:") + css + "\"" + Attribute("data-color", css) +
               "></span>";
      colour = true;
    }
  } else if (auto* a = dynamic_cast<KELComboAttribute*>(widget)) {
    combo = a->GetCombo();
  } else {
    combo = dynamic_cast<KELDlgCombo*>(widget);
  }
  // No inner combo means no markup; Control draws its title box if nothing else of the control was
  // drawn either.
  if (!combo) return {};
  const int selected = combo->GetSelect();
  std::string shown;
  std::string shownIcon;
  if (!draw.neutral) {
    // A negative selection means that no line is picked, and the text then comes from the combo's
    // field. A colour combo with no text at all falls back to the name of its colour.
    if (selected >= 0) {
      shown = combo->GetLineText(selected).str();
      shownIcon = combo->GetLineIconName(selected).str();
    } else {
      shown = combo->GetField().str();
    }
    if (colour && shown.empty()) shown = colourName.str();
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();  // blank-padded description names
  }
  // A disabled wrapper greys the combo even if the inner one is enabled; in the other cases the
  // state of the inner combo counts.
  const unsigned long s = widget->GetSensitivity() == KELSensDisabled ? KELSensDisabled : combo->GetSensitivity();
  std::string out = "<span class=\"combo " + SensitivityClass(s) + (draw.dropped ? " dropped" : "") +
                    Neutral(draw.neutral) + "\"" + Attribute("data-widget", widget->IsA()) + ">" + swatch +
                    Icon(shownIcon) + "<span class=\"shown\">" + Escape(shown) +
                    "</span><span class=\"arrow\">&#9660;</span>";
  if (draw.dropped) {
    // AddAction reads this after all controls are drawn, to reserve room below the toolbar. The
    // maximum covers a control that holds several combos, since each of them is drawn dropped.
    _droppedLines = std::max(_droppedLines, combo->GetLineCount());
    out += "<ul class=\"list\">";
    for (int i = 0; i < combo->GetLineCount(); ++i)
      out += std::string("<li") + (i == selected ? " class=\"picked\"" : "") + ">" +
             Icon(combo->GetLineIconName(i).str()) + Escape(combo->GetLineText(i).str()) + "</li>";
    out += "</ul>";
  }
  return out + "</span>";
}

// Child commands that are no dialogs are left out. The draw settings go down unchanged, so the
// neutral look and the dropped list apply to the whole tree of a control.
std::string KELSessionHtmlWriter::Children(KELDialog* widget, const Draw& draw) {
  std::string out;
  for (KELCommand* c : widget->GetChildren())
    if (auto* child = dynamic_cast<KELDialog*>(c)) out += Widget(child, draw);
  return out;
}

std::string KELSessionHtmlWriter::Widget(KELDialog* widget, const Draw& draw) {
  // Children come back through this function, so hidden widgets and those about to be destroyed
  // are left out at every depth. The null test admits a row without a widget.
  if (!widget || widget->GetVisibility() == KELDlgHide || widget->IsDestructionRequested()) return {};
  // Menus and panels open only on request: they are not part of the toolbar's look.
  if (dynamic_cast<KELDlgContextualMenu*>(widget) || dynamic_cast<KELFrmDialog*>(widget)) return {};
  if (dynamic_cast<KELComboAttribute*>(widget) || dynamic_cast<KELDlgCombo*>(widget)) return Combo(widget, draw);
  if (auto* box = dynamic_cast<KELDlgIconBox*>(widget)) {
    // Without a set number per row, all icons go into one row. An empty box would then give
    // repeat(0), which CSS rejects, so the number written below is at least 1.
    const int perRow = box->GetNumIconPerRow() > 0 ? box->GetNumIconPerRow() : box->GetIconCount();
    std::string out = "<span class=\"iconbox " + SensitivityClass(box->GetSensitivity()) + Neutral(draw.neutral) +
                      "\"" + Attribute("data-widget", box->IsA()) + " style=\"grid-template-columns:repeat(" +
                      std::to_string(perRow > 0 ? perRow : 1) + ",auto)\">";
    for (int i = 0; i < box->GetIconCount(); ++i) {
      KELDialog* icon = box->GetIcon(i);
      if (!icon) continue;
      // An icon looks pressed only when it is the box's selected one and, if it is a check button,
      // is also on. The "selected" class depends on the selection alone, so the page still tells a
      // selected icon that is off from the others. In a neutral control neither is given.
      bool pressed = !draw.neutral && i == box->GetSelect();
      if (auto* check = dynamic_cast<KELDlgCheckButton*>(icon)) pressed = pressed && check->GetState() == KELDlgChkOn;
      out += Button(icon, pressed, i == box->GetSelect() && !draw.neutral ? "selected" : "", _hoverTitle);
    }
    return out + "</span>";
  }
  // The check button has to be tested before the push button, which is drawn as never pressed: a
  // widget that is both would otherwise lose its state.
  if (auto* check = dynamic_cast<KELDlgCheckButton*>(widget))
    return Button(check, !draw.neutral && check->GetState() == KELDlgChkOn,
                  std::string("check") + Neutral(draw.neutral), _hoverTitle);
  if (auto* push = dynamic_cast<KELDlgPushButton*>(widget)) return Button(push, false, "push", _hoverTitle);
  if (auto* spinner = dynamic_cast<KELDlgSpinner*>(widget)) {
    // As the user reads it: in the display unit, with the spinner's decimals.
    const KELDlgUnitInfo unit = KELDlgGetUnitInfo(spinner->GetUnit());
    // The value is held in base units and divided by the unit's factor: with a toMKS of 0.001, a
    // value of 0.005 is formatted as 5.
    const std::string shown = draw.neutral ? "" : spinner->FormatNumber(spinner->GetValue() / unit.toMKS).str();
    return "<span class=\"spinner " + SensitivityClass(spinner->GetSensitivity()) + Neutral(draw.neutral) + "\"" +
           Attribute("data-widget", spinner->IsA()) + "><span class=\"shown\">" + Escape(shown) +
           "</span><span class=\"unit\">" + Escape(draw.neutral ? "" : unit.symbol) +
           "</span><span class=\"arrows\">&#9650;&#9660;</span></span>";
  }
  if (auto* viewer = dynamic_cast<KEL2DViewer*>(widget)) return Picture(*viewer, draw.neutral);
  if (dynamic_cast<KELDlgLabel*>(widget)) {
    std::string inner = Icon(widget->GetIconName().str());
    if (inner.empty()) inner = Escape(widget->GetTitle().str());
    return "<span class=\"label " + SensitivityClass(widget->GetSensitivity()) + "\"" +
           Attribute("data-widget", widget->IsA()) + ">" + inner + "</span>";
  }
  std::string inner = Children(widget, draw);
  // The second test keeps a container whose children are all hidden as an empty frame. Only a
  // widget without any children goes on to the fallback below.
  if (!inner.empty() || !widget->GetChildren().IsEmpty())
    return "<span class=\"frame " + SensitivityClass(widget->GetSensitivity()) + "\"" +
           Attribute("data-widget", widget->IsA()) + ">" + inner + "</span>";
  // A widget of a kind not drawn here yet: its icon, or its class, so that it is seen.
  std::string icon = Icon(widget->GetIconName().str());
  return "<span class=\"widget-other " + SensitivityClass(widget->GetSensitivity()) + "\"" +
         Attribute("data-widget", widget->IsA()) + ">" + (icon.empty() ? Escape(widget->IsA()) : icon) + "</span>";
}

std::string KELSessionHtmlWriter::Control(const KELSessionRow& row, bool dropped, int number) {
  Draw draw;
  // The neutral state is taken from the row's text and handed to every widget of the control, so
  // that widgets which still hold a value do not show it.
  draw.neutral = row.sensitivity == "neutral";
  draw.dropped = dropped;
  // The hover: the control's title and help text from its catalog, then what a neutral
  // control's objects hold.
  const std::string title = row.title.empty() ? row.id : row.title;
  std::string hover = title;
  if (const std::string help = HelpOf(row.widget); !help.empty() && help != title) hover += "\n" + help;
  if (!row.distinct.Empty()) hover += "\nholds: " + row.distinct.Text();
  // This has to be set before Widget runs, because the buttons drawn there take it as their last
  // resort for a tip.
  _hoverTitle = title;
  std::string out = "<div class=\"control sens-" + row.sensitivity + "\"" +
                    Attribute("data-n", std::to_string(number)) + Attribute("data-id", row.id) +
                    Attribute("data-key", row.key) + Attribute("data-title", title) +
                    Attribute("data-value", row.value) + Attribute("data-sensitivity", row.sensitivity) +
                    Attribute("data-status", row.status) + Attribute("data-hover", hover) + Attribute("title", hover);
  out += ">";
  std::string drawn = Widget(row.widget, draw);
  // A row without a widget, or with a hidden one, still gets a box with its title, so the numbers
  // in the toolbar go on matching those in the legend.
  if (drawn.empty()) drawn = "<span class=\"widget-other\">" + Escape(title) + "</span>";
  return out + drawn + "</div>";
}

std::string KELSessionHtmlWriter::PatternDialog(const KELSessionRow& row) {
  KELPatternFrameChooser* dialog = KELSessionPatternDialog(row.header);
  // Rows without an open dialog add nothing, so AddAction can ask for the dialog of every row.
  if (!dialog || dialog->IsDestructionRequested() || dialog->GetVisibility() == KELDlgHide) return {};
  const int picked = dialog->GetSelectedIndex();
  std::string out = "<div class=\"dialog\"" + Attribute("data-dialog", row.id) +
                    Attribute("data-picked", std::to_string(picked)) + "><div class=\"title\">" +
                    Escape(dialog->GetTitle().str()) + "</div><div class=\"rows\">";
  // The selected index is only compared and never used to fetch a row, so an index outside the
  // list simply leaves all rows unmarked.
  for (int i = 0; i < dialog->GetRowCount(); ++i)
    out += std::string("<div class=\"row") + (i == picked ? " picked" : "") + "\"" +
           Attribute("data-row", std::to_string(i)) + Attribute("title", dialog->GetRowName(i)) + ">" +
           RowPicture(dialog->GetRowPicture(i), 40) + "<span class=\"name\">" + Escape(dialog->GetRowName(i)) +
           "</span></div>";
  return out + "</div><div class=\"buttons\"><span>OK</span><span>Cancel</span></div></div>";
}

// An empty list gives no markup at all, so callers can add the result before each section without
// checking first.
std::string KELSessionHtmlWriter::Quiet(const std::vector<std::pair<int, std::string>>& lines) {
  if (lines.empty()) return {};
  std::string out = "<ul class=\"quiet\" title=\"lines that change nothing the toolbar shows\">";
  for (const auto& [number, text] : lines)
    out += "<li" + Attribute("data-line", std::to_string(number)) + "><span class=\"line\">" + std::to_string(number) +
           "</span><code>" + Escape(text) + "</code></li>";
  return out + "</ul>\n";
}

void KELSessionHtmlWriter::AddAction(const Action& action, const std::vector<KELSessionRow>& rows) {
  // A pick drops the list of the control it names.
  std::string pickedId;
  // The second word names the control: "pick DrwColor 3" gives "DrwColor". Extra blanks before it
  // are skipped, and without a third word it runs to the end of the line. A "pick " with nothing
  // after it leaves pickedId empty and drops no list.
  if (action.text.rfind("pick ", 0) == 0) {
    std::size_t from = action.text.find_first_not_of(' ', 5);
    std::size_t to = from == std::string::npos ? from : action.text.find(' ', from);
    if (from != std::string::npos) pickedId = action.text.substr(from, to == std::string::npos ? to : to - from);
  }
  bool droppedOne = false;
  // Combo raises this while the controls are drawn, so it has to be cleared for each action, or an
  // earlier list would still claim its room.
  _droppedLines = 0;
  std::string controls, legend, dialogs;
  int n = 0;
  for (const KELSessionRow& row : rows) {
    // The word may be the id or the key of a row. Only the first match is dropped, even if several
    // rows share a key.
    const bool dropped = !droppedOne && !pickedId.empty() && (row.id == pickedId || row.key == pickedId);
    droppedOne = droppedOne || dropped;
    controls += Control(row, dropped, ++n);
    legend += "<li" + Attribute("data-id", row.id) + "><span class=\"n\">" + std::to_string(n) + "</span>" +
              Escape(row.title.empty() ? row.id : row.title) + "</li>";
    dialogs += PatternDialog(row);
  }
  // Ten lines reserve 10 * 18 + 4 = 184 pixels. The 18 fits the page's text of 13px at a line
  // height of 1.4, about 18.2 pixels, so it has to follow a change of the font in the style.
  std::string toolbar = "<div class=\"toolbar\" role=\"toolbar\"";
  // Room below the toolbar for a dropped list, so that it covers nothing of the action.
  if (_droppedLines > 0) toolbar += " style=\"margin-bottom:" + std::to_string(_droppedLines * 18 + 4) + "px\"";
  toolbar += ">" + (rows.empty() ? std::string("<span class=\"empty\">no control shown</span>") : controls) + "</div>";
  if (!legend.empty()) toolbar += "<ol class=\"legend\">" + legend + "</ol>";
  // The number and text of the line stay out of this string: it is compared with the previous
  // drawing, and they would make every line look like a change.
  const std::string drawn = "<div class=\"body\"><div class=\"bar\">" + toolbar + dialogs +
                            "</div><div class=\"history\">" + List("Undo", action.undo, "undo") +
                            List("Redo", action.redo, "redo") + "</div></div>";
  // A line that changes nothing drawn, raises nothing and drops no list is listed compactly; so
  // are the first lines, before any control or history is there to draw.
  const bool nothingYet = _lastDrawn.empty() && rows.empty() && action.undo.empty() && action.redo.empty();
  // Errors, reports and a dropped list each force a section even if the drawing is the same, since
  // the compact list has no place to show them.
  if ((drawn == _lastDrawn || nothingYet) && action.errors.empty() && action.reports.empty() && !droppedOne) {
    _quiet.emplace_back(action.number, action.text);
    return;
  }
  // A drawing with an open list is kept as well. The next line then differs because the list is
  // closed again, and so gets a section of its own.
  _lastDrawn = drawn;
  // The waiting lines go in before the new section, which keeps the page in the order of the
  // session.
  _body += Quiet(_quiet);
  _quiet.clear();
  std::string out = "<section class=\"action\"" + Attribute("id", "line-" + std::to_string(action.number)) +
                    Attribute("data-line", std::to_string(action.number)) + "><h2><span class=\"line\">" +
                    std::to_string(action.number) + "</span><code class=\"text\">" + Escape(action.text) +
                    "</code></h2>" + drawn;
  if (!action.errors.empty()) {
    out += "<ul class=\"errors\">";
    for (const std::string& e : action.errors) out += "<li>" + Escape(e) + "</li>";
    out += "</ul>";
  }
  if (!action.reports.empty()) {
    out += "<div class=\"reports\">";
    for (const std::string& r : action.reports) out += "<pre>" + Escape(r) + "</pre>";
    out += "</div>";
  }
  _body += out + "</section>\n";
}

// The waiting lines are written first for the same order as in AddAction. A refusal draws no
// toolbar, so _lastDrawn stays and the next action is still compared with the last picture on the
// page.
void KELSessionHtmlWriter::AddRefusal(int number, const std::string& line, const std::string& message) {
  _body += Quiet(_quiet);
  _quiet.clear();
  _body += "<section class=\"action refusal\"" + Attribute("data-refused", std::to_string(number)) +
           "><h2><span class=\"line\">" + std::to_string(number) + "</span><code class=\"text\">" + Escape(line) +
           "</code> <span class=\"message\">" + Escape(message) + "</span></h2></section>\n";
}

std::string KELSessionHtmlWriter::Page() const {
  // The policy blocks everything but inline styles and data images. The page needs both: the style
  // element and the style attributes of swatches, icon boxes and the toolbar, and the embedded
  // icons. Anything loaded from a file or a server, and any script, would not run here.
  std::string page =
      "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
      "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; style-src 'unsafe-inline'; "
      "img-src data:\"><title>Drafting session</title><style>";
  page += kStyle;
  page += _iconStyle;
  page += "</style></head><body><h1>Drafting session</h1>\n";
  // The lines still waiting are added to the returned text only and stay in _quiet. Page can
  // therefore be called in mid-session, and later actions still place these lines where they
  // belong.
  page += _body + Quiet(_quiet);
  page += "<div class=\"missing-icons\" id=\"missing-icons\">";
  if (_missing.empty()) {
    page += "Every icon was found.";
  } else {
    page += "Icons missing (drawn as placeholders):<ul>";
    for (const std::string& name : _missing) page += "<li>" + Escape(name) + "</li>";
    page += "</ul>";
  }
  return page + "</div></body></html>\n";
}

bool KELSessionHtmlWriter::Write(const std::string& path, std::string& error) const {
  // Binary mode keeps the line ends and the UTF-8 bytes exactly as Page built them. An existing
  // file of that name is emptied on opening, even if the writing then fails.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out) {
    error = "cannot write '" + path + "'";
    return false;
  }
  out << Page();
  // Output may stay in the stream's buffer until it is closed, so the state is tested only after
  // that; a full disk, for example, might otherwise go unnoticed.
  out.close();
  if (!out) {
    error = "cannot write '" + path + "'";
    return false;
  }
  return true;
}
