// What the drawing holds, element by element, to compare before and after actions.
#pragma once
#include <vector>

#include "KELDocument.h"
#include "KELDrwModel.h"

struct KELFuzzElementState {
  KELDrwTextAttributes text;
  KELDrwGraphicAttributes graphic;
  friend bool operator==(const KELFuzzElementState&, const KELFuzzElementState&) = default;
};

inline std::vector<KELFuzzElementState> KELFuzzSnapshot(const KELDocument* document) {
  std::vector<KELFuzzElementState> states;
  for (int i = 1; i <= document->GetElementCount(); ++i) {
    KELDrwElement* e = document->GetElement(i);
    states.push_back({e->Text(), e->Graphic()});
  }
  return states;
}
