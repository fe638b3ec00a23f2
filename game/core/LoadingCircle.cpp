/*
 * Turns time into a block index: Update advances currentValue, SetIndex() cuts it to an integer,
 * and SetIndex(int) wraps that into the block list and scales the chosen block to one, the others
 * to zero.
 */
#include "game/core/LoadingCircle.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"

namespace game {

void LoadingCircle::Reflect(engine::TypeBuilder<LoadingCircle>& t) {
    t.Field("currentValue", &LoadingCircle::currentValue)
        .Field("turnSpeed", &LoadingCircle::turnSpeed)
        .Field("circleblocks", &LoadingCircle::circleblocks)
        .Field("inverseDirection", &LoadingCircle::inverseDirection)
        .Method("SetIndex", static_cast<void (LoadingCircle::*)()>(&LoadingCircle::SetIndex))
        .Method("ReverseDirection", &LoadingCircle::ReverseDirection);
}

void LoadingCircle::Start() {
    if (turnSpeed <= 0) {
        engine::Debug::LogError("Turn speed value should to be bigger than zero", this);
        set_enabled(false);
    }
}

void LoadingCircle::Update() {
    currentValue += turnSpeed * engine::Time::unscaledDeltaTime();
    SetIndex();
}

void LoadingCircle::SetIndex() {
    SetIndex(static_cast<int>(currentValue));
}

void LoadingCircle::SetIndex(int index) {
    if (circleblocks.empty()) return;
    const int n = static_cast<int>(circleblocks.size());
    // The remainder keeps the sign of index, so with 8 blocks 10 becomes 2, while -3 stays -3 and
    // needs 8 added to give 5.
    index %= n;
    if (index < 0) index += n;
    if (inverseDirection) ReverseDirection();
    for (int i = 0; i < n; ++i)
        if (engine::Transform* block = circleblocks[i].get())
            block->set_localScale(i == index ? engine::Vector3::one() : engine::Vector3::zero());
}

void LoadingCircle::ReverseDirection() {
    std::reverse(circleblocks.begin(), circleblocks.end());
    // Clearing the request here keeps SetIndex from flipping the list again on each frame.
    inverseDirection = false;
}

}  // namespace game
