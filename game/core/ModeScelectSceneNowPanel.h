#pragma once
// Run-wide memory of the mode-select panel to reopen when the mode-select scene opens, and
// the pairs of mode record keys and panels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace game {

class GDEModeDataData;

class ModeScelectSceneNowPanel : public engine::MonoBehaviour {
    ENGINE_OBJECT(ModeScelectSceneNowPanel, engine::MonoBehaviour)
  public:
    enum NowPanel {
        ModeScelect = 0,  // the mode list itself
        CareerMode = 1,
        SmallCarMode = 2,
        TruckMode = 3,
        ForkLiftMode = 4,
        Plane = 5,
        CraneMode = 6,
        Shop = 7,
    };

    class ModePanelPair {
        ENGINE_RECORD(ModePanelPair)
        static void Reflect(engine::TypeBuilder<ModePanelPair>& t);

        ModePanelPair() = default;
        ModePanelPair(std::string key, NowPanel panel)
            : modeDataKey(std::move(key)), modePanelType(panel) {}

        std::string modeDataKey;
        NowPanel modePanelType = ModeScelect;
    };

    static void Reflect(engine::TypeBuilder<ModeScelectSceneNowPanel>& t);

    std::vector<ModePanelPair> modePanelTypes;
    NowPanel nowPanel = ModeScelect;

    // The singleton; made on a new object "ModeScelectSceneNowPanel" kept across scene changes
    // when there is none.
    static ModeScelectSceneNowPanel* GetSington();

    // Fills the pairs "Mode1" to "Mode6" when the list is empty.
    void CheckInitModePanelTypes();
    // The panel of the mode record's key; ModeScelect, logged, when none matches.
    NowPanel GetPanelTypeByModeData(const std::shared_ptr<GDEModeDataData>& modeData);
    // The mode key of the first pair with the panel; empty, logged, when none matches.
    std::string GetModeTypeTypeByModeData(NowPanel panelType);
    void ResetState() { nowPanel = ModeScelect; }

  private:
    static engine::Ref<ModeScelectSceneNowPanel> sington;
};

}  // namespace game
