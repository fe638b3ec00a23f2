/*
 * Start picks a random starting picture, and Change then moves to the next one, schedules itself
 * again and restarts the fade.
 */
#include "game/core/ChangeTips.h"

#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "kits/tween/Shortcuts.h"

namespace game {

void ChangeTips::Reflect(engine::TypeBuilder<ChangeTips>& t) {
    t.Field("nowIndex", &ChangeTips::nowIndex)
        .Field("changetime", &ChangeTips::changetime)
        .Field("tipsImage", &ChangeTips::tipsImage)
        .Field("tipsSprite", &ChangeTips::tipsSprite)
        .Method("Change", &ChangeTips::Change);
}

void ChangeTips::Start() {
    if (tipsSprite.empty()) return;
    nowIndex = engine::Random::Range(0, static_cast<int>(tipsSprite.size()));
    Change();
}

void ChangeTips::Change() {
    if (tipsSprite.empty()) return;
    ++nowIndex;
    // With four pictures, index 3 becomes 4 and wraps to 0.
    if (nowIndex < 0 || nowIndex >= static_cast<int>(tipsSprite.size())) nowIndex = 0;
    // Comes before the image check, so a missing image skips this turn without ending the
    // rotation.
    Invoke("Change", changetime);
    engine::Image* image = tipsImage.get();
    if (!image) return;
    image->set_sprite(tipsSprite[nowIndex].get());
    // Only the alpha is reset; the tint stays as it was.
    engine::Color c = image->color();
    c.a = 0;
    image->set_color(c);
    kits::tween::FadeTo(image, 1.0f, 0.5f);
}

}  // namespace game
