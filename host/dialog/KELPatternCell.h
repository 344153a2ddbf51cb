// Draws a pattern description into a 2D representation, over a rectangle: a hatching as its lines
// clipped to the rectangle, a solid fill as one polygon. A cell is a host object released at idle
// (RequestDelayedDestruction), like the other commands.
#pragma once
#include "KEL2DBagRep.h"
#include "KELCommand.h"
#include "KELPatternVisu.h"
#include "KELTypes.h"

class KELPatternCell : public KELCommand {
  KEL_DECLARE_CLASS
 public:
  KELPatternCell();

  // Adds the pattern drawn over the rectangle of the two corners (in any order) to the bag; the
  // scale (1 and up) magnifies pitches and offsets. S_FALSE and nothing drawn for a null pattern;
  // E_INVALIDARG for a null bag, a scale below 1 or a flat or non-finite rectangle, and when a
  // hatching has no usable angle or pitch (the others are drawn).
  HRESULT AddDraw(const KELPatternVisu* pattern, const KELMathPoint2Df& corner1, const KELMathPoint2Df& corner2,
                  KEL2DBagRep* bag, int scale);

  // Past this many lines across the rectangle a hatching is drawn as a fill of its colour: the
  // lines would touch on any screen.
  static constexpr int MaxLines = 2000;

 protected:
  ~KELPatternCell() override;
};
