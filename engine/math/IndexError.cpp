/*
 * Builds one message from the type name and index and logs it.
 */
#include "engine/math/IndexError.h"

#include <string>

#include "engine/core/Debug.h"

namespace engine {

void LogIndexError(const char* typeName, int index) {
    Debug::LogError(std::string("Invalid ") + typeName + " index " + std::to_string(index));
}

}  // namespace engine
