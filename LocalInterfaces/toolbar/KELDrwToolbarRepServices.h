// What the headers' toolbar representations have in common: the texts a header takes from its
// catalogs when a representation is made, and taking a representation away when it goes.
#pragma once
#include "KELCollections.h"
#include "KELCommandHeader.h"

class KELDrwToolbarRepServices {
 public:
  // With R the header's resource file and P = R + "." + identifier + ".": the messages P + "Title",
  // P + "ShortHelp" (only while tool-tips are on), P + "Help" and P + "LongHelp" of catalog R go to
  // the header's SetTitle, SetShortHelp, SetHelp and SetLongHelp. Answers the resource
  // P + "LongHelpId" of the resource catalog R.
  static KELString SetHeaderTexts(KELCommandHeader* header);
  // Takes the starter's representation out of the list and clears the starter's; answers it (the
  // caller has it destroyed), or null when the starter has none.
  static KELCmdStarterRep* TakeRep(KELCmdStarter* starter, KELListPtrKELCommand& reps);
  // An edition panel closes: hidden, then destroyed when the host is idle.
  static void ClosePanel(KELDialog* panel);
  // After a confirmed setup panel: the current workshop is set again, so that its toolbars are
  // built anew with the values just saved.
  static void ResetCurrentWorkshop();
};
