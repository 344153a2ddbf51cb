// What the library exports. It is built with every symbol hidden: each class, service and free
// function declared in public/ carries KEL_PROPTB_EXPORT; the rest stays inside the library.
#pragma once

#define KEL_PROPTB_EXPORT __attribute__((visibility("default")))
