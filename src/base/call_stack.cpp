/*
 * Walks the stack with libbacktrace and turns each address into a function, file and line.
 * CallStack starts the walk, TakeFrame appends a frame for each call, and TakeName fills in that
 * frame's function. Errors are ignored, so a failure shows as a shorter list or an empty name.
 */
#include "base/call_stack.h"

#include "base/text.h"

#include <cstdlib>
#include <memory>

#include <backtrace.h>
#include <cxxabi.h>

namespace {

void IgnoreError(void*, const char*, int) {}

std::string ReadableName(const char* symbol) {
    // The demangled text is allocated with malloc, hence std::free. It is null for a symbol that
    // is not a C++ name, and the raw symbol is used then.
    const std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                                std::free);
    // Must come before the cut at the first parenthesis, which would otherwise end the name at
    // "(anonymous".
    const std::string name = ReplaceAll(demangled ? demangled.get() : symbol, "(anonymous namespace)::", "");
    return name.substr(0, name.find_first_of("(["));
}

backtrace_state* State() {
    // Created once and kept, since libbacktrace has no call to free a state. The true makes it
    // usable from several threads.
    static backtrace_state* const state = backtrace_create_state(nullptr, true, IgnoreError, nullptr);
    return state;
}

void TakeName(void* frame, uintptr_t, const char* symbol, uintptr_t, uintptr_t) {
    if (symbol) static_cast<StackFrame*>(frame)->function = ReadableName(symbol);
}

int TakeFrame(void* frames, uintptr_t address, const char* file, int line, const char*) {
    // A nonzero result ends the walk, so the list stops at the first frame without a source file.
    if (!file) return 1;
    // The symbol table has the full name, which line tables alone lack.
    StackFrame& frame = static_cast<std::vector<StackFrame>*>(frames)->emplace_back(StackFrame{{}, file, line});
    backtrace_syminfo(State(), address, TakeName, IgnoreError, &frame);
    return 0;
}

} // namespace

std::vector<StackFrame> CallStack() {
    std::vector<StackFrame> frames;
    // Skips one frame, this function's own.
    backtrace_full(State(), 1, TakeFrame, IgnoreError, &frames);
    return frames;
}
