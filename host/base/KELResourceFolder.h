// Where the host's resources (catalogs, drafting standards) are: the folder named by the
// environment variable KEL_RESOURCE_DIR, else the installed resources, else those of the build's
// source tree.
#pragma once
#include <string>

std::string KELDefaultResourceFolder();
