#include "KELResourceFolder.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <vector>

#include "KELEnvironment.h"

namespace {
namespace fs = std::filesystem;

// The folder of the shared library holding this function; empty when the loader cannot tell.
fs::path LibraryFolder() {
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&KELDefaultResourceFolder), &info) || !info.dli_fname) return {};
  std::error_code ec;
  fs::path library = fs::canonical(info.dli_fname, ec);
  return ec ? fs::path() : library.parent_path();
}

bool SameFolder(const fs::path& a, const char* b) {
  std::error_code ec;
  return !a.empty() && fs::equivalent(a, b, ec) && !ec;
}
}  // namespace

std::string KELDefaultResourceFolder() {
  struct Place {
    std::string folder, why;
  };
  std::vector<Place> places;
  // The user's choice stands alone: a wrong one is told, not replaced by another folder.
  if (const char* env = KELGetEnv("KEL_RESOURCE_DIR"); env && *env) {
    places.push_back({env, "KEL_RESOURCE_DIR"});
  } else {
    const fs::path library = LibraryFolder();
    if (!library.empty())
      places.push_back({(library / KEL_RESOURCES_FROM_LIBDIR).lexically_normal().string(), "beside the library"});
    // Only the library this build made knows the source tree: an installed copy never reads it.
    if (SameFolder(library, KEL_BUILD_LIBRARY_DIR)) places.push_back({KEL_SOURCE_RESOURCE_DIR, "the source tree"});
  }
  for (const Place& p : places) {
    std::error_code ec;
    if (fs::is_directory(p.folder, ec)) return p.folder;
  }
  static std::once_flag told;
  std::call_once(told, [&] {
    std::string looked;
    for (const Place& p : places) looked += "\n  " + p.folder + " (" + p.why + ")";
    if (places.empty()) looked = " nowhere (KEL_RESOURCE_DIR is unset and the library's own folder is unknown)";
    std::fprintf(stderr,
                 "KELHost: no resources found (titles, icons and drafting standards are missing); looked in:%s\n"
                 "  set KEL_RESOURCE_DIR to the folder that holds msg/, rsc/, icons/ and standards/\n",
                 looked.c_str());
  });
  return places.empty() ? std::string("resources") : places.front().folder;
}
