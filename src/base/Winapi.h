#pragma once

// windows.h for the few places that call Windows itself: without its min and max macros, which
// break std::min, and without the parts nothing of ours uses.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
