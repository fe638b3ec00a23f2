#pragma once
// Keeps at most one of its toggles on.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public UIBehaviour {
    ENGINE_OBJECT(ToggleGroup, UIBehaviour)
  public:
    bool allowSwitchOff() const { return allowSwitchOff_; }
    void set_allowSwitchOff(bool on) { allowSwitchOff_ = on; }

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool sendCallback = true);
    // Switches the others off (with their events) when `toggle` comes on.
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);

    static void Reflect(TypeBuilder<ToggleGroup>& t);

  private:
    std::vector<Ref<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};

}  // namespace engine
