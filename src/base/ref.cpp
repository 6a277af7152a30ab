/*
 * Throws `NullReference` with a message that ends in `where`.
 */
#include "base/ref.h"

#include <string>

void ThrowNullReference(const char* where) {
    throw NullReference(std::string("Null reference in ") + where);
}
