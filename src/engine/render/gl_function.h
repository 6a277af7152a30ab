#pragma once

#include <SDL.h>

/// A function of the OpenGL driver that the window draws with, or null where it has none.
template <class Function>
Function* GlFunction(const char* name) {
    return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}
