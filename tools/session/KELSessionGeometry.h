// The session runner's part for where objects lie: a text's string, the points of curves, points,
// shapes and areas, the rectangle of a shape, an area or a view frame, a dimension's end points.
#pragma once
#include <memory>
#include <string>

class KELDrwElement;
struct KELDrwTextAttributes;

// The geometry given on one line, checked on an element of its own before anything is applied.
class KELSessionGeometryEdit {
 public:
  explicit KELSessionGeometryEdit(const KELDrwElement& element);
  ~KELSessionGeometryEdit();
  // string=TEXT (texts), points=X,Y;X,Y;… (curves, composites, points, shapes, areas),
  // rect=X,Y,W,H (shapes, areas, views: a view's frame from its position), end=X1,Y1,X2,Y2
  // (dimensions). Answers 1 when taken, 0 for another attribute, -1 for a bad value (error says
  // why).
  int Read(const std::string& name, const std::string& value, KELDrwTextAttributes& text, std::string& error);
  void Apply(KELDrwElement& element) const;

 private:
  KELDrwElement* _scratch;  // one reference: the geometry checked so far
  bool _geometry = false, _ends = false;
};
