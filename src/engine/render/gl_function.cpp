/*
 * Looks up OpenGL functions by name through SDL.
 */
#include "engine/render/gl_function.h"

#include <SDL.h>

void* GlProcedure(const char* name) {
    return SDL_GL_GetProcAddress(name);
}
