#pragma once

namespace Brask {

/// Also lets every text widget look up its `key` in the language table.
void RegisterLanguageComponents();

} // namespace Brask
