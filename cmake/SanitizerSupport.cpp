// Linked into every program of a sanitizer build.

/// The graphics driver keeps its caches in globals of libraries that it loads. Unloading those would turn the caches
/// into leaks, and leaks without a name at that.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
