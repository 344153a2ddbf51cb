DrwBold.Icon = "I_Bold";
DrwBold.LongHelpId = "KELDrwBold";
