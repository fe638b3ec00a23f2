#pragma once
// Shared by the operator[] of the value types: a bad index is a programming error, logged
// instead of read out of bounds.

namespace engine {

void LogIndexError(const char* typeName, int index);

}  // namespace engine
