#pragma once

#include <string>
#include <vector>

struct StackFrame {
    /// With its class and namespaces, without its parameters: "Brask::Timer::EachFrame".
    std::string function;
    std::string file;
    int line = 0;
};

/// The calls that led here, nearest first, as far as the program has debugging information for them.
/// The first is the caller of this function. The first use reads that information, which takes a moment.
std::vector<StackFrame> CallStack();
