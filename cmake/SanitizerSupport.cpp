// Linked into every program of a sanitizer build.

/// The graphics driver keeps its caches in globals of libraries that it loads. Unloading those would turn the caches
/// into leaks, and leaks without a name at that.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

/// The leak checker follows the dynamic thread-local blocks of the driver's libraries, and in some environments finds
/// one of their entries torn and crashes in the middle of its check, after a test that passed.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
