# Long-help identifier of the engineering symbols header.
DrwDimSymbol.LongHelpId = "KELDrwHeaderEngineeringSymbols.DrwDimSymbol";
