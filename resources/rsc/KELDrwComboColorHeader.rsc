# Long-help identifiers of the colour combo headers.
DrwColor.LongHelpId = "KELDrwComboColorHeader.DrwColor";
