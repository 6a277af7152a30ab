#pragma once

class Lint;

/// Compares the names of sprites, sounds, templates and words with those that the project's sources quote: nothing that
/// is asked for may be missing, and nothing may be there unasked. The English texts must be loaded.
void CheckNames(Lint& lint);
