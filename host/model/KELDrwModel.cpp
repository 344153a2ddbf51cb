/*
 * Turns an element's kind into behaviour: DefaultInterfaces picks bits for the kind, and these, as
 * changed later by Offer or Decline, decide which interfaces a query gets. QueryInterface tries
 * the element's answer table, then QueryOther looks in kInterfaceBits and returns a base of the
 * element or a face made on demand. Attribute getters pass through ReadStatus and Read, attribute
 * setters through Write, which asks the hook, skips an unchanged value and journals undo and redo.
 * Faces and rare data are separate blocks, with defaults standing in for many of them until they
 * are made. Operator new, the constructor and delete must agree on the element's pool, whose
 * number travels in a thread-local.
 */
#include "KELDrwModel.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <typeinfo>

#include "KELDocument.h"
#include "KELDrwElementFaces.h"
#include "KELDrwStandard.h"
#include "KELDrwVariableFrames.h"
#include "KELIAnnotationStandard.h"
#include "KELIDftTableEditor.h"
#include "KELPathElement.h"
#include "KELUndo.h"

KEL_IMPLEMENT_HOST_CLASS(KELDrwElement, KELBaseUnknown);
KEL_IMPLEMENT_HOST_CLASS(KELDrwCont, KELDrwElement);

// The bits decide a query only for an interface the host's dictionary knows (see Registered), so a
// row added to kInterfaceBits needs its interface registered too. Until then QueryOther leaves the
// query to KELBaseUnknown.
KEL_REGISTER_INTERFACE(KELIDrwTextProperties);
KEL_REGISTER_INTERFACE(KELIVisProperties);
KEL_REGISTER_INTERFACE(KELIDrwDimDimension);
KEL_REGISTER_INTERFACE(KELIDrwDimSystem);
KEL_REGISTER_INTERFACE(KELIDrwNumericalProperties);
KEL_REGISTER_INTERFACE(KELIDrwDimensionProperties);
KEL_REGISTER_INTERFACE(KELIDrawShape);
KEL_REGISTER_INTERFACE(KELIDrwPatternProperties);
KEL_REGISTER_INTERFACE(KELIDrwAnnotation);
KEL_REGISTER_INTERFACE(KELIDftViewPositioning);
KEL_REGISTER_INTERFACE(KELIDftViewMakeUp);
KEL_REGISTER_INTERFACE(KELIDrwPicture);
KEL_REGISTER_INTERFACE(KELIDrawing);
KEL_REGISTER_INTERFACE(KELILinkableObject);
KEL_REGISTER_INTERFACE(KELISpecObject);
KEL_REGISTER_INTERFACE(KELIDftStandard);
KEL_REGISTER_INTERFACE(KELIDftElementWithStandard);
KEL_REGISTER_INTERFACE(KELIDftUIActiveObject);
KEL_REGISTER_INTERFACE(KELIDftStyle);
KEL_REGISTER_INTERFACE(KELIDftStdModifObserver);
KEL_REGISTER_INTERFACE(KELIDftStdModifObservable);
KEL_REGISTER_INTERFACE(KELICompoundContainer);
KEL_REGISTER_INTERFACE(KELIDftStyleManager);
KEL_REGISTER_INTERFACE(KELIDrwText);
KEL_REGISTER_INTERFACE(KELIDrwAnnotationFactory);
KEL_REGISTER_INTERFACE(KELIDibPicture);
KEL_REGISTER_INTERFACE(KELIDrwProperties);
KEL_REGISTER_INTERFACE(KELIDrwDrawingView);
KEL_REGISTER_INTERFACE(KELIDbiViewPositioningLink);
KEL_REGISTER_INTERFACE(KELIDetail);
KEL_REGISTER_INTERFACE(KELIHlrView);
KEL_REGISTER_INTERFACE(KELIDrwResult);
KEL_REGISTER_INTERFACE(KELISheet);
KEL_REGISTER_INTERFACE(KELIDftElementWithStyle);
KEL_REGISTER_INTERFACE(KELIView);
KEL_REGISTER_INTERFACE(KELIDrwDefaultContainer);

// ---- elements ----

unsigned KELDrwElement::DefaultInterfaces(KELDrwElementKind kind) {
  // Linkable and spec belong to every kind. A bit missing from a kind's set makes QueryOther
  // answer E_NOINTERFACE for the interfaces tied to that bit, until Offer adds it.
  const unsigned common = KELDrwOffersLinkable | KELDrwOffersSpec;
  switch (kind) {
    case KELDrwElementKind::Drawing: return common | KELDrwOffersDrawing | KELDrwOffersFactory;
    case KELDrwElementKind::Sheet: return common | KELDrwOffersSheet | KELDrwOffersFactory;
    case KELDrwElementKind::View:
      return common | KELDrwOffersViewMakeUp | KELDrwOffersViewPositioning | KELDrwOffersStandard |
             KELDrwOffersAnnotationFactory | KELDrwOffersDrawingView | KELDrwOffersPositioningLink |
             KELDrwOffersFactory | KELDrwOffersResult;
    case KELDrwElementKind::ViewFrame: return common | KELDrwOffersViewPositioning | KELDrwOffersPositioningLink;
    case KELDrwElementKind::Text:
      return common | KELDrwOffersText | KELDrwOffersAnnotation | KELDrwOffersStandard | KELDrwOffersString |
             KELDrwOffersProperties | KELDrwOffersStyleTypes;
    case KELDrwElementKind::Dimension:
      return common | KELDrwOffersDimension | KELDrwOffersDimProperties | KELDrwOffersNumerical | KELDrwOffersVis |
             KELDrwOffersChamfer | KELDrwOffersCumulate | KELDrwOffersStyle | KELDrwOffersStandard |
             KELDrwOffersProperties | KELDrwOffersStyleTypes;
    case KELDrwElementKind::DimensionSystem:
      return common | KELDrwOffersDimSystem | KELDrwOffersStandard | KELDrwOffersStyleTypes;
    case KELDrwElementKind::CoordDimension:
      return common | KELDrwOffersCoordDimension | KELDrwOffersStandard | KELDrwOffersStyleTypes;
    case KELDrwElementKind::Curve:
    case KELDrwElementKind::Point: return common | KELDrwOffersVis | KELDrwOffersStyleTypes;
    case KELDrwElementKind::Composite: return common | KELDrwOffersVis;
    case KELDrwElementKind::Shape:
      // Area fills answer their standard: it lists the patterns a user picks from.
      return common | KELDrwOffersShape | KELDrwOffersPattern | KELDrwOffersPatternHolder | KELDrwOffersVis |
             KELDrwOffersStyleTypes | KELDrwOffersStandard;
    case KELDrwElementKind::Area: return common | KELDrwOffersPattern | KELDrwOffersStyleTypes | KELDrwOffersStandard;
    case KELDrwElementKind::Picture:
      return common | KELDrwOffersPicture | KELDrwOffersDibPicture | KELDrwOffersProperties;
    case KELDrwElementKind::Table:
      return common | KELDrwOffersText | KELDrwOffersStandard | KELDrwOffersTableEditor | KELDrwOffersStyleTypes;
  }
  // Reached for a kind without a case above: it offers just the two common interfaces.
  return common;
}

KELDrwElement::KELDrwElement(KELDrwElementKind kind, const KELString& name)
    : KELDrwElementState(name), _pool(static_cast<unsigned char>(TakeNextPool())), _kind(kind) {
  // The kind only gives the starting set. A derived constructor runs after this line, so it can
  // still add or remove bits, as KELDrwCont does.
  _tableBits = DefaultInterfaces(kind);
}
KELDrwElement::~KELDrwElement() = default;
KELDrwElementState::KELDrwElementState(const KELString& name) : _name(KELDrwMakeBlock<KELString>(name)) {}
KELDrwElementState::~KELDrwElementState() = default;

#if defined(__SANITIZE_ADDRESS__)
#define KEL_ELEMENT_BLOCKS_ON_THE_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The test is nested because a compiler without __has_feature could not parse its call in the same
// condition as the defined() check.
#define KEL_ELEMENT_BLOCKS_ON_THE_HEAP 1
#endif
#endif

std::pmr::memory_resource& KELDrwElementBlockPool() {
#if defined(KEL_ELEMENT_BLOCKS_ON_THE_HEAP)
  // The heap itself: the sanitizers report an element or a block freed too early or never.
  return *std::pmr::new_delete_resource();
#else
  // Made on first use and never deleted, so that elements and blocks released while the program's
  // statics are being destroyed still find their pool.
  static auto* pool = new std::pmr::synchronized_pool_resource();
  return *pool;
#endif
}

namespace {
// Pool 0 is the blocks' pool; pool 1 + k holds the elements of kind k made by documents. Each
// element is on a cache line of its own: it ends on one (see _lineRoom).
constexpr int kElementPools = 1 + static_cast<int>(KELDrwElementKind::Sheet) + 1;
std::pmr::memory_resource& ElementPool(int pool) {
#if defined(KEL_ELEMENT_BLOCKS_ON_THE_HEAP)
  (void)pool;
  return KELDrwElementBlockPool();
#else
  static std::pmr::memory_resource* pools[kElementPools] = {};
  // Pool 0 and an index out of range both mean the shared block pool. Allocation and release must
  // pass the same index, since a block may only go back to the resource it came from.
  if (pool <= 0 || pool >= kElementPools) return KELDrwElementBlockPool();
  if (!pools[pool]) pools[pool] = new std::pmr::synchronized_pool_resource();  // never destroyed
  return *pools[pool];
#endif
}
// What operator new tells the constructor: the pool the element is being made in.
thread_local int tNextPool = 0;
}  // namespace

// Reads the number once and puts it back to 0, so that an element constructed next on this thread
// without the class's operator new, for instance as a local, does not inherit the pool of the one
// before.
int KELDrwElement::TakeNextPool() { return std::exchange(tNextPool, 0); }

// The reset clears a number left over from an earlier allocation, so the constructor records pool
// 0, where this block comes from. The alignment of 64 must be repeated when the block is released.
void* KELDrwElement::operator new(std::size_t size) {
  tNextPool = 0;
  return ElementPool(0).allocate(size, 64);
}
void* KELDrwElement::operator new(std::size_t size, KELDrwElementKind poolOf) {
  // Only an element itself goes into its kind's pool (a style is bigger).
  const int pool = size == sizeof(KELDrwElement) ? 1 + static_cast<int>(poolOf) : 0;
  // The number is set after the allocation, so an allocation that throws leaves tNextPool as it
  // was. Kind number 3, for example, gives pool 4 for a plain element, while a larger derived
  // object gets pool 0.
  void* block = ElementPool(pool).allocate(size, 64);
  tNextPool = pool;
  return block;
}
void KELDrwElement::operator delete(void* element, std::size_t size) { ElementPool(0).deallocate(element, size, 64); }
// The language calls this form when a constructor throws in a new expression that named a kind.
// The constructor may have failed before it took the pool number, hence the reset; the block goes
// back with the size and pool of a plain element.
void KELDrwElement::operator delete(void* element, KELDrwElementKind poolOf) {
  // Documents make only elements themselves in a kind's pool.
  tNextPool = 0;
  ElementPool(1 + static_cast<int>(poolOf)).deallocate(element, sizeof(KELDrwElement), 64);
}
void KELDrwElement::operator delete(KELDrwElement* element, std::destroying_delete_t, std::size_t size) {
  // The pool is known only while the element lives.
  std::pmr::memory_resource& pool = ElementPool(element->_pool);
  // The cast yields the start of the complete object, which is the address that was allocated,
  // even if the element is a base at another offset. It needs the live object's type information,
  // so it comes before the destructor.
  void* block = dynamic_cast<void*>(element);
  // With a destroying delete the language does not run the destructor itself; without this call
  // the element's blocks and references would never be released.
  element->~KELDrwElement();
  pool.deallocate(block, size, 64);
}

// Makes the holder of the faces on first need. Code that only reads should go through
// DimensionSide, ViewSide or ShapeSide, which leave an element without faces as it is.
KELDrwElementFaces& KELDrwElement::Faces() {
  if (!_faces) _faces = KELDrwMakeBlock<KELDrwElementFaces>();
  return *_faces;
}

// Index 2 is the point's attributes and any other index the line's. Both sit in one block, so
// asking for either makes both.
KELDrwGraphicAttributes& KELDrwElement::Part(int i) {
  KELDrwBlock<KELDrwGraphicData>& graphic = Faces().graphic;
  if (!graphic) graphic = KELDrwMakeBlock<KELDrwGraphicData>();
  return i == 2 ? graphic->point : graphic->line;
}

KELDrwDimensionData& KELDrwElement::Dimension() {
  KELDrwBlock<KELDrwDimensionData>& data = Faces().dimensionData;
  if (!data) data = KELDrwMakeBlock<KELDrwDimensionData>();
  return *data;
}

// A face is an object apart from its element, so a pointer got from a query may lead to either:
// the element is tried first, then the face's owner. Null or a foreign object gives null. The
// result carries no new reference.
KELDrwElement* KELDrwElement::Of(KELBaseUnknown* object) {
  if (auto* element = dynamic_cast<KELDrwElement*>(object)) return element;
  auto* face = dynamic_cast<KELDrwElementFaceOf*>(object);
  return face ? &face->Element() : nullptr;
}

// These three give null while the face has not been made, and the getters then answer a default,
// so that reading an element costs it no memory.
const KELDrwDimensionFace* KELDrwElement::DimensionSide() const { return _faces ? _faces->dimension.get() : nullptr; }
const KELDrwViewFace* KELDrwElement::ViewSide() const { return _faces ? _faces->view.get() : nullptr; }
const KELDrwShapeFace* KELDrwElement::ShapeSide() const { return _faces ? _faces->shape.get() : nullptr; }

KELDrwDimensionFace& KELDrwElement::DimensionFace() {
  // Faces() runs first and makes the holder, which is why _faces can be used directly afterwards.
  // The face is given its element, which Of() uses to find the way back.
  if (!Faces().dimension) _faces->dimension = KELDrwMakeBlock<KELDrwDimensionFace>(*this);
  return *_faces->dimension;
}
KELDrwViewFace& KELDrwElement::ViewFace() {
  if (!Faces().view) _faces->view = KELDrwMakeBlock<KELDrwViewFace>(*this);
  return *_faces->view;
}
KELDrwShapeFace& KELDrwElement::ShapeFace() {
  if (!Faces().shape) _faces->shape = KELDrwMakeBlock<KELDrwShapeFace>(*this);
  return *_faces->shape;
}

namespace {
// The interfaces an element answers only when it offers them, with their bit.
struct InterfaceBit {
  KELIID iid;
  unsigned bit;
  void* (*cast)(KELDrwElement*);  // where the interface sits in the element
  bool base;                      // a base of the element itself: at one offset in every element
};
// In the element or in one of its faces; null where an extension serves the interface. Bit 0:
// the element's DeclinesInterface decides.
template <class I>
constexpr InterfaceBit Own(unsigned bit) {
  if constexpr (std::is_base_of_v<I, KELDrwElement>)
    return {I::ClassId(), bit, [](KELDrwElement* e) -> void* { return static_cast<I*>(e); }, true};
  else if constexpr (std::is_base_of_v<I, KELDrwDimensionFace>)
    return {I::ClassId(), bit, [](KELDrwElement* e) -> void* { return static_cast<I*>(&e->DimensionFace()); }, false};
  else if constexpr (std::is_base_of_v<I, KELDrwViewFace>)
    return {I::ClassId(), bit, [](KELDrwElement* e) -> void* { return static_cast<I*>(&e->ViewFace()); }, false};
  else if constexpr (std::is_base_of_v<I, KELDrwShapeFace>)
    return {I::ClassId(), bit, [](KELDrwElement* e) -> void* { return static_cast<I*>(&e->ShapeFace()); }, false};
  else return {I::ClassId(), bit, nullptr, false};
}
// Several rows may share a bit: KELIDftViewMakeUp, KELIHlrView and KELIView all follow
// KELDrwOffersViewMakeUp, so offering that bit opens the three together. An interface should have
// one row only, as Find stops at the first match.
constexpr InterfaceBit kInterfaceBits[] = {
    Own<KELIDrwTextProperties>(KELDrwOffersText),
    Own<KELIVisProperties>(KELDrwOffersVis),
    Own<KELIDrwDimDimension>(KELDrwOffersDimension),
    Own<KELIDrwDimSystem>(KELDrwOffersDimSystem),
    Own<KELIDrwNumericalProperties>(KELDrwOffersNumerical),
    Own<KELIDrwDimensionProperties>(KELDrwOffersDimProperties),
    Own<KELIDrawShape>(KELDrwOffersShape),
    Own<KELIDrwPatternProperties>(KELDrwOffersPattern),
    Own<KELIDrwAnnotation>(KELDrwOffersAnnotation),
    Own<KELIDftViewPositioning>(KELDrwOffersViewPositioning),
    Own<KELIDftViewMakeUp>(KELDrwOffersViewMakeUp),
    Own<KELIDrwPicture>(KELDrwOffersPicture),
    Own<KELIDrawing>(KELDrwOffersDrawing),
    Own<KELILinkableObject>(KELDrwOffersLinkable),
    Own<KELISpecObject>(KELDrwOffersSpec),
    Own<KELIDftElementWithStandard>(KELDrwOffersStandard),
    Own<KELIDftDimCumulate>(KELDrwOffersCumulate),
    Own<KELIDftCoordDimension>(KELDrwOffersCoordDimension),
    Own<KELIDftStyle>(KELDrwOffersStyle),
    Own<KELIDrwText>(KELDrwOffersString),
    Own<KELIDrwAnnotationFactory>(KELDrwOffersAnnotationFactory),
    Own<KELIDftTableEditor>(KELDrwOffersTableEditor),
    Own<KELIDibPicture>(KELDrwOffersDibPicture),
    Own<KELIDrwProperties>(KELDrwOffersProperties),
    Own<KELIDrwDrawingView>(KELDrwOffersDrawingView),
    Own<KELIDbiViewPositioningLink>(KELDrwOffersPositioningLink),
    Own<KELIHlrView>(KELDrwOffersViewMakeUp),
    Own<KELIDftElementWithStyle>(KELDrwOffersStyleTypes),
    Own<KELIView>(KELDrwOffersViewMakeUp),
    Own<KELIDrwResult>(KELDrwOffersResult),
    Own<KELISheet>(KELDrwOffersSheet),
    Own<KELIDrwPatternHolder>(KELDrwOffersPatternHolder),
    Own<KELIDrwFactory>(KELDrwOffersFactory),
    Own<KELIDftDimChamfer>(0),
    Own<KELIDetail>(0),
};
constexpr int kOwnInterfaces = static_cast<int>(std::size(kInterfaceBits));

// The index of an interface in kInterfaceBits (-1 for another), found without a scan: every
// query of an element passes here. Built by the compiler, so that a query asks no guard.
class InterfaceBits {
 public:
  // Fills a hash table with linear probing: an entry whose slot is taken moves to the next one,
  // wrapping at the end, so 5 becomes 6 if 5 is in use. A slot of -1 is free. kSize must stay
  // above the number of rows, because a search for an unknown interface ends only at a free slot,
  // and a row index must fit a signed char.
  constexpr InterfaceBits() {
    for (signed char& slot : _slots) slot = -1;
    for (int e = 0; e < kOwnInterfaces; ++e) {
      std::size_t i = KELQueryTable::Slot(kInterfaceBits[e].iid);
      while (_slots[i] >= 0) i = (i + 1) % kSize;
      _slots[i] = static_cast<signed char>(e);
    }
  }
  int Find(const KELIID& iid) const {
    for (std::size_t i = KELQueryTable::Slot(iid); _slots[i] >= 0; i = (i + 1) % kSize)
      if (kInterfaceBits[_slots[i]].iid == iid) return _slots[i];
    return -1;
  }
  // Gives 0 both for an interface outside the table and for a row whose bit is 0, so 0 means that
  // the bits alone do not decide, not that the interface is refused.
  unsigned Of(const KELIID& iid) const {
    const int e = Find(iid);
    return e >= 0 ? kInterfaceBits[e].bit : 0;
  }

 private:
  static constexpr std::size_t kSize = KELQueryTable::kSlots;
  signed char _slots[kSize] = {};
};
constexpr InterfaceBits kBits;

bool gRegistered[kOwnInterfaces] = {};
// True once the interface is in the host's dictionary (a query answers nothing before).
bool Registered(int e) {
  // Only a success is remembered. An interface missing now is looked up again at the next query,
  // so one registered later is still found.
  if (!gRegistered[e]) gRegistered[e] = KELInterfaceDictionary::Find(kInterfaceBits[e].iid) != nullptr;
  return gRegistered[e];
}
// Decided by the element's bits: its own interfaces, as its queries answer them.
bool DecidedByBits(int e) { return e >= 0 && kInterfaceBits[e].cast && Registered(e); }
}  // namespace

HRESULT KELDrwElement::QueryInterface(const KELIID& iid, void** out) {
  // Every read of a selected object starts here, or in the same table inline (KELVar).
  if (out)
    if (void* p = AnswerFromTable(iid)) {
      *out = p;
      return S_OK;
    }
  // Taken when the table has no answer yet and also when out is null, a case QueryOther passes on
  // to the base class.
  return QueryOther(iid, out);
}

HRESULT KELDrwElement::QueryOther(const KELIID& iid, void** out) {
  const int e = out ? kBits.Find(iid) : -1;
  // An interface served by an extension, not registered yet or not in the table goes to the base
  // class; so does a null out, through the index -1.
  if (!DecidedByBits(e)) return KELBaseUnknown::QueryInterface(iid, out);
  *out = nullptr;
  const InterfaceBit& own = kInterfaceBits[e];
  // A row with a bit is settled by Offered(), a row with bit 0 by DeclinesInterface. A Sheet
  // element with its default bits, asked for KELIDrwText, lacks KELDrwOffersString and answers
  // E_NOINTERFACE with *out already null.
  if (own.bit ? (Offered() & own.bit) == 0 : DeclinesInterface(iid)) return E_NOINTERFACE;
  // The reference is counted on the element even when the answer is one of its faces, so a face
  // pointer keeps the whole element alive.
  AddRef();
  *out = own.cast(this);
  // A base of the element answers from the table from now on, unless a hook decides (its bits
  // may change at any time); a face is made when first asked, and bit 0 is decided otherwise.
  if (own.base && !(_answers & kHooked)) LearnQuery(iid, own.bit, *out);
  return S_OK;
}

bool KELDrwElement::DeclinesInterface(const KELIID& iid) const {
  const unsigned offered = Offered();
  // Only a view marked as a detail answers as one.
  if (iid == KELIDetail::ClassId()) return (offered & KELDrwOffersViewMakeUp) == 0 || !Placed().isDetail;
  // Only a chamfer dimension is one.
  if (iid == KELIDftDimChamfer::ClassId())
    return (offered & KELDrwOffersChamfer) == 0 || !DimensionSide() || DimensionSide()->type != 14;
  // For the remaining interfaces a bit of 0 means not declined: this method has no ground to
  // refuse what the bits do not cover.
  unsigned bit = kBits.Of(iid);
  return bit && (offered & bit) == 0;
}

unsigned long long KELDrwElement::OfferedInterfaces(const KELInterfaceSet& set) {
  // Per set, the element bit of each of its interfaces; 0 where the element's bits do not decide
  // (the chamfer, the detail, interfaces every element answers, those extensions serve, others),
  // which are asked as a query would be.
  static std::vector<std::vector<unsigned>> bitsOfSets;
  const auto id = static_cast<std::size_t>(set.Id());
  // The cache is indexed by the set's id, so two sets with different contents must not share an
  // id.
  if (bitsOfSets.size() <= id) bitsOfSets.resize(id + 1);
  std::vector<unsigned>& bits = bitsOfSets[id];
  if (bits.empty()) {
    // One entry more than the set needs: even an empty set then leaves a filled vector behind, and
    // the empty() test does not build it again at each call.
    bits.resize(static_cast<std::size_t>(set.Size()) + 1);
    for (int i = 0; i < set.Size(); ++i) {
      const int e = kBits.Find(set[i]);
      // Worked out once per set. An interface that was not registered at that moment keeps 0 and
      // is asked through KELOffersInterface from then on, which takes longer but still follows its
      // later registration.
      bits[static_cast<std::size_t>(i)] = DecidedByBits(e) ? kInterfaceBits[e].bit : 0;
    }
  }
  const unsigned offered = Offered();
  unsigned long long mask = 0;
  for (int i = 0; i < set.Size(); ++i) {
    const unsigned bit = bits[static_cast<std::size_t>(i)];
    // Bit i of the result stands for set[i]: if the first and third interfaces are offered and the
    // second is not, the mask is 1 + 4 = 5. A set may hold at most 64 interfaces, the width of the
    // mask.
    if (bit ? (offered & bit) != 0 : KELOffersInterface(this, set[i])) mask |= 1ull << i;
  }
  return mask;
}

void KELDrwElement::SetStyleTypes(const KELListValKELUnicodeString& types) {
  Rare().styleTypes = types;
  // The flag tells a list that was set, even an empty one, from one that was never set.
  Rare().styleTypesSet = true;
  KELUndoStack::Get().NoteChange();  // what the element answers changed
}

void KELDrwElement::Offer(unsigned interfaces) {
  // Bits are only added here, and they are in place before the hook is told, so a hook that asks
  // the element at once sees the new state.
  _tableBits |= interfaces;
  KELUndoStack::Get().NoteChange();
  if (KELDrwElementHook* hook = GetHook()) hook->Offered(interfaces);
}

HRESULT KELDrwElement::ReadStatus(const char* attribute) const {
  if (!_answers) return KELStatusOK;  // nothing but the stored values: the common case
  const KELDrwElementHook* hook = GetHook();
  HRESULT s = hook ? hook->ReadStatus(attribute) : KELStatusOK;
  // A failure from the hook is returned as it is, without asking the parts. Otherwise the two
  // codes are combined bit by bit, so a failure of the parts survives, as the top bit of an
  // HRESULT marks it.
  return FAILED(s) || !(_answers & kReadsParts) ? s : s | PartsStatus(attribute);
}

HRESULT KELDrwElement::WriteStatus(const char* attribute) const {
  const KELDrwElementHook* hook = GetHook();
  return hook ? hook->WriteStatus(attribute) : S_OK;
}

template <class T>
HRESULT KELDrwElement::Write(const char* attribute, T& field, const T& value) {
  // The hook is asked before the values are compared, so a refused attribute reports its refusal
  // even when the value would not change.
  HRESULT s = WriteStatus(attribute);
  if (FAILED(s)) return s;
  // Writing the value already there succeeds without a journal step, so undo never meets a step
  // that does nothing.
  if (field == value) return S_OK;
  T old = field;
  field = value;
  // The record keeps the element alive while the step can be undone.
  KELVar<KELDrwElement> self(this);
  // The undo and redo steps write through this raw address. The field must therefore live as long
  // as the element, in the element itself or in a block it keeps and does not replace; never pass
  // a local. Changing a font size from 3.5 to 5 records 3.5 for undo and 5 for redo.
  T* where = &field;
  KELUndoStack::Get().Journal(
      AsUnknown(), (*_name + " " + attribute).c_str(), [self, where, old] { *where = old; },
      [self, where, value] { *where = value; });
  return S_OK;
}
// The placement setters live in their own file.
template HRESULT KELDrwElement::Write<double>(const char*, double&, const double&);
// The template's body is in this file, so a type written from another source file must be
// instantiated here, or the program does not link.
template HRESULT KELDrwElement::Write<int>(const char*, int&, const int&);
// The graphic attributes are written from KELDrwElementGraphics.cpp.
template HRESULT KELDrwElement::Write<unsigned int>(const char*, unsigned int&, const unsigned int&);
template HRESULT KELDrwElement::Write<KELRgba>(const char*, KELRgba&, const KELRgba&);

template <class T>
HRESULT KELDrwElement::WriteJournaled(const char* attribute, T& field, const T& value) {
  return Write(attribute, field, value);
}
template HRESULT KELDrwElement::WriteJournaled(const char*, double&, const double&);
template HRESULT KELDrwElement::WriteJournaled(const char*, int&, const int&);
template HRESULT KELDrwElement::WriteJournaled(const char*, bool&, const bool&);
template HRESULT KELDrwElement::WriteJournaled(const char*, KELUnicodeString&, const KELUnicodeString&);

namespace {
template <class T>
HRESULT Read(HRESULT status, T& out, const T& value) {
  // On failure the caller's variable keeps its old value. The value argument is evaluated by the
  // caller before the status is looked at, so an accessor used there that creates data does so
  // even for a refused read.
  if (SUCCEEDED(status)) out = value;
  return status;
}
}  // namespace

// The attribute name the hook and the journal see is the macro's first argument as text. Any value
// but 0 is stored as 1, so SetBold(7) on a text whose flag is already 1 changes nothing and
// journals nothing.
#define KEL_TEXT_FLAG(Name, field)                                                                         \
  HRESULT KELDrwElement::Get##Name(unsigned char& on) { return Read(ReadStatus(#Name), on, _text.field); } \
  HRESULT KELDrwElement::Set##Name(unsigned char on) {                                                     \
    return Write(#Name, _text.field, static_cast<unsigned char>(on ? 1 : 0));                              \
  }
KEL_TEXT_FLAG(Bold, bold)
KEL_TEXT_FLAG(Italic, italic)
KEL_TEXT_FLAG(Underline, underline)
KEL_TEXT_FLAG(Overline, overline)
KEL_TEXT_FLAG(StrikeThru, strikeThru)
KEL_TEXT_FLAG(Superscript, superscript)
KEL_TEXT_FLAG(Subscript, subscript)
#undef KEL_TEXT_FLAG

HRESULT KELDrwElement::GetFontName(KELUnicodeString& name) {
  return Read(ReadStatus("FontName"), name, _text.fontName);
}
HRESULT KELDrwElement::SetFontName(const KELUnicodeString& name) { return Write("FontName", _text.fontName, name); }
HRESULT KELDrwElement::GetFontSize(double& size) { return Read(ReadStatus("FontSize"), size, _text.fontSize); }
HRESULT KELDrwElement::SetFontSize(double size) {
  // Written as a negated range so that NaN, for which both comparisons are false, is refused as
  // well. DftMaxFontSize itself is accepted.
  if (!(size > 0 && size <= DftMaxFontSize)) return E_INVALIDARG;
  return Write("FontSize", _text.fontSize, size);
}

namespace {
HRESULT ReadColor(HRESULT s, const KELRgba& c, unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) {
  if (SUCCEEDED(s)) r = c[0], g = c[1], b = c[2], a = c[3];
  return s;
}
bool ValidColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) {
  // The components are unsigned, so only the upper limit needs a test; a negative number converted
  // by a caller arrives as a huge one and fails here.
  return r <= 255 && g <= 255 && b <= 255 && a <= 255;
}
}  // namespace

// The range is checked before the hook is asked, so a component above 255 gives E_INVALIDARG even
// for an attribute the hook would refuse.
#define KEL_COLOR(Name, field)                                                                           \
  HRESULT KELDrwElement::Get##Name(unsigned int& r, unsigned int& g, unsigned int& b, unsigned int& a) { \
    return ReadColor(ReadStatus(#Name), _text.field, r, g, b, a);                                        \
  }                                                                                                      \
  HRESULT KELDrwElement::Set##Name(unsigned int r, unsigned int g, unsigned int b, unsigned int a) {     \
    if (!ValidColor(r, g, b, a)) return E_INVALIDARG;                                                    \
    return Write(#Name, _text.field, KELRgba{r, g, b, a});                                               \
  }
KEL_COLOR(FontColor, color)
KEL_COLOR(FrameColor, frameColor)
#undef KEL_COLOR

HRESULT KELDrwElement::SetShapesColor(unsigned int r, unsigned int g, unsigned int b, unsigned int a) {
  if (!ValidColor(r, g, b, a)) return E_INVALIDARG;
  return Write("ShapesColor", Rare().shapes.color, KELRgba{r, g, b, a});
}

HRESULT KELDrwElement::GetJustification(int& j) { return Read(ReadStatus("Justification"), j, _text.justification); }
HRESULT KELDrwElement::GetAnchorPoint(int& a) { return Read(ReadStatus("AnchorPoint"), a, _text.anchorPoint); }

namespace {
// An anchor code: 1 to 9 down each column of the 3 x 3 grid, left column first, plus a tens part
// (0, 10, 20 or 30) that belongs to the text.
int AnchorColumn(int anchor) { return (anchor % 10 - 1) / 3; }  // 0 left, 1 centre, 2 right
int AnchorInColumn(int anchor, int column) {
  // Keeps the tens part and the row and changes the column. Anchor 26 moved to column 0 has units
  // 6 and row 5 % 3 = 2, which gives 26 - 6 + 0 + 2 + 1 = 23. Units of 0 count as the top of the
  // numbering, row 0.
  const int units = anchor % 10;
  const int row = units >= 1 ? (units - 1) % 3 : 0;
  return anchor - units + column * 3 + row + 1;
}
}  // namespace

// A table whose alignment is linked moves the other property with the one written, in the same
// journal step.
HRESULT KELDrwElement::SetJustification(const int& j) {
  if (j < 1 || j > 3) return E_INVALIDARG;
  // Justifications 1 to 3 match columns 0 to 2. A linked table with anchor 5 set to justification
  // 3 gets anchor 5 - 5 + 6 + 1 + 1 = 8. The anchor follows only if the first write was accepted,
  // and through Write rather than SetAnchorPoint, which would write the justification again.
  HRESULT answer = Write("Justification", _text.justification, j);
  if (SUCCEEDED(answer) && _kind == KELDrwElementKind::Table && IsAlignmentLinked())
    Write("AnchorPoint", _text.anchorPoint, AnchorInColumn(_text.anchorPoint, j - 1));
  return answer;
}
HRESULT KELDrwElement::SetAnchorPoint(int a) {
  // Refuses the codes with no place in the grid, 0, 10, 20 and 30, along with negative ones and
  // those above 39. On a linked table anchor 18 lies in column (8 - 1) / 3 = 2, so the
  // justification becomes 3.
  if (a % 10 < 1 || a < 1 || a > 39) return E_INVALIDARG;
  HRESULT answer = Write("AnchorPoint", _text.anchorPoint, a);
  if (SUCCEEDED(answer) && _kind == KELDrwElementKind::Table && IsAlignmentLinked())
    Write("Justification", _text.justification, AnchorColumn(a) + 1);
  return answer;
}
HRESULT KELDrwElement::GetFrameType(int& t) { return Read(ReadStatus("FrameType"), t, _text.frameType); }
HRESULT KELDrwElement::SetFrameType(int t) { return Write("FrameType", _text.frameType, t); }
HRESULT KELDrwElement::GetFrameName(KELUnicodeString& n) { return Read(ReadStatus("FrameName"), n, _text.frameName); }
// A text takes only a frame it supports, and the frame's type with it (in the same journal step).
HRESULT KELDrwElement::SetFrameName(const KELUnicodeString& n) {
  KELListValKELUnicodeString supported;
  // A refusal by the hook comes first: Write then returns the hook's own code instead of the
  // E_INVALIDARG that a name missing from the list would give.
  if (FAILED(WriteStatus("FrameName"))) return Write("FrameName", _text.frameName, n);
  if (FAILED(GetOrderedSupportedFrameNames(supported)) || !supported.Locate(n)) return E_INVALIDARG;
  // The type stays 0 when there is no standard or the standard does not know the name; the name is
  // accepted all the same, as the list above already holds it.
  int type = 0;
  KELIDftStandard* standard = nullptr;
  if (SUCCEEDED(GetStandard(&standard)) && standard) {
    KELIDftAnnDataFromStd_var data(standard);
    if (!data || FAILED(data->GetFrameType(n, type))) type = 0;
    // Gives back the reference that GetStandard added.
    standard->Release();
  }
  HRESULT answer = Write("FrameName", _text.frameName, n);
  if (SUCCEEDED(answer)) Write("FrameType", _text.frameType, type);
  return answer;
}
HRESULT KELDrwElement::GetFrameThickness(unsigned int& t) {
  return Read(ReadStatus("FrameThickness"), t, _text.frameThickness);
}
HRESULT KELDrwElement::SetFrameThickness(unsigned int t) { return Write("FrameThickness", _text.frameThickness, t); }
HRESULT KELDrwElement::GetFrameLineType(unsigned int& t) {
  return Read(ReadStatus("FrameLineType"), t, _text.frameLineType);
}
HRESULT KELDrwElement::SetFrameLineType(unsigned int t) { return Write("FrameLineType", _text.frameLineType, t); }
HRESULT KELDrwElement::GetSymbol(KELUnicodeString& s) { return Read(ReadStatus("Symbol"), s, _text.symbol); }
// A dimension shows its symbol where its value's prefix stood: the prefix goes.
HRESULT KELDrwElement::SetSymbol(const KELUnicodeString& s) {
  HRESULT written = Write("Symbol", _text.symbol, s);
  if (FAILED(written) || !(Offered() & KELDrwOffersDimension)) return written;
  // The prefix is cleared by a write of its own, so the hook is asked for TextPair as well as for
  // Symbol, and undo restores the old prefix.
  HRESULT cleared = Write("TextPair", Dimension().main.prefix, KELUnicodeString());
  return FAILED(cleared) ? cleared : written;
}
HRESULT KELDrwElement::SetShapesThickness(unsigned int t) {
  return Write("ShapesThickness", Rare().shapes.thickness, t);
}
HRESULT KELDrwElement::SetShapesLineType(unsigned int t) { return Write("ShapesLineType", Rare().shapes.lineType, t); }
const KELDrwTextShapes& KELDrwElement::Shapes() const {
  static const KELDrwTextShapes defaults;
  // Reading must not create the rare data, so an element without it shares one constant set of
  // defaults.
  return _rare ? _rare->shapes : defaults;
}

HRESULT KELDrwElement::Refresh(KELDrwRefreshContext) { return GetHook() ? GetHook()->Refresh() : S_OK; }

// Not journaled (no user changes them), but a change all the same for those who read them.
void KELDrwElement::SetSupportedFrameNames(const KELListValKELUnicodeString& names) {
  Rare().supportedFrames = names;
  // With the flag set the list is final, even when empty: GetOrderedSupportedFrameNames then no
  // longer looks at the standard.
  Rare().frameSupportSet = true;
  KELUndoStack::Get().NoteChange();
}
void KELDrwElement::SetSupportedSymbols(const KELListValKELUnicodeString& symbols) {
  Rare().supportedSymbols = symbols;
  Rare().symbolSupportSet = true;
  KELUndoStack::Get().NoteChange();
}

HRESULT KELDrwElement::GetOrderedSupportedFrameNames(KELListValKELUnicodeString& names) {
  if (FAILED(ReadStatus("FrameName"))) return E_FAIL;
  // Assigned whole where the list is at hand, so that a list read into again keeps its strings.
  if (_rare && _rare->frameSupportSet) {
    names = _rare->supportedFrames;
    return S_OK;
  }
  KELListValKELUnicodeString fixed;
  KELIDftStandard* standard = nullptr;
  if (SUCCEEDED(GetStandard(&standard)) && standard) {
    KELIDftAnnDataFromStd_var data(standard);
    standard->Release();
    // The host's own standards keep the list made: a text copies it (told by the class alone,
    // which costs less than a cast at every read).
    if (data && typeid(*data.get()) == typeid(KELDrwStandard)) {
      names = static_cast<KELDrwStandard*>(data.get())->DefaultSupportedFrames();
      return S_OK;
    }
    // A standard that fails may have filled part of the list, so what it left is dropped and only
    // the variable frames remain.
    if (data && FAILED(data->GetFixedFrameNames(fixed))) fixed.RemoveAll();
  }
  names.RemoveAll();
  // The variable frames come first in their table's order, then the standard's fixed ones in
  // theirs; a name present in both appears once, at its first place.
  for (const KELDrwVariableFrame& f : kKELDrwVariableFrames) names.Append(KELUnicodeString(f.name));
  for (const KELUnicodeString& n : fixed)
    if (!names.Locate(n)) names.Append(n);
  return S_OK;
}

HRESULT KELDrwElement::GetSupportedSymbols(KELListValKELUnicodeString& symbols) {
  if (FAILED(ReadStatus("Symbol"))) return E_FAIL;
  symbols.RemoveAll();
  if (_rare && _rare->symbolSupportSet) {
    symbols = _rare->supportedSymbols;
    return S_OK;
  }
  KELIDftStandard* standard = nullptr;
  // Without a standard the answer is an empty list and success, as the list was cleared above.
  if (FAILED(GetStandard(&standard)) || !standard) return S_OK;
  KELIDftAnnDataFromStd_var data(standard);
  HRESULT answer = data ? data->GetListOfOrderedEngSymbols(symbols) : S_OK;
  standard->Release();
  return FAILED(answer) ? answer : S_OK;
}

HRESULT KELDrwElement::GetString(KELUnicodeString& text) { return Read(ReadStatus("String"), text, _text.string); }
HRESULT KELDrwElement::SetString(const KELUnicodeString& text) { return Write("String", _text.string, text); }

HRESULT KELDrwElement::CreateText(double x, double y, KELIDrwText** oText) {
  if (!oText) return E_INVALIDARG;
  *oText = nullptr;
  if (!_document) return E_FAIL;
  // The counter belongs to the view's face and is raised before use: the first text of a view
  // named Front is called Front.Text.1, the next Front.Text.2. An element without a document
  // cannot make texts and has already answered E_FAIL.
  KELDrwElement* text = _document->CreateElement(
      KELDrwElementKind::Text, *_name + ".Text." + std::to_string(++ViewFace().textsMade).c_str(), this);
  // The position is stored directly, past Write and its hook, as part of making the text.
  text->Placement().x = x;
  text->Placement().y = y;
  // This reference is the caller's, who must release it.
  text->AddRef();
  *oText = text;
  return S_OK;
}

// ---- dimensions ----

HRESULT KELDrwElement::GetDimType(int& code) {
  return Read(ReadStatus("DimType"), code, DimensionSide() ? DimensionSide()->type : 0);
}
HRESULT KELDrwElement::GetNominalValue(double& v) {
  // 10.0 is the answer while no dimension face exists; reading does not make one.
  return Read(ReadStatus("NominalValue"), v, DimensionSide() ? DimensionSide()->nominal : 10.0);
}
// This setter and the next store directly, with no hook and no journal step, and make the face if
// needed. The type also counts in DeclinesInterface, so a change here can change whether the
// element answers as a chamfer.
void KELDrwElement::SetDimType(int code) { DimensionFace().type = code; }
void KELDrwElement::SetNominalValue(double v) { DimensionFace().nominal = v; }
HRESULT KELDrwElement::GetDimensions(KELListValKELBaseUnknown_var& dims) {
  // Without rare data the caller's list is emptied, so entries from an earlier call do not pass
  // for this element's dimensions.
  if (_rare) dims = _rare->dimensions;
  else dims.RemoveAll();
  return S_OK;
}
void KELDrwElement::AddDimension(KELDrwElement* dimension) {
  if (!dimension) return;
  // The link is made on both sides, the dimension in this element's list and this element in the
  // dimension, so that GetDimensions and GetSystem agree. Duplicates are not filtered: a dimension
  // added twice is listed twice.
  Rare().dimensions.Append(KELBaseUnknown_var(dimension->AsUnknown()));
  dimension->Rare().system = KELBaseUnknown_WR(AsUnknown());
}
KELDrwElement* KELDrwElement::GetSystem() const {
  KELBaseUnknown* system = _rare ? _rare->system.Get() : nullptr;
  return system ? dynamic_cast<KELDrwElement*>(system) : nullptr;
}
HRESULT KELDrwElement::GetPrecision(double& p) {
  // The precision is that of the main value's first display. Dimension() makes the data on the
  // first read, unlike the getters that fall back to a default.
  return Read(ReadStatus("Precision"), p, Dimension().main.displays[0].precision);
}
HRESULT KELDrwElement::SetPrecision(double p) {
  // The negated test refuses NaN along with 0 and negative values.
  if (!(p > 0)) return E_INVALIDARG;
  return Write("Precision", Dimension().main.displays[0].precision, p);
}
HRESULT KELDrwElement::GetDimLineRepresentation(int& r) {
  return Read(ReadStatus("DimLine"), r, DimensionSide() ? DimensionSide()->lineRepresentation : 1);
}
HRESULT KELDrwElement::SetDimLineRepresentation(int r) {
  // The face has to exist before the write, as the journal keeps the address of the field inside
  // it.
  return Write("DimLine", DimensionFace().lineRepresentation, r);
}

// ---- shapes, patterns, placement ----

HRESULT KELDrwElement::IsClosed(int& closed) {
  // A contour's last point is joined to its first, so there is no open case to report.
  closed = 1;
  return S_OK;
}
HRESULT KELDrwElement::GetPatternIndex(unsigned int& i) {
  return Read(ReadStatus("Pattern"), i, ShapeSide() ? ShapeSide()->patternIndex : 0u);
}
HRESULT KELDrwElement::SetPatternIndex(unsigned int i) { return Write("Pattern", ShapeFace().patternIndex, i); }

HRESULT KELDrwElement::GetViewName(KELString& name) {
  name = *_name;
  return S_OK;
}

// ---- document level ----

HRESULT KELDrwElement::GetDrawingName(KELString& name) {
  name = *_name;
  return S_OK;
}

KELBaseUnknown* KELDrwElement::GetFeatContainer() {
  // Elements live in their document's drawing; the drawing lives in the drafting container.
  KELDrwElement* c = _father;
  // The drawing itself is left out here; otherwise it would be its own container, and a caller
  // climbing from container to container would never reach the end.
  if (!c && _document && _document->GetDrawing() != this) c = _document->GetDrawing();
  if (!c && _document) return _document->GetContainer("KELDrwCont");
  if (!c) return nullptr;
  // The father or drawing is handed out with a reference of its own, which the caller releases.
  c->AddRef();
  return c->AsUnknown();
}

HRESULT KELDrwElement::GetStandard(KELIDftStandard** standard) {
  if (!standard) return E_INVALIDARG;
  *standard = _rare ? _rare->standard.get() : nullptr;
  // A standard set on the element wins over the document's. With neither, the call fails and
  // *standard is null.
  if (!*standard && _document) *standard = _document->GetStandard();
  if (!*standard) return E_FAIL;
  (*standard)->AddRef();
  return S_OK;
}

HRESULT KELDrwElement::GetElementWithStandard(KELIDftElementWithStandard** oElement) {
  if (!oElement) return E_INVALIDARG;
  *oElement = nullptr;
  // The search starts at the father, so an element that has a standard itself is never its own
  // answer. The reference the successful query added passes to the caller.
  for (KELDrwElement* e = _father; e; e = e->_father) {
    void* out = nullptr;
    if (SUCCEEDED(e->QueryInterface(KELIDftElementWithStandard::ClassId(), &out))) {
      *oElement = static_cast<KELIDftElementWithStandard*>(out);
      return S_OK;
    }
  }
  return E_FAIL;
}

void KELDrwElement::SetStandard(KELIDftStandard* standard) {
  // Clearing the standard of an element that has no rare data would create it for nothing, so that
  // case is skipped. After a null is stored, GetStandard falls back to the document's standard.
  if (standard || _rare) Rare().standard = KELIDftStandard_var(standard);
}

// ---- documents ----

KELDrwCont::KELDrwCont() : KELDrwElement(KELDrwElementKind::Drawing, "KELDrwCont") {
  // The container is built as a Drawing and so starts with that kind's bits. It must not answer as
  // the drawing itself, while its standard, which the kind does not offer, is added.
  Decline(KELDrwOffersDrawing);
  Offer(KELDrwOffersStandard);
}
KELDrwCont::~KELDrwCont() = default;
