/*
 * Ties a toolbar representation to its properties header, keeping that pointer beside the command
 * header given to KELCmdStarterRep.
 */
#include "KELDrwRepTBar.h"

#include "KELDrwPropertiesHeader.h"

KELDrwRepTBar::KELDrwRepTBar(KELCmdStarter* starter, KELDialog* parent, KELCommandHeader* header,
                             KELDrwPropertiesHeader* own)
    : KELCmdStarterRep(starter, parent, header), _header(own) {}

KELDrwRepTBar::~KELDrwRepTBar() { _header = nullptr; }
