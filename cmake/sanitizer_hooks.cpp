// Linked into every program of a sanitized build.

extern "C" {

/// A graphics driver keeps its caches in its own globals, and they would count as leaks once it was unloaded.
int dlclose(void*) {
    return 0;
}

/// SDL connects to the desktop's message bus, which keeps a table for the life of the process.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
}
