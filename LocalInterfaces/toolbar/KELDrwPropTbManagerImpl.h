// The property toolbar manager: the single object that binds the registered property headers to
// the objects the user works on (the editor's selection, or objects handed over by a command).
// It sorts them by interface into type lists and gives each header the objects of its slot.
//
// The headers of one slot kind share one list (KELDrwWorkList), referenced once. The lists are
// kept up to date with what changed (objects appended, objects removed) rather than rebuilt from
// the whole work list, so that a selection change costs what it changes plus what the headers read
// again. A change of the objects' properties (an undo, the property dialog) lets the headers read
// again from the lists as they stand, unless an object was deleted or brought back meanwhile; an
// explicit refresh, or following started, sorts everything again.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "KELCollections.h"
#include "KELDrwHeaderDescriptors.h"
#include "KELDrwObjectList.h"
#include "KELDrwReport.h"
#include "KELDrwTypeLists.h"
#include "KELDrwWorkList.h"
#include "KELKindCast.h"
#include "KELNotification.h"
#include "KELPointerSet.h"
#include "KELPointerTable.h"

class KELCSO;
class KELFrmEditor;
class KELCommandHeader;
class KELDrwPropertiesHeader;
class KELDrwStyleHeaderHooks;
class KELPathElement;
struct KELDrwSlotRow;

// Which object a selected path stands for: the rule when following starts differs from the rule
// of a selection change (see ObjectOfPath).
enum class KELDrwPathRule { Start, Change };

// Objects to take out of a shared list: a few one by one, and the objects of long removals as
// batches shared by every list (each batch looked up through one table, made once).
struct KELDrwListRemovals {
  struct Batch;
  std::vector<void*> few;
  std::vector<std::shared_ptr<const Batch>> batches;
  bool empty() const { return few.empty() && batches.empty(); }
  void clear() {
    few.clear();
    batches.clear();
  }
};

class KELDrwPropTbManagerImpl : public KELEventSubscriber {
  KEL_DECLARE_CLASS
 public:
  static constexpr int TypeListCount = KELDrwTypeLists::kTypeListCount;
  static constexpr int SlotCount = 27;

  // The instance, made when there is none (null only when that fails).
  static KELDrwPropTbManagerImpl* GetManager();
  static KELDrwPropTbManagerImpl* PeekManager();
  // More objects are selected than the host's limit: the headers show them neutral without reading.
  bool IsOverSelectionLimit() const { return Sensitivity() == KELSensNeutral; }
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
  // The header of a class of the library, under the identifier its descriptor gives.
  template <class H>
  H* FindHeader() {
    return KELKindCast<H>(FindHeader(kHeaderName<H>.className, kHeaderName<H>.identifier));
  }
  int HasStyles();

  // State, for the automation interface and tests.
  int GetHeaderCount() const { return _headerCount; }
  const KELListValKELString& GetHeaderIds() const { return _headerIds; }
  const KELRawCollPV& GetWorkList() const { return _workList->Objects(); }
  // Type list 1 … 12, sorted from the work list when asked.
  const KELRawCollPV& GetTypeList(int i) const;
  KELFrmEditor* GetEditor() const;
  // Slot of a header identifier (1 … 27), 0 when it has none.
  static int SlotOf(const KELString& id);
  // How many registered headers take objects of any of these type lists (KELDrwTypeLists).
  int CountHeadersTaking(unsigned lists) const;
  // The object a selected path stands for, as its identity with one reference, or null. A graphic
  // header (colour, thickness, line type, point type) makes every path a graphic context.
  // leafOffers, when given, gets the interfaces of the leaf (the classifying ones).
  static KELBaseUnknown* ObjectOfPath(KELPathElement* path, KELDrwPathRule rule, bool graphicHeaders,
                                      unsigned long long* leafOffers = nullptr);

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

  // A registered header as resolved once for one notification, with the row of its identifier in
  // the slot table (null without slot).
  struct Registered {
    KELDrwPropertiesHeader* header;
    const KELDrwSlotRow* row;
  };
  // The registered headers, last registered first; a missing one is reported and left out.
  std::vector<Registered> ResolveHeaders(const std::source_location& where = std::source_location::current());
  // One list shared by the headers of every slot with the same type lists.
  struct SharedList {
    unsigned lists;                             // type-list bits, or a whole-work-list kind
    std::shared_ptr<KELDrwObjectList> objects;  // what the headers were given last
    KELDrwObjectList added;                     // appended since (references held)
    KELDrwListRemovals removed;                 // to take out of objects
    bool stale = true;                          // to be sorted again from the work list
    bool cleared = false;                       // objects are gone: the list is what was added
    // For several type lists: how many objects each list put in, in the list's order (empty when
    // not known since a removal).
    std::vector<int> segments;
    std::vector<unsigned char> addedSegments;  // for several type lists: the segment of each added
    std::uint64_t version = 0;                 // of what objects holds (0 before any)
    std::shared_ptr<KELDrwListChange> change;  // from the version before, when known
    // A list of the whole work list is the work list itself while it holds what the work list
    // holds (every object live and, for the list of each once, listed once): objects is unused.
    bool aliased = false;
  };
  // The list as a header receives it.
  KELDrwWorkList Share(const SharedList& list) const;
  // True when no one but the manager holds the work list (the style header lets go of it first).
  bool OwnWorkList();
  // The work list to change: copied first when someone else still holds it.
  KELDrwObjectList& MutableWorkList();
  SharedList& ListFor(unsigned lists);
  // The type lists some kept list is made of.
  unsigned WantedTypeLists() const;
  // Appends to the work list, taking over the reference of the identity.
  // offered, when given, is what the object offers of the classifying interfaces.
  void AppendObject(KELBaseUnknown* identity, const unsigned long long* offered = nullptr);
  // Removes the first occurrence of each (a stranger is ignored); the caller keeps its references.
  void RemoveObjects(const std::vector<KELBaseUnknown*>& identities);
  // Brings the list up to what the work list holds; sorted caches the type lists of every
  // work-list object (or that it reports itself null) while a dispatch sorts again.
  void UpdateSharedList(SharedList& list, std::vector<unsigned>& sorted);
  // A list of the whole work list becomes the work list itself when it would hold the same.
  void AliasIfSame(SharedList& list, const std::vector<unsigned>& sorted);
  void SortAgain(SharedList& list, std::vector<unsigned>& sorted);
  // Fills the cache of each work-list object's type lists, unless the dispatch did already.
  void SortWorkList(std::vector<unsigned>& sorted);
  // The objects of the list's type lists, each once, in the order of its lists (their segments
  // counted).
  void CollectSorted(SharedList& list, const std::vector<unsigned>& sorted, std::vector<void*>& objects) const;
  // Takes out what was removed and appends what was added since the headers had the list.
  void FollowChanges(SharedList& list);
  // Whether the list keeps how many objects each of its type lists put in.
  static bool CountsSegments(const SharedList* list);
  // Takes the few removals out, each counted off its segment in the list and its twins.
  static void TakeOutCounted(SharedList& list, const std::vector<SharedList*>& twins, KELDrwObjectList& into);
  // Makes the list's objects its own to change, unless its twins change them alike (returned).
  std::vector<SharedList*> ObjectsToChange(SharedList& list);
  // Appends what was added, with the record of the change when it is worth telling; before is
  // the list's size before the change.
  void AppendAdded(SharedList& list, bool fresh, int before, std::shared_ptr<KELDrwListChange> change);
  static void SettleTwins(const SharedList& list, const std::vector<SharedList*>& twins);
  // Whether what was added goes at the list's end (counts, when given, gets each segment's count
  // before the additions).
  static bool AddsAtEnd(const SharedList& list, std::vector<int>* counts);
  // The other lists that share the list's objects and have the same change to make, when nobody
  // else holds the objects (empty otherwise: the list then changes a copy).
  std::vector<SharedList*> TwinsChangingAlike(const SharedList& list);
  // Lists renewed by a dispatch (their version moved) that hold what another holds share its objects.
  void ShareAlikeLists(const std::vector<std::uint64_t>& versionsBefore);
  void DispatchWorkLists(const std::vector<Registered>& headers, bool sortAgain);
  // The whole work list of the live objects, as the style header receives it.
  KELDrwWorkList WholeWorkList(KELDrwPropertiesHeader* styleHeader);
  void RefreshHeader(KELDrwPropertiesHeader* header, unsigned long sensitivity);
  // Over the selection limit: neutral, mixed, nothing read.
  static void ShowWithoutReading(KELDrwPropertiesHeader* header);
  // onlyChanged: a header whose list is the one it last showed, shown alike, with no change of
  // the model since, is left as it is (a selection change that does not concern it).
  void UpdateHeaders(unsigned long sensitivity, int kind, bool sortAgain, bool onlyChanged = false);
  // Every header, then the style header with the whole work list; onlyChanged as UpdateHeaders.
  void Refresh(int kind, bool sortAgain, bool onlyChanged = false);
  // How the headers show the work list: neutral without reading over the host's selection limit
  // (whatever asks for the refresh), enabled otherwise.
  unsigned long Sensitivity() const;
  void StyleStep(bool show);
  void ResetAllHeaders(const std::vector<Registered>& headers);
  // The property header of that identifier; without one, the assertion report at the caller's
  // place unless missing is Quiet.
  KELDrwPropertiesHeader* PropertyHeader(const KELString& id, KELDrwIfMissing missing,
                                         const std::source_location& where = std::source_location::current());
  bool GraphicHeadersExist();

  int _headerCount = 0;
  KELBaseUnknown_WR _editor;  // not counted: the editor is the frame's
  KELCSO* _selection = nullptr;
  // Identities, one reference each; shared with the style header while every object is live.
  std::shared_ptr<KELDrwObjectList> _workList = std::make_shared<KELDrwObjectList>();
  std::uint64_t _workVersion = 0;
  // What the work list gained and lost since the version the headers were last given (null when
  // not known, or too long to be worth reading): headers of the whole list read only that.
  std::shared_ptr<KELDrwListChange> _workChange;
  int _workChangeBase = 0;           // the work list's size when the record began
  mutable bool _workShared = false;  // the current version was given: a change starts a new record
  // Whether the record may take that many more objects added and removed (it is dropped otherwise).
  bool KeepWorkChange(std::size_t added, std::size_t removed);
  // Records of long removals, once the headers were given them, tell nothing more and give the
  // objects that left back: a deselected object is not held beyond the change that let it go.
  // Each refresh of the headers ends with it, once the style header too has had them.
  void CloseLongRemovals();
  // The objects of the work list, each once, and how many times more than once those listed
  // again are.
  KELPointerSet _present;
  std::unordered_map<const void*, int> _repeats;
  std::size_t _systemsListed = 0;  // occurrences of dimension systems in the work list
  // An object of the work list was found deleted while the lists were made: they leave it out,
  // and take it in again only when sorted again.
  bool _deadLeftOut = false;
  bool LiveForLists(KELBaseUnknown* object) {
    const bool live = !object->IsNull();
    _deadLeftOut = _deadLeftOut || !live;
    return live;
  }
  // Whether the lists may no longer be what a sort of the work list would make.
  bool ListsOutlived() const;
  std::vector<SharedList> _shared;
  std::uint64_t _lastVersion = 0;
  // How each header was last refreshed by an update: its list's version, the sensitivity, the
  // mode and the model's change count then.
  struct Shown {
    std::uint64_t version;
    unsigned long sensitivity;
    int following;
    std::uint64_t changes;
    bool operator==(const Shown&) const = default;
  };
  std::unordered_map<const KELDrwPropertiesHeader*, Shown> _shown;
  mutable std::array<KELRawCollPV, TypeListCount> _typeLists;  // for GetTypeList only
  KELCallback _selectionCallback = 0;
  int _following = 0;
  int _undoSuppression = 0;
  KELListValKELString _headerIds;
};
