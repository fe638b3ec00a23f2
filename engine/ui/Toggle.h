#pragma once
// An on/off control. Setting `isOn` raises onValueChanged only when the value changes. In a
// group, switching one on switches the others off; the last one on stays on unless the group
// allows all off.
#include "engine/core/Ref.h"
#include "engine/core/UnityEvent.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
    ENGINE_OBJECT(Toggle, Selectable)
  public:
    Toggle() = default;

    bool isOn() const { return isOn_; }
    void set_isOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void set_group(ToggleGroup* g);
    // The checkmark, shown while on.
    Graphic* graphic() const { return graphic_.get(); }
    void set_graphic(Graphic* g);

    UnityEvent<bool> onValueChanged;

    void OnPointerClick(PointerEventData& eventData) override;

    static void Reflect(TypeBuilder<Toggle>& t);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
};

}  // namespace engine
