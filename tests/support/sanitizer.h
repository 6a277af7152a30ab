#pragma once

// A sanitizer's allocator keeps freed blocks for a while, to catch their later use, and adds its own to every block:
// what a test measures of the process's memory is then the sanitizer's.
#if defined(__has_feature)
constexpr bool kSanitized = __has_feature(address_sanitizer) || __has_feature(thread_sanitizer);
#else
constexpr bool kSanitized = false;
#endif
