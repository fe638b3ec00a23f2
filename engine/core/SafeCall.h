#pragma once
// No exception crosses an engine callback: every call into game code goes through SafeCall,
// which logs what was thrown and carries on.
#include <exception>
#include <string>

#include "engine/core/Debug.h"

namespace engine {

class Object;

template <class F>
bool SafeCall(const Object* context, const char* what, F&& f) {
    try {
        f();
        return true;
    } catch (const std::exception& e) {
        Debug::LogException(std::string(what) + ": " + e.what(), context);
    } catch (...) {
        Debug::LogException(std::string(what) + ": unknown exception", context);
    }
    return false;
}

}  // namespace engine
