# Long-help identifiers of the check-button headers.
DrwBold.LongHelpId = "KELDrwCheckButtonHeader.DrwBold";
DrwItalic.LongHelpId = "KELDrwCheckButtonHeader.DrwItalic";
DrwUnderline.LongHelpId = "KELDrwCheckButtonHeader.DrwUnderline";
DrwOverline.LongHelpId = "KELDrwCheckButtonHeader.DrwOverline";
DrwStrikeThru.LongHelpId = "KELDrwCheckButtonHeader.DrwStrikeThru";
DrwSubScript.LongHelpId = "KELDrwCheckButtonHeader.DrwSubScript";
DrwSuperScript.LongHelpId = "KELDrwCheckButtonHeader.DrwSuperScript";
DrwJustifLeft.LongHelpId = "KELDrwCheckButtonHeader.DrwJustifLeft";
DrwJustifCenter.LongHelpId = "KELDrwCheckButtonHeader.DrwJustifCenter";
DrwJustifRight.LongHelpId = "KELDrwCheckButtonHeader.DrwJustifRight";
