// The pattern chooser command, as the host's command machinery creates it by name
// ("KELDrwPatternChooserCmd", registered when the library loads).
#pragma once
#include "KELDuiPropTBExport.h"

class KELCommand;

// A chooser bound to no header: its activation builds nothing.
KEL_PROPTB_EXPORT KELCommand* fctCreateKELDrwPatternChooserCmd();
