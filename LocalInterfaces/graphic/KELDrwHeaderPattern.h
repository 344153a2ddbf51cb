// The area-fill pattern of the selected shapes and areas, or of those created next: a small
// picture of the pattern beside a push button that opens the dialog of the standard's patterns.
#pragma once
#include <memory>

#include "KELDrwGraphicChooserHeader.h"
#include "KELIDftDocument.h"

class KELDrwPatternChooserCmd;
class KELPatternVisu;

class KELDrwHeaderPattern : public KELDrwGraphicChooserHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderPattern(KELDrwPropTbValues* values);
  ~KELDrwHeaderPattern() override;

  // Level 0: the graphic chooser headers' catalog; deeper levels ask the host header.
  KELString GetResourceFile(int level = 0) const override;
  // Back to a single hatching at 45 degrees, pitch 3.
  void ResetValue() override;
  void UpdateFromWorkList() override;
  // Writes the current pattern into every object as a new pattern of the model; the flag is not used.
  void ApplyToWorkList(const int& flag) override;
  // Opens the chooser, unless one is open.
  void GetPushBActivateNotification() override;

  // Keeps a copy as the current pattern (null: none), and as the creation pattern while nothing
  // is selected, and rebuilds the picture. The argument stays the caller's.
  void SetPattern(const KELPatternVisu* pattern);
  // The chooser's result (the argument stays the caller's): shown, then written into the work
  // list or, with nothing selected, remembered as the creation pattern.
  void OnPatternChosen(const KELPatternVisu* pattern);
  // *out receives a clone of the current (creation) pattern, owned by the caller, or null; the
  // answer is the header's status (E_FAIL for a null out).
  long GetSelectedValue(KELPatternVisu** out);
  long GetStoredValue(KELPatternVisu** out);

  // The pattern of one object as the header reads it (its pattern properties' pattern, else its
  // shape's): a new description owned by the caller, null when it has none; answer, when given,
  // receives the read's status (read-only, mixed, failed).
  static KELPatternVisu* PatternOf(KELBaseUnknown* object, HRESULT* answer = nullptr);

  // The chooser open, or null.
  KELDrwPatternChooserCmd* GetChooser() const { return _chooser; }
  // The chooser winds up: the header no longer knows it.
  void ForgetChooser(KELDrwPatternChooserCmd* chooser);

 private:
  void CloseChooser();

  std::unique_ptr<KELPatternVisu> _current;  // null when none or mixed
  std::unique_ptr<KELPatternVisu> _creation;
  KELDrwPatternChooserCmd* _chooser = nullptr;
  KELIDftElementWithStandard_var _standardElement;
};
