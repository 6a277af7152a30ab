#pragma once

#include "engine/render/texture.h"

struct SDL_Texture;

/// A picture that is white throughout, such as the glyphs, held on the card in its alpha alone: a quarter of the
/// memory, drawn as before, since a white of alpha multiplied in is that alpha in each channel.
namespace CoverageTexture {

/// Gives a texture of the window's OpenGL driver one channel in place of four; false where the driver cannot.
bool Narrow(SDL_Texture* texture, int width, int height);
/// Sends the alpha of the rows [top, bottom) to a narrowed texture.
void SendRows(const Texture& picture, int top, int bottom, SDL_Texture* texture);

} // namespace CoverageTexture
