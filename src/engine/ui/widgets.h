#pragma once

// What nearly every panel needs. The rarer widgets have their own headers.

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
