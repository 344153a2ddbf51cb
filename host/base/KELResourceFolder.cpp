/*
 * Picks the resource folder by trying candidates in order, two of them compiled in only when their
 * macros are defined.
 */
#include "KELResourceFolder.h"

#include <filesystem>

#include "KELEnvironment.h"

std::string KELDefaultResourceFolder() {
  // A variable that is set but empty counts as not set.
  if (const char* env = KELGetEnv("KEL_RESOURCE_DIR"); env && *env) return env;
#ifdef KEL_INSTALLED_RESOURCE_DIR
  // With an error code passed in, a failing directory test reads as false instead of throwing.
  std::error_code ec;
  if (std::filesystem::is_directory(KEL_INSTALLED_RESOURCE_DIR, ec)) return KEL_INSTALLED_RESOURCE_DIR;
#endif
#ifdef KEL_SOURCE_RESOURCE_DIR
  return KEL_SOURCE_RESOURCE_DIR;
#else
  return "resources";
#endif
}
