#pragma once

#include "engine/render/bitmap.h"

/// Pictures of one size at half that size, in rows.
Bitmap ContactSheet(const std::vector<Bitmap>& pictures);
