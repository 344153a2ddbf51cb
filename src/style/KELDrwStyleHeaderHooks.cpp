#include "KELDrwStyleHeaderHooks.h"

#include "KELCommandHeader.h"
#include "KELDrwPropertiesHeader.h"
#include "KELKindCast.h"

KELDrwStyleHeaderHooks* KELDrwStyleHeaderHooks::Find(KELDrwPropertiesHeader** asHeader) {
  KELCommandHeader* header = KELCommandHeader::GetHeaderFromList("DrwStyle", 0);
  auto* property = KELKindCast<KELDrwPropertiesHeader>(header, "KELDrwHeaderStyleR11");
  auto* style = property ? dynamic_cast<KELDrwStyleHeaderHooks*>(property) : nullptr;
  if (asHeader) *asHeader = style ? property : nullptr;
  return style;
}
