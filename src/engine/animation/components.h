/*
 * Declares the one call that adds the animation components to the component registry.
 */
#pragma once

void RegisterAnimationComponents();
