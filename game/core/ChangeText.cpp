/*
 * Start picks a random place in the list and calls Change, which steps on, shows that text and
 * schedules its own next call, so the rotation keeps itself going.
 */
#include "game/core/ChangeText.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"
#include "kits/tween/Shortcuts.h"

namespace game {

void ChangeText::Reflect(engine::TypeBuilder<ChangeText>& t) {
    t.Field("strs", &ChangeText::strs)
        .Field("nowIndex", &ChangeText::nowIndex)
        .Field("changetime", &ChangeText::changetime)
        .Method("Change", &ChangeText::Change);
}

void ChangeText::Start() {
    // Nothing to rotate through: leave the text as the scene has it.
    if (strs.empty()) return;
    // Only a starting point, since Change steps on first: with three texts, a pick of 2 shows the
    // text at 0.
    nowIndex = engine::Random::Range(0, static_cast<int>(strs.size()));
    Change();
}

void ChangeText::Change() {
    if (strs.empty()) return;
    ++nowIndex;
    if (nowIndex < 0 || nowIndex >= static_cast<int>(strs.size())) nowIndex = 0;
    engine::Text* text = gameObject()->GetComponent<engine::Text>();
    if (text) text->set_text(strs[nowIndex]);
    // Scheduled even without a text element, under the name that Reflect registers.
    Invoke("Change", changetime);
    if (text) {
        engine::Color c = text->color();
        c.a = 0;
        text->set_color(c);
        kits::tween::FadeTo(text, 1.0f, 0.5f);
    }
}

}  // namespace game
