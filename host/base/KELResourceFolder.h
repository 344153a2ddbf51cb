// Where the host's resources (catalogs, icons, drafting standards and their patterns) are: the
// folder named by the environment variable KEL_RESOURCE_DIR, else the one the installation put
// beside this library (share/KELDuiPropTB/resources seen from the library's own folder, so that
// an installed copy may be moved), else, for the library of the build itself, the source tree's.
// When none of them is a folder, one message on the standard error names every place looked at.
#pragma once
#include <string>

std::string KELDefaultResourceFolder();
