#pragma once

/// The address of a function of the OpenGL driver that the window draws with, or null where it has none.
void* GlProcedure(const char* name);

template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(GlProcedure(name));
}
