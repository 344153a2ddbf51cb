# Long-help identifiers of the line-type combo headers.
DrwLineType.LongHelpId = "KELDrwComboLineTypeHeader.DrwLineType";
