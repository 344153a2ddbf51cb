/*
 * Looks up the picture of an engineering symbol in a drawing standard and hands it out as a byte
 * buffer. The size is chosen first, from the setting or from the caller's large, then the standard
 * supplies a small and a big picture. The return code tells the caller whether the bytes are an
 * icon name or a decoded picture.
 */
#include "KELDrwEngineeringSymbolsUIServices.h"

#include <cstring>

#include "KELCodePage.h"
#include "KELDrwReport.h"
#include "KELIAnnotationStandard.h"
#include "KELIDftDocument.h"
#include "KELSettingRepository.h"

long KELDrwEngineeringSymbolsUIServices::GetEngineeringSymbolImage(const KELIDftStandard* standard,
                                                                   const KELUnicodeString& symbol, unsigned char*& data,
                                                                   unsigned int& length, unsigned char& large,
                                                                   unsigned char readIconSize) {
  if (readIconSize) {
    KELSettingRepository* frame = KELSettingRepository::GetRepository("FrameGeneral", 0, 1, nullptr);
    if (!frame) {
      KELDrwReport(KELDrwReportKind::OnPointer);
      return E_UNEXPECTED;
    }
    // Any stored size other than "normal" selects the small picture; "normal" stands if ReadAttr
    // leaves the string as it is.
    KELString size("normal");
    frame->ReadAttr("IconSize", size);
    large = size == "normal" ? 1 : 0;
  }
  // The interface query changes nothing of the standard.
  KELIDftAnnDataFromStd_var annotation(const_cast<KELIDftStandard*>(standard));
  if (!annotation) {
    KELDrwReport(KELDrwReportKind::OnPointer, KELDrwReportText::NullHandler);
    return E_UNEXPECTED;
  }
  KELUnicodeString small, big;
  const HRESULT answer = annotation->GetEngSymbolPictures(symbol, small, big);
  if (FAILED(answer)) {
    KELDrwReport(KELDrwReportKind::IsFalse);
    return E_UNEXPECTED;
  }
  const KELUnicodeString& picture = large ? big : small;
  if (answer == KELDrwSymbolIsIcon) {
    const std::string& name = picture.str();
    length = static_cast<unsigned int>(name.size());
    // The buffer passes to the caller. A name such as "I_A" gives length 3 and no terminating
    // zero; an empty name gives length 0 with one byte allocated.
    data = new unsigned char[name.size() ? name.size() : 1];
    std::memcpy(data, name.data(), name.size());
    return answer;
  }
  // Another success code goes back with data and length untouched.
  if (answer == S_OK) return KELCodePage::ConvertFromBase64(picture, data, length);
  return answer;
}
