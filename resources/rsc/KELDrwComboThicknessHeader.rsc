# Long-help identifiers of the thickness combo headers.
DrwThickness.LongHelpId = "KELDrwComboThicknessHeader.DrwThickness";
