// Where an element stands: its position and angle and, for a view or a view positioning, the
// view's frame origin and scale, its type, whether it is a detail, its positioning link. Set
// directly by tests and the session runner (no journal); the placement interfaces of the element
// read and write it.
#pragma once

class KELDrwElement;

struct KELDrwPlacementData {
  double x = 0, y = 0;                        // position, millimetres (of the make-up for a view)
  double degrees = 0;                         // angle of an annotation or a picture
  double frameOriginX = 0, frameOriginY = 0;  // millimetres in the view
  double scale = 1;
  int viewTypeCode = 1;  // a front view; 0, 12 and 13 are the views a user does not place
  bool hasView = true;   // false: a make-up whose view is gone
  bool isDetail = false;
  double resultCentreX = 0, resultCentreY = 0;  // the centre of the hidden-line result box
  double angle = 0;                             // make-up or positioning angle, radians
  int algoPositioning = 0;                      // set when the view is placed by its x and y
  KELDrwElement* referenceView = nullptr;       // not counted: the document holds every element
  int linkMode = 3;
  unsigned char linkBoolean = 0;
};
