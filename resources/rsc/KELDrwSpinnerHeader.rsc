# Long-help identifiers of the spinner headers.
DrwXPosition.LongHelpId = "KELDrwSpinnerHeader.DrwXPosition";
DrwYPosition.LongHelpId = "KELDrwSpinnerHeader.DrwYPosition";
DrwOrientation.LongHelpId = "KELDrwSpinnerHeader.DrwOrientation";
