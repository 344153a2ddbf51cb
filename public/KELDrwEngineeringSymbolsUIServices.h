// The picture of an engineering symbol, as the drafting standard supplies it.
#pragma once
#include "KELDuiPropTBExport.h"
#include "KELString.h"

class KELIDftStandard;

class KEL_PROPTB_EXPORT KELDrwEngineeringSymbolsUIServices {
 public:
  KELDrwEngineeringSymbolsUIServices() = delete;

  // The symbol's picture in data (a new[] buffer for the caller to delete[]) and its byte count
  // in length. large picks the 22 by 22 picture (else the 16 by 16 one); with readIconSize it is
  // first set from the host's icon size ("IconSize" of "FrameGeneral": large when "normal").
  // Answers 0 with a decoded bitmap, 0x40201 with the name of a host icon (its characters, no
  // terminator), E_UNEXPECTED when the standard cannot give the picture, or the decoder's failure.
  static long GetEngineeringSymbolImage(const KELIDftStandard* standard, const KELUnicodeString& symbol,
                                        unsigned char*& data, unsigned int& length, unsigned char& large,
                                        unsigned char readIconSize);
};
