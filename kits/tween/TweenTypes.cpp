/*
 * Registers the names and numbers of the kit's three enumerations with the engine.
 */
#include "kits/tween/TweenTypes.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Enum.h"
#include "kits/tween/Ease.h"
#include "kits/tween/Shortcuts.h"
#include "kits/tween/TweenCore.h"

namespace kits::tween {

void RegisterTweenTypes() {
    std::vector<std::pair<std::string, long long>> eases;
    // Walks the numbers from the first ease to the last, so the values must be contiguous and a
    // new ease must lie between these two ends.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e)
        eases.emplace_back(EaseName(static_cast<Ease>(e)), e);
    engine::RegisterEnum<Ease>("Ease", std::move(eases));
    engine::RegisterEnum<LoopType>("LoopType", {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}});
    engine::RegisterEnum<RotateMode>(
        "RotateMode",
        {{"Fast", 0}, {"FastBeyond360", 1}, {"WorldAxisAdd", 2}, {"LocalAxisAdd", 3}});
}

}  // namespace kits::tween
