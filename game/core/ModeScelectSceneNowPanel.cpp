/*
 * Maps mode records to panel types and back through one table, modePanelTypes, on a singleton
 * created when first asked for and kept across scene changes. Both lookups call
 * CheckInitModePanelTypes first, then scan the table from the front, so the first match wins and a
 * miss logs an error.
 */
#include "game/core/ModeScelectSceneNowPanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "game/core/GDEModeDataData.h"

namespace game {

engine::Ref<ModeScelectSceneNowPanel> ModeScelectSceneNowPanel::sington;

void ModeScelectSceneNowPanel::ModePanelPair::Reflect(engine::TypeBuilder<ModePanelPair>& t) {
    t.Field("modeDataKey", &ModePanelPair::modeDataKey)
        .Field("modePanelType", &ModePanelPair::modePanelType);
}

void ModeScelectSceneNowPanel::Reflect(engine::TypeBuilder<ModeScelectSceneNowPanel>& t) {
    t.Field("modePanelTypes", &ModeScelectSceneNowPanel::modePanelTypes)
        .Field("nowPanel", &ModeScelectSceneNowPanel::nowPanel);
}

ModeScelectSceneNowPanel* ModeScelectSceneNowPanel::GetSington() {
    if (!sington) {
        auto* go = engine::GameObject::Create("ModeScelectSceneNowPanel");
        sington = go->AddComponent<ModeScelectSceneNowPanel>();
        engine::Object::DontDestroyOnLoad(go);
    }
    return sington.get();
}

void ModeScelectSceneNowPanel::CheckInitModePanelTypes() {
    // Entries already present, such as ones set through the reflected field, are kept and the
    // defaults are not added.
    if (!modePanelTypes.empty()) return;
    modePanelTypes = {
        {"Mode1", CareerMode},   {"Mode2", SmallCarMode}, {"Mode3", TruckMode},
        {"Mode4", ForkLiftMode}, {"Mode5", Plane},        {"Mode6", CraneMode},
    };
}

ModeScelectSceneNowPanel::NowPanel ModeScelectSceneNowPanel::GetPanelTypeByModeData(
    const std::shared_ptr<GDEModeDataData>& modeData) {
    CheckInitModePanelTypes();
    // A null modeData skips the scan and ends in the same logged default as an unlisted key.
    if (modeData)
        for (const auto& pair : modePanelTypes)
            if (pair.modeDataKey == modeData->Key) return pair.modePanelType;
    engine::Debug::LogError("unknow Mode Type Set Default Panel Type ModeSelect");
    return ModeScelect;
}

// The reverse lookup: with the default table TruckMode gives "Mode3", while ModeScelect has no
// entry and gives an empty string.
std::string ModeScelectSceneNowPanel::GetModeTypeTypeByModeData(NowPanel panelType) {
    CheckInitModePanelTypes();
    for (const auto& pair : modePanelTypes)
        if (pair.modePanelType == panelType) return pair.modeDataKey;
    engine::Debug::LogError("unknow ModeData panelType");
    return std::string();
}

}  // namespace game
