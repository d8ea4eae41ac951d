// Marks the entry points of the library that a shared build makes visible;
// everything else in the library stays hidden from the programs that link it.
#pragma once

#if defined(_WIN32)
#define TOLVEX_API
#else
#define TOLVEX_API __attribute__((visibility("default")))
#endif
