/*
 * Declares the one call that registers the rendering component types.
 */
#pragma once

void RegisterRenderComponents();
