/*
 * Owns the journal that Recorder writes to and registers the two test components.
 */
#include "tests/engine/core/TestComponents.h"

namespace coretest {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

void RegisterTestTypes() {
    engine::Register<Recorder>();
    engine::Register<Holder>();
}

}  // namespace coretest
