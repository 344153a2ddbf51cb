// The standards of the current editor, as handles, for the library's look-ups.
#pragma once
#include "KELDrwInitFromStdServices.h"
#include "KELFrmEditor.h"
#include "KELIAnnotationStandard.h"

using KELDrwDescription_var = KELVar<KELDrwDescription>;
using KELDrwNumDispDescr_var = KELVar<KELDrwNumDispDescr>;
using KELDrwTolerDescr_var = KELVar<KELDrwTolerDescr>;

// Null when there is no current editor or its drawing has no such standard.
inline KELIDftStandard_var KELDrwCurrentStandard() {
  KELIDftStandard* standard = nullptr;
  if (KELFrmEditor* editor = KELFrmEditor::GetCurrentEditor())
    KELDrwInitFromStdServices::GetStandardFromEditor(editor, &standard);
  return KELIDftStandard_var::Adopt(standard);
}

inline KELIAnnotationStandard_var KELDrwCurrentAnnotationStandard() {
  KELIAnnotationStandard* standard = nullptr;
  if (KELFrmEditor* editor = KELFrmEditor::GetCurrentEditor())
    KELDrwInitFromStdServices::GetAnnotStdFromEditor(editor, &standard);
  return KELIAnnotationStandard_var::Adopt(standard);
}

// The description of that name in an annotation standard, of the type its class tells; null
// when the standard has none.
template <class D>
KELVar<D> KELDrwFindDescription(KELIAnnotationStandard* standard, const char* type, const KELUnicodeString& name) {
  KELDrwDescription* found = nullptr;
  if (!standard || name.IsEmpty() || FAILED(standard->GetDescription(type, name, &found)) || !found) return {};
  auto description = KELDrwDescription_var::Adopt(found);
  return KELVar<D>(dynamic_cast<D*>(found));
}
