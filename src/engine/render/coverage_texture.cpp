/*
 * Replaces a texture's storage in the OpenGL driver with a single channel, and uploads rows of
 * alpha into it. Narrow must have succeeded on a texture before SendRows is used on it. Both look
 * up the driver's functions by name, bind the texture through SDL and unbind it afterwards.
 */
#include "engine/render/coverage_texture.h"

#include "engine/render/gl_function.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <vector>

namespace CoverageTexture {

namespace {

/// Undoes what the renderer left set for its own pictures of four bytes a pixel.
void UnpackTightly() {
    const auto store = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    // With an alignment of 4, a row of 5 one-byte pixels would be read as 8 bytes and the rows
    // after it would slant.
    store(GL_UNPACK_ALIGNMENT, 1);
    store(GL_UNPACK_ROW_LENGTH, 0);
}

} // namespace

bool Narrow(SDL_Texture* texture, int width, int height) {
    const auto image =
        GlFunction<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>("glTexImage2D");
    const auto error = GlFunction<GLenum()>("glGetError");
    const auto store = GlFunction<void(GLenum, GLint)>("glPixelStorei");
    if (!image || !error || !store || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return false;
    // Clears errors left by earlier calls, so that the check below speaks only for the calls made
    // here.
    while (error() != GL_NO_ERROR) {
    }
    UnpackTightly();
    // An intensity is read as the same value in all four channels.
    image(GL_TEXTURE_2D, 0, GL_INTENSITY8, width, height, 0, GL_LUMINANCE, GL_UNSIGNED_BYTE, nullptr);
    const bool narrowed = error() == GL_NO_ERROR;
    SDL_GL_UnbindTexture(texture);
    return narrowed;
}

void SendRows(const Texture& picture, int top, int bottom, SDL_Texture* texture) {
    const auto subImage =
        GlFunction<void(GLenum, GLint, GLint, GLint, GLsizei, GLsizei, GLenum, GLenum, const void*)>("glTexSubImage2D");
    if (!subImage || SDL_GL_BindTexture(texture, nullptr, nullptr) != 0) return;
    UnpackTightly();
    const std::vector<std::uint8_t> alpha = picture.AlphaOf(top, bottom);
    subImage(GL_TEXTURE_2D, 0, 0, top, picture.width(), bottom - top, GL_LUMINANCE, GL_UNSIGNED_BYTE, alpha.data());
    SDL_GL_UnbindTexture(texture);
}

} // namespace CoverageTexture
