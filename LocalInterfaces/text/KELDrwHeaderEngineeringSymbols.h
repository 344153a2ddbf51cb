// The engineering symbols control of the text properties toolbar: a box of the symbols of the
// drafting standard that the selected texts support, with their pictures, preceded by a button
// for no symbol and wrapped into rows of a persisted number of icons ("NbEngSymbIconPerRow" of
// "DraftingToolbars"). It shows the symbol the selected texts share, puts a picked symbol on
// every one of them, or keeps it for the texts created next.
#pragma once
#include "KELDrwAnswerTally.h"
#include "KELDrwPropertiesHeader.h"
#include "KELDrwRepList.h"

class KELDrwEngineeringSymbolsRepTBar;
class KELIDftStandard;

class KELDrwHeaderEngineeringSymbols : public KELDrwPropertiesHeader {
  KEL_DECLARE_CLASS
 public:
  explicit KELDrwHeaderEngineeringSymbols(KELDrwPropTbValues* values);
  ~KELDrwHeaderEngineeringSymbols() override;

  KELString GetResourceFile(int level = 0) const override;
  KELCmdStarterRep* CreateToolbarRep(KELCmdStarter* starter, KELDialog* parent) override;
  void DestroyToolbarRep(KELCmdStarter* starter) override;
  void ResetValue() override;
  void UpdateFromWorkList() override;
  void ApplyToWorkList(const int& flag) override;
  // The texts of the header go to every box.
  void SetHelp(const KELUnicodeString& text) override;
  void SetShortHelp(const KELUnicodeString& text) override;
  void SetLongHelp(const KELUnicodeString& text) override;

  // The symbol the first box shows (empty when no button is selected); answers the status.
  long GetSelectedValue(KELUnicodeString& symbol);
  // The creation symbol; answers the status.
  long GetStoredValue(KELUnicodeString& symbol);
  // Selects the symbol without notification and makes what the first box shows the creation
  // symbol; applyNow also applies it. Answers 0.
  int SetValue(const KELUnicodeString& symbol, int applyNow);
  // Every box offers these symbols of the standard, after the no-symbol button. Answers 0, or
  // E_FAIL without any box.
  long UpdateSymbolList(KELIDftStandard* standard, const KELListValKELUnicodeString& symbols);
  void SelectSymbol(const KELUnicodeString& symbol, int notify);
  // A box's button was picked.
  void OnSymbolChosen(const KELUnicodeString& symbol);
  // Changes and saves the number of icons per row of every box.
  void SetIconsPerRow(int count);
  int GetIconsPerRow() const { return _iconsPerRow; }
  KELUnicodeString GetShownSymbol();
  int GetRepCount() const { return _reps.Size(); }

  static constexpr const char* NoSymbol = "NoSymbol";
  static constexpr const char* IconsPerRowKey = "NbEngSymbIconPerRow";

 protected:
  unsigned long DoGetSensitivity() override;
  void DoSetSensitivity(unsigned long sensitivity) override;

 private:
  void ReadIconsPerRow();
  // The symbols to offer: those the standard of the first text lists and some text supports.
  // True when every object told what it supports as a text.
  bool OfferSupportedSymbols();
  // An object of the work list without text properties is a broken precondition.
  void ReportObjectsWithoutText() const;

  KELDrwRepList<KELDrwEngineeringSymbolsRepTBar> _reps;
  KELUnicodeString _current = NoSymbol;
  int _iconsPerRow = 6;
  KELDrwAnswerTally _supported;  // the distinct lists of symbols the texts support
};
