# Long-help identifiers of the point-type combo headers.
KELDrwPointTypeHdr.LongHelpId = "KELDrwComboSymbolHeader.KELDrwPointTypeHdr";
