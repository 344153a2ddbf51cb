// The property toolbar manager: the single object that binds the registered property headers to
// the objects the user works on (the editor's selection, or objects handed over by a command).
// It sorts them by interface into type lists and gives each header the objects of its slot.
#pragma once
#include <array>

#include "KELCollections.h"
#include "KELDrwReport.h"
#include "KELNotification.h"

class KELCSO;
class KELFrmEditor;
class KELCommandHeader;
class KELDrwPropertiesHeader;
class KELDrwStyleHeaderHooks;
class KELPathElement;

class KELDrwPropTbManagerImpl : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  static constexpr int TypeListCount = 12;
  static constexpr int SlotCount = 27;

  // The instance, made when there is none (null only when that fails).
  static KELDrwPropTbManagerImpl* GetManager();
  static KELDrwPropTbManagerImpl* PeekManager();
  static void ReleaseManager();

  // Registration of header identifiers; both answer the number registered.
  int AddHeaderId(const KELString& id);
  int RemoveHeaderId(const KELString& id);

  // Work-list control by commands.
  HRESULT FollowSelection(int follow);
  HRESULT AddObject(KELBaseUnknown* object, bool refresh);
  HRESULT RemoveObject(KELBaseUnknown* object, bool refresh);
  HRESULT ClearObjects();
  HRESULT GetFollowingSelection(int& follow) const;
  HRESULT GetUndoSuppression(int& suppress) const;
  HRESULT SetUndoSuppression(int suppress);
  // Refreshes every header with that kind (0 plain, 1 and 2 after a change of the standard).
  HRESULT RefreshHeaders(int kind);

  // The header of that identifier when it is of that class; null otherwise.
  KELCommandHeader* FindHeader(const char* className, const KELString& id);
  int HasStyles();

  // State, for the automation interface and tests.
  int GetHeaderCount() const { return headerCount_; }
  const KELListValKELString& GetHeaderIds() const { return headerIds_; }
  const KELRawCollPV& GetWorkList() const { return workList_; }
  // Type list 1 … 12.
  const KELRawCollPV& GetTypeList(int i) const { return typeLists_[static_cast<std::size_t>(i - 1)]; }
  KELFrmEditor* GetEditor() const;
  // Slot of a header identifier (1 … 27), 0 when it has none.
  static int SlotOf(const KELString& id);

 private:
  KELDrwPropTbManagerImpl();
  ~KELDrwPropTbManagerImpl() override;

  void OnSelectionChanged(const KELCallbackEvent& event);
  void OnUIActiveObjectChanged(const KELCallbackEvent& event);
  void OnWindowActivated(const KELCallbackEvent& event);
  void OnPropModified(const KELCallbackEvent& event);

  void StartFollowing(HRESULT& result);
  void StopFollowing();
  void ReleaseWorkList();
  // Stops observing the held selection and lets it go.
  void ReleaseSelection();
  void SubscribeUIActiveObject(KELFrmEditor* editor);
  void RemoveSubscriptions();
  void DispatchWorkLists();
  void FillTypeLists();
  // The union of the type lists of the identifier's slot, each object once (empty without slot).
  void GiveSlotObjects(KELDrwPropertiesHeader* header, const KELString& id);
  void RefreshHeader(const KELString& id, unsigned long sensitivity,
                     const std::source_location& where = std::source_location::current());
  void UpdateHeaders(unsigned long sensitivity, int kind);
  void StyleStep(bool show);
  void ResetAllHeaders();
  // The registered property header of that identifier; without one, the assertion report at the
  // caller's place unless missing is Quiet.
  KELDrwPropertiesHeader* PropertyHeader(const KELString& id, KELDrwIfMissing missing,
                                         const std::source_location& where = std::source_location::current());
  // The object a selected path stands for (its identity, one reference), or null.
  KELBaseUnknown* ObjectOfPath(KELPathElement* path, bool graphicHeaders);
  bool GraphicHeadersExist();

  int headerCount_ = 0;
  KELBaseUnknown_WR editor_;  // not counted: the editor is the frame's
  KELCSO* selection_ = nullptr;
  KELRawCollPV workList_;
  std::array<KELRawCollPV, TypeListCount> typeLists_;
  std::array<KELList<KELRawCollPV*>, SlotCount> slots_;
  KELCallback selectionCallback_ = 0;
  int following_ = 0;
  int undoSuppression_ = 0;
  KELListValKELString headerIds_;
};
