#pragma once

// Defines GLIMMERSTEP_ADDRESS_SANITIZER in a build under the address sanitizer, whichever compiler made it: clang tells
// by __has_feature, g++ by __SANITIZE_ADDRESS__.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GLIMMERSTEP_ADDRESS_SANITIZER
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define GLIMMERSTEP_ADDRESS_SANITIZER
#endif
