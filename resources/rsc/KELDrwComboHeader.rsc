# Long-help identifiers of the combo headers.
DrwStyle.LongHelpId = "KELDrwComboHeader.DrwStyle";
DrwFontName.LongHelpId = "KELDrwComboHeader.DrwFontName";
DrwFontSize.LongHelpId = "KELDrwComboHeader.DrwFontSize";
DrwTextFrame.LongHelpId = "KELDrwComboHeader.DrwTextFrame";
DrwTolDescrip.LongHelpId = "KELDrwComboHeader.DrwTolDescrip";
DrwTolerance.LongHelpId = "KELDrwComboHeader.DrwTolerance";
DrwNumDisp.LongHelpId = "KELDrwComboHeader.DrwNumDisp";
DrwPrecision.LongHelpId = "KELDrwComboHeader.DrwPrecision";
