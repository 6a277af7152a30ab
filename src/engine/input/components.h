/*
 * Declares the one call that registers the input components.
 */
#pragma once

void RegisterInputComponents();
