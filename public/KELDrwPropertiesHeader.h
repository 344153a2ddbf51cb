// The base of every property-toolbar header: a command header that starts no command and stands
// in toolbars as a control showing a property of the objects of its work list.
#pragma once
#include <source_location>

#include "KELCollections.h"
#include "KELCommandHeader.h"
#include "KELDrwReport.h"
#include "KELDrwWorkList.h"
#include "KELDrwWriteOutcome.h"
#include "KELDuiPropTBExport.h"
#include "KELNotification.h"

class KELDrwPropTbValues;

class KEL_PROPTB_EXPORT KELDrwPropertiesHeader : public KELCommandHeader {
  KEL_DECLARE_CLASS
 public:
  // Header identifier and values holder (one reference taken; may be null).
  KELDrwPropertiesHeader(const KELString& id, KELDrwPropTbValues* values);
  // Clone of another header: a property header source gives its holder, work list, mode and status.
  explicit KELDrwPropertiesHeader(KELCommandHeader* source);
  ~KELDrwPropertiesHeader() override;

  KELCommand* StartCommand() override { return nullptr; }

  // A list of the header's own (one reference on each object).
  virtual void SetWorkList(const KELRawCollPV& list);
  // Shares a list with other headers (the manager's way: one list per slot, referenced once).
  void ShareWorkList(const KELDrwWorkList& list) { _workList = list; }
  virtual int GetWorkListSize();
  // Back to the default (creation) value or a reloaded list, objects untouched.
  virtual void ResetValue() = 0;
  // Reads the property of the work list and shows the common value with its status.
  virtual void UpdateFromWorkList() = 0;
  // The next update reads every object (the standard or the header's defaults changed).
  virtual void ForgetAlikeRead() { _alikeRead.Forget(); }
  // Writes the control's value into the work list, then ToDoAfterApply.
  virtual void ApplyToWorkList(const int& flag) = 0;
  virtual void SetEditionModeOn();
  virtual void SetCreationModeOn();
  // Dispatches the event on the current layout's callback manager (nothing without one).
  virtual void SendPropEvent(KELNotification* event);

  void SetStatus(const long& status) { _status = status; }
  long GetStatus() const { return _status; }
  // 1 creation mode, 0 edition mode.
  int GetMode() const { return _mode; }
  const KELRawCollPV& GetWorkList() const { return _workList.Objects(); }
  KELDrwPropTbValues* GetValues() const { return _values; }
  unsigned long GetSensitivity();
  // An unavailable header is always disabled.
  void SetSensitivity(unsigned long sensitivity);
  // The workshop context of the values holder (0 without one, with the assertion report).
  int GetWksContext();

 protected:
  virtual unsigned long DoGetSensitivity() = 0;
  virtual void DoSetSensitivity(unsigned long sensitivity) = 0;
  // Called at the end of every CreateToolbarRep: the identifier joins the property toolbar
  // manager. Answers the number of registered identifiers, -1 without manager.
  int Register();
  // Called from DestroyToolbarRep, once per Register: the identifier leaves the manager with the
  // header's last representation (the last identifier destroys the manager).
  int Unregister();
  // Records one undo step over the work list (none when it is empty or undo is suppressed).
  void ToDoAfterApply();
  // The one end of every write: the control shows what its objects now hold (read again, never
  // the value that was asked for), a write that every object refused tells the user why with
  // the drafting error refusedKey of the "KELDrwError" catalog (none when null), and one undo
  // step is recorded.
  void FinishApply(const KELDrwWriteOutcome& outcome, const char* refusedKey = kRefusedByObjects);
  static constexpr const char* kRefusedByObjects = "ObjectsRefused";
  static constexpr const char* kRefusedByTexts = "TextsRefused";
  static constexpr const char* kRefusedByDimensions = "DimensionsRefused";
  // Hands the values holder to remember(values), which keeps a value for the objects created
  // next; without a holder the broken precondition is reported at the caller's line.
  template <class Remember>
  void RememberForNewObjects(Remember remember, const std::source_location& where = std::source_location::current()) {
    if (_values) remember(*_values);
    else KELDrwReport(KELDrwReportKind::None, KELDrwReportText::NoValuesManager, where);
  }

  KELDrwWorkList _workList;  // KELBaseUnknown*, read-only, one reference held on each
  int _mode = 0;
  long _status = 0;
  // The last read of a header that shows only its common value and status, when its objects
  // answered alike (see KELDrwCommonValue).
  KELDrwAlikeRead _alikeRead;
  KELVar<KELDrwPropTbValues> _values;  // one reference held; shared by the headers of a context

 private:
  void JoinRegistry();

  int _registrations = 0;  // representations registered and not yet unregistered
};
