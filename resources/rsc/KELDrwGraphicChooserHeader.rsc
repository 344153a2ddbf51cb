# Long-help identifiers of the graphic chooser headers.
DrwPattern.LongHelpId = "KELDrwGraphicChooserHeader.DrwPattern";
