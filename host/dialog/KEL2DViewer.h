// A 2D viewer of the dialog toolkit: a small picture area that shows 2D representations (bags)
// through a frame (the rectangle of model space mapped onto the viewer's pixels). It points at
// the bags it shows and never owns them: whoever added a bag removes it before destroying it.
#pragma once
#include <vector>

#include "KEL2DBagRep.h"
#include "KELDialog.h"

class KEL2DViewer : public KELDialog {
  KEL_DECLARE_CLASS
 public:
  // width and height in pixels (a size below 1 counts as 1); the last argument is the toolkit's
  // and kept as given.
  KEL2DViewer(KELDialog* father, const KELString& name, unsigned long style, int width, int height, int option = 0);
  ~KEL2DViewer() override;

  // Shows one more bag, drawn after those already shown. False for null or a bag already shown.
  bool AddRep(KEL2DBagRep* bag);
  // Stops showing the bag. False when it is not shown.
  bool RemoveRep(KEL2DBagRep* bag);
  // Frames the view on a rectangle of model space. An empty, inverted or non-finite rectangle is
  // refused (false) and the frame stays as it was.
  bool ReframeOn(float xmin, float xmax, float ymin, float ymax);
  // Redraws the picture from the bags shown and the frame.
  void Draw();

  struct Frame {
    float xmin = -1, xmax = 1, ymin = -1, ymax = 1;
  };
  const std::vector<KEL2DBagRep*>& GetReps() const { return _reps; }
  const Frame& GetFrame() const { return _frame; }
  int GetWidth() const { return _width; }
  int GetHeight() const { return _height; }
  int GetOption() const { return _option; }
  // How many times the picture was drawn, and how many bags and primitives the last drawing had.
  int GetDrawCount() const { return _drawCount; }
  int GetDrawnBagCount() const { return _drawnBags; }
  int GetDrawnPrimitiveCount() const { return _drawnPrimitives; }
  // A point of model space in the viewer's pixels (origin at the top left, y downwards).
  KELMathPoint2Df ToPixel(const KELMathPoint2Df& p) const;

 private:
  std::vector<KEL2DBagRep*> _reps;
  Frame _frame;
  int _width, _height, _option;
  int _drawCount = 0, _drawnBags = 0, _drawnPrimitives = 0;
};
