// The graphic attribute combo headers as a suite drives them: each kind with its host combo,
// and a way to set, read and pick its value as one number (a colour packed as 0xRRGGBB).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "KELComboColor.h"
#include "KELComboDashed.h"
#include "KELComboSymbol.h"
#include "KELComboWeight.h"
#include "KELDrwComboColorHeader.h"
#include "KELDrwComboLineTypeHeader.h"
#include "KELDrwComboSymbolHeader.h"
#include "KELDrwComboThicknessHeader.h"

// An attribute combo header recording the picks that reach it.
template <class Base>
class KELTestAttributeCombo : public Base {
 public:
  // The style has a default so that the kinds below can be made from an identifier alone.
  explicit KELTestAttributeCombo(const KELString& id, unsigned long long style = 0x160000) : Base(id, style, nullptr) {}
  // This and the next two overrides are empty, so a reset, a work list update or an apply leaves
  // the value a test has set as it was.
  void ResetValue() override {}
  void UpdateFromWorkList() override {}
  void ApplyToWorkList(const int&) override {}
  void GetComboSelectNotification(void* combo) override {
    // Recorded before the callback runs, so onPick already finds this pick counted. The pointer is
    // stored and not followed.
    picks.push_back(combo);
    // Calling an empty std::function throws, and a test need not have set one.
    if (onPick) onPick();
  }
  using Base::DoGetSensitivity;
  using Base::DoSetSensitivity;
  std::vector<void*> picks;
  std::function<void()> onPick;  // what the owner does when it hears a pick
};

// For example 255, 128 and 0 give 0xFF0000 | 0x8000 | 0 = 0xFF8000. Parts are not masked, so each
// must be at most 255: a green of 256 would land in the red bits.
inline unsigned int KELTestPack(unsigned int r, unsigned int g, unsigned int b) { return (r << 16) | (g << 8) | b; }

// One kind of attribute combo header.
struct KELTestAttributeKind {
  std::string name;       // the header class
  std::string id;         // the identifier its header has in the toolbars
  std::string hostClass;  // the host attribute combo
  // Makes a new header on each call; the table neither keeps nor deletes it, so that falls to the
  // caller.
  std::function<KELDrwAttributeComboHeader*()> make;
  // This function, stored, picks and onPick cast the header to the kind's own class without a
  // check, so pass them a header that came from make of the same entry.
  std::function<void(KELDrwAttributeComboHeader*, unsigned int)> set;
  std::function<unsigned int(KELDrwAttributeComboHeader*)> stored;  // what the header keeps
  std::function<long(KELComboAttribute*)> shown;                    // what a combo shows, -1 none
  // Takes the value in the same form as set, so a colour is passed packed.
  std::function<int(KELComboAttribute*, unsigned int)> lineOf;      // the inner combo's line of a value
  // How many picks were recorded, not the combos they came from.
  std::function<std::size_t(KELDrwAttributeComboHeader*)> picks;
  // Replaces the callback set before; an empty function stops the calls while picks are still
  // recorded.
  std::function<void(KELDrwAttributeComboHeader*, std::function<void()>)> onPick;
};

// Builds the table anew on each call. The aliases name the recording class over each header, the
// type that make creates and the casts rely on.
inline std::vector<KELTestAttributeKind> KELTestAttributeKinds() {
  using Color = KELTestAttributeCombo<KELDrwComboColorHeader>;
  using LineType = KELTestAttributeCombo<KELDrwComboLineTypeHeader>;
  using Symbol = KELTestAttributeCombo<KELDrwComboSymbolHeader>;
  using Thickness = KELTestAttributeCombo<KELDrwComboThicknessHeader>;
  // Shared by line type, symbol and thickness, whose combos are all handled as KELComboNumbered;
  // colour brings its own pair because its value has to be split into three parts.
  auto numberShown = [](KELComboAttribute* c) -> long { return static_cast<KELComboNumbered*>(c)->GetSelect(); };
  auto numberLine = [](KELComboAttribute* c, unsigned int v) { return static_cast<KELComboNumbered*>(c)->FindLine(v); };
  // Entries are filled by position, so the values must follow the order of the fields in
  // KELTestAttributeKind.
  return {
      {"KELDrwComboColorHeader", "DrwColor", "KELComboColor", [] { return new Color("DrwColor"); },
       [](KELDrwAttributeComboHeader* h, unsigned int v) {
         // Undoes KELTestPack: 0x123456 splits into 0x12, 0x34 and 0x56. Red is not masked, so the
         // value must stay within 24 bits.
         static_cast<Color*>(h)->SetSelectedColor(v >> 16, (v >> 8) & 255, v & 255);
       },
       [](KELDrwAttributeComboHeader* h) {
         // The getter's result is not looked at: if it left these zeros alone, the value would
         // read as 0, the same as black.
         unsigned int r = 0, g = 0, b = 0;
         static_cast<Color*>(h)->GetSelectedColor(&r, &g, &b);
         return KELTestPack(r, g, b);
       },
       [](KELComboAttribute* c) -> long {
         unsigned int r = 0, g = 0, b = 0;
         return static_cast<KELComboColor*>(c)->GetSelectedColor(&r, &g, &b) ? KELTestPack(r, g, b) : -1;
       },
       [](KELComboAttribute* c, unsigned int v) {
         // Split the same way as in set, so one packed number serves for storing a colour and for
         // finding its line.
         return static_cast<KELComboColor*>(c)->FindColor(v >> 16, (v >> 8) & 255, v & 255);
       },
       [](KELDrwAttributeComboHeader* h) { return static_cast<Color*>(h)->picks.size(); },
       [](KELDrwAttributeComboHeader* h, std::function<void()> f) { static_cast<Color*>(h)->onPick = std::move(f); }},
      {"KELDrwComboLineTypeHeader", "DrwLineType", "KELComboDashed", [] { return new LineType("DrwLineType"); },
       [](KELDrwAttributeComboHeader* h, unsigned int v) { static_cast<LineType*>(h)->SetSelectedLineType(v); },
       [](KELDrwAttributeComboHeader* h) { return static_cast<LineType*>(h)->GetSelectedLineType(); }, numberShown,
       numberLine, [](KELDrwAttributeComboHeader* h) { return static_cast<LineType*>(h)->picks.size(); },
       [](KELDrwAttributeComboHeader* h, std::function<void()> f) {
         // The callable is moved into the header and lives as long as it does, so anything it
         // captures by reference must last until the final pick.
         static_cast<LineType*>(h)->onPick = std::move(f);
       }},
      {"KELDrwComboSymbolHeader", "KELDrwPointTypeHdr", "KELComboSymbol",
       [] { return new Symbol("KELDrwPointTypeHdr"); },
       [](KELDrwAttributeComboHeader* h, unsigned int v) { static_cast<Symbol*>(h)->SetSelectedSymbol(v); },
       [](KELDrwAttributeComboHeader* h) { return static_cast<Symbol*>(h)->GetSelectedSymbol(); }, numberShown,
       numberLine, [](KELDrwAttributeComboHeader* h) { return static_cast<Symbol*>(h)->picks.size(); },
       [](KELDrwAttributeComboHeader* h, std::function<void()> f) { static_cast<Symbol*>(h)->onPick = std::move(f); }},
      {"KELDrwComboThicknessHeader", "DrwThickness", "KELComboWeight", [] { return new Thickness("DrwThickness"); },
       [](KELDrwAttributeComboHeader* h, unsigned int v) { static_cast<Thickness*>(h)->SetSelectedThickness(v); },
       [](KELDrwAttributeComboHeader* h) { return static_cast<Thickness*>(h)->GetSelectedThickness(); }, numberShown,
       numberLine, [](KELDrwAttributeComboHeader* h) { return static_cast<Thickness*>(h)->picks.size(); },
       [](KELDrwAttributeComboHeader* h, std::function<void()> f) {
         static_cast<Thickness*>(h)->onPick = std::move(f);
       }},
  };
}
