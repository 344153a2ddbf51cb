// What the library knows of each property header, from its line in KELDrwHeaders.def: the
// identifier and class name under which the host's header list finds a header of a class.
#pragma once

// The identifier and class name of a header, as KELDrwPropTbManagerImpl::FindHeader takes them.
struct KELDrwHeaderName {
  const char* identifier;
  const char* className;
};

template <class H>
struct KELDrwHeaderOf;

#define KEL_DRW_HEADER(key, id, cls, slot, lists, holder) \
  class cls;                                              \
  template <>                                             \
  struct KELDrwHeaderOf<cls> {                            \
    static constexpr KELDrwHeaderName name{id, #cls};     \
  };
#define KEL_DRW_FOREIGN_HEADER(id, slot, lists)
#include "KELDrwHeaders.def"
#undef KEL_DRW_HEADER
#undef KEL_DRW_FOREIGN_HEADER

template <class H>
constexpr KELDrwHeaderName kHeaderName = KELDrwHeaderOf<H>::name;
