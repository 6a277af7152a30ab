/*
 * Rethrows a captured exception so that its type decides how it is logged; `except` must not be
 * null.
 */
#include "framework/runtime/core/runner.h"

#include <stdexcept>

void Brask::ERunner::LogFailure(const std::exception_ptr& except) {
    try {
        std::rethrow_exception(except);
    } catch (const std::exception& exception) {
        Log::e(exception);
    } catch (...) {
        Log::e(std::runtime_error("A callback threw something that is not an exception"));
    }
}
