/*
 * A click or a write to isOn ends in Toggle::Set, which applies the group's rule, stores the
 * value, has the group switch the others off, updates the graphic and raises the event, in that
 * order. Toggles join their group's list when enabled and leave it when disabled. NotifyToggleOn
 * writes the others' isOn_ directly, while SetAllTogglesOff goes through Set.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/Reflect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Reflect(TypeBuilder<Toggle>& t) {
    t.Field("isOn", &Toggle::isOn_)
        .Field("group", &Toggle::group_)
        .Field("graphic", &Toggle::graphic_)
        .Field("onValueChanged", &Toggle::onValueChanged);
}

void Toggle::Awake() {
    Selectable::Awake();
    ShowGraphic();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        // A group holds one toggle on: joining while on switches the others off quietly.
        if (isOn_) g->NotifyToggleOn(this, false);
    }
    ShowGraphic();
}

void Toggle::OnDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::set_group(ToggleGroup* g) {
    // Leaves the old group first, so the toggle is not listed in both. While it is inactive only
    // the reference changes, and OnEnable joins the new group later.
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::set_graphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->CrossFadeAlpha(isOn_ ? 1.0f : 0.0f, 0, true);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    ToggleGroup* g = group_.get();
    const bool grouped = g && g->IsActive() && isActiveAndEnabled();
    // The last toggle on in a group that does not allow all off stays on.
    if (!on && grouped && !g->allowSwitchOff()) {
        // With A on and B off, switching A off finds no other toggle on and returns: A stays on
        // and no event is raised.
        bool otherOn = false;
        for (Toggle* t : g->ActiveToggles())
            if (t != this) otherOn = true;
        if (!otherOn) return;
    }
    // Stored before the group is told, so listeners of the toggles going off already see this one
    // on.
    isOn_ = on;
    if (on && grouped) g->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    set_isOn(!isOn_);
}

// ---------------------------------------------------------------- group

void ToggleGroup::Reflect(TypeBuilder<ToggleGroup>& t) {
    t.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff_);
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // OnEnable and set_group can both register the same toggle; a second call changes nothing.
    for (auto& r : toggles_)
        if (r.get() == toggle) return;
    toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    // Also drops entries whose toggle no longer exists.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                  [&](const Ref<Toggle>& r) { return !r || r.get() == toggle; }),
                   toggles_.end());
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    // Active here means switched on; disabled toggles have already left the list.
    for (auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    // Works on a copy because a listener called below may enable, disable or regroup a toggle,
    // which changes toggles_ during the loop.
    auto list = toggles_;
    for (auto& r : list) {
        Toggle* t = r.get();
        if (!t || t == toggle || !t->isOn()) continue;
        t->isOn_ = false;
        t->ShowGraphic();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff_;
    // Without this, Set would refuse to switch off the last toggle that is on.
    allowSwitchOff_ = true;
    auto list = toggles_;
    for (auto& r : list)
        if (Toggle* t = r.get()) t->Set(false, sendCallback);
    allowSwitchOff_ = old;
}

}  // namespace engine
