// The frame combo of the text properties toolbar: no frame, the 21 variable frames and the
// standard's fixed frames, each line with the frame name written to the texts, the text shown
// to the user and an icon. It offers only the frames every selected text supports.
#pragma once
#include "KELDrwAnswerTally.h"
#include "KELDrwComboHeader.h"

class KELDrwHeaderTextFrameName : public KELDrwComboHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderTextFrameName(KELDrwPropTbValues* values);
  ~KELDrwHeaderTextFrameName() override;

  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  void GetComboSelectNotification() override;

  // The frame name of the selected line and the status; E_FAIL when no line is selected.
  long GetSelectedValue(KELUnicodeString& name);
  // The current frame name and the status.
  long GetStoredValue(KELUnicodeString& name);
  // The type the standard gives the selected line's frame, and the status; E_UNEXPECTED when the
  // standard cannot tell.
  long GetSelectedFrameType(unsigned int& type);
  // Selects the frame's line without notification (none when it is not offered); the name
  // becomes the current frame name all the same. applyNow also applies it. Answers 0.
  int SetValue(const KELUnicodeString& name, int applyNow);

  // The frame name of each line, in line order.
  const KELListValKELUnicodeString& GetFrameNames() const { return _frameNames; }

  static constexpr const char* NoFrame = "NoFrame";

 private:
  // The frames without restriction: the variable ones, then the standard's fixed ones.
  void BuildTable();
  // The combo gets the shown texts and icons (nothing happens when it holds those texts already).
  void FillCombo();
  // Keeps only the frames every selected text supports.
  void KeepSupportedFrames();
  int LineOf(const KELUnicodeString& name) const;
  // The selected line's frame name; false when no valid line is selected.
  bool SelectedFrame(KELUnicodeString& name) const;

  KELUnicodeString _current;
  KELListValKELUnicodeString _frameNames;
  KELListValKELUnicodeString _texts;
  KELListValKELString _icons;
  // The distinct lists of frames the texts support (texts mostly support the same).
  KELDrwAnswerTally _support;
};
