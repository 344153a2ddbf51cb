// The colour combo of the dialog toolkit: a palette of named colours. A colour outside the
// palette is shown on a line of its own after the palette (the next such colour replaces it).
#pragma once
#include "KELComboAttribute.h"

class KELComboColor : public KELComboAttribute {
  KEL_DECLARE_CLASS
 public:
  // The colour selected at first, then three presentation options of the host.
  KELComboColor(KELDialog* father, const KELString& name, unsigned long style, unsigned int red, unsigned int green,
                unsigned int blue, int option1, int option2, int option3);
  ~KELComboColor() override;

  // Selects the colour (no notification). A component above 255 is no colour: nothing changes.
  void SetSelectedColor(unsigned int red, unsigned int green, unsigned int blue);
  // The selected colour into every non-null output (and its name). Answers 1, or 0 when no colour
  // is selected (the outputs are left alone).
  int GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue) const;
  int GetSelectedColor(unsigned int* red, unsigned int* green, unsigned int* blue, KELUnicodeString* name) const;
  // The line of a colour, -1 when no line shows it.
  int FindColor(unsigned int red, unsigned int green, unsigned int blue) const;
  // The colour a line shows; false for a line without one.
  bool GetLineColor(int line, unsigned int& red, unsigned int& green, unsigned int& blue) const;
  static int PaletteSize();

 private:
  struct Rgb {
    unsigned int r, g, b;
  };
  std::vector<Rgb> _colors;
};
