#pragma once

/// Also connects the canvases to the pointer.
void RegisterUiComponents();
