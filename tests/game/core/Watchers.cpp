/*
 * Holds the call log the watchers share, and registers their type.
 */
#include "tests/game/core/Watchers.h"

namespace coretest {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void RegisterWatchers() {
    engine::Register<Watcher>();
}

}  // namespace coretest
