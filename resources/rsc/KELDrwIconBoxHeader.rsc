# Long-help identifiers of the icon-box headers.
DrwDimLine.LongHelpId = "KELDrwIconBoxHeader.DrwDimLine";
KELDrwJustificationHdr.LongHelpId = "KELDrwIconBoxHeader.KELDrwJustificationHdr";
DrwTextAnchor.LongHelpId = "KELDrwIconBoxHeader.DrwTextAnchor";
KELDrwXLineHdr.LongHelpId = "KELDrwIconBoxHeader.KELDrwXLineHdr";
KELDrwXScriptHdr.LongHelpId = "KELDrwIconBoxHeader.KELDrwXScriptHdr";
