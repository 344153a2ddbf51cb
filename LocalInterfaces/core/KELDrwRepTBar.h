// What every toolbar representation of a property header shares: an uncounted pointer to its
// header, which the header's representation list clears when the header goes first (the host
// destroys representations later, by delayed destruction). It shares code only and has no
// meta-class of its own: each representation's meta-class keeps the host's representation as its
// base.
#pragma once
#include "KELCommandHeader.h"

class KELDrwPropertiesHeader;

class KELDrwRepTBar : public KELCmdStarterRep {
 public:
  ~KELDrwRepTBar() override;
  // The header goes on without this representation: its widget reaches nobody from now on.
  void ForgetHeader() { _header = nullptr; }
  KELDrwPropertiesHeader* GetPropertiesHeader() const { return _header; }

 protected:
  // header: the host's header of the representation; own: the same as the property header it
  // serves, or null when it is none.
  KELDrwRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header, KELDrwPropertiesHeader* own);

  KELDrwPropertiesHeader* _header;  // not counted: the header outlives its representations
};

// The same with the header's own class, for the representations of one kind of header.
// Usage: class KELDrwFooRepTBar : public KELDrwHeaderRepTBar<KELDrwFooHeader> { ... OwnHeader()->... };
template <class Header>
class KELDrwHeaderRepTBar : public KELDrwRepTBar {
 protected:
  KELDrwHeaderRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header, Header* own)
      : KELDrwRepTBar(starter, parent, header, own) {}
  // The header, or null once forgotten.
  Header* OwnHeader() const { return static_cast<Header*>(_header); }
};
