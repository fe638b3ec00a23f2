/*
 * StartChange creates an overlay object that survives the scene load, and Update takes it through
 * two phases: nowalpha climbs to 1, the target is loaded, then nowalpha falls to 0 and the object
 * destroys itself. isOut selects the phase, and Draw puts the alpha on the screen element.
 */
#include "game/core/ChangeScene.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Time.h"
#include "engine/scene/ProjectSettings.h"
#include "engine/scene/SceneManager.h"
#include "kits/tween/Tweens.h"

namespace game {

void ChangeScene::Reflect(engine::TypeBuilder<ChangeScene>& t) {
    t.Field("image", &ChangeScene::image)
        .Field("screen", &ChangeScene::screen)
        .Field("nowalpha", &ChangeScene::nowalpha)
        .Field("addtime", &ChangeScene::addtime)
        .Field("isOut", &ChangeScene::isOut)
        .Field("loadName", &ChangeScene::loadName);
}

void ChangeScene::StartChange(const std::string& scenename, float caddtime) {
    if (engine::GameObject::Find("changer")) return;
    auto* prefab = engine::Resources::Load<engine::GameObject>("changer");
    if (!prefab) {
        // Without the overlay the move still happens, only without the fade.
        engine::Debug::LogError("ChangeScene: the template \"changer\" is missing");
        lastSceneName = engine::SceneManager::GetActiveScene()->name();
        engine::SceneManager::LoadScene(scenename);
        return;
    }
    engine::GameObject* go = engine::Object::Instantiate(prefab);
    engine::Object::DontDestroyOnLoad(go);
    // StartChange looks for this exact name to see that a move is already running.
    go->set_name("changer");
    auto* changer = go->GetComponent<ChangeScene>();
    if (!changer) changer = go->AddComponent<ChangeScene>();
    changer->addtime = caddtime;
    changer->loadName = scenename;
    // Shows the starting opacity at once instead of the template's own colour until the first
    // Update.
    changer->Draw();
}

bool ChangeScene::CanLoadScene(const std::string& sceneName) {
    if (sceneName.empty()) return false;
    if (engine::ProjectSettings::Current().BuildIndexOf(sceneName) < 0) return false;
    // The name "Town" is looked up as "Scenes/Town.json"; an empty result means there is no such
    // file.
    return !engine::Resources::ResolveAssetFile("Scenes/" + sceneName + ".json", "ChangeScene")
                .empty();
}

void ChangeScene::Start() {
    // With lastTime left at 0, the first step would span the whole time since startup and cover
    // the screen in one frame.
    lastTime = engine::Time::realtimeSinceStartupAsDouble();
}

void ChangeScene::Update() {
    const double now = engine::Time::realtimeSinceStartupAsDouble();
    // At addtime 5, a frame of 0.02 s gives a step of 0.1, so covering from 0 takes about ten
    // frames, or 0.2 s.
    const float step = static_cast<float>(now - lastTime) * addtime;
    lastTime = now;
    if (isOut) {
        nowalpha += step;
        if (nowalpha >= 1.0f) {
            isOut = false;
            nowalpha = 1.0f;
            // Read before the load, while the old scene is still the active one.
            lastSceneName = engine::SceneManager::GetActiveScene()->name();
            // A scene the build does not hold is logged by the scene manager and changes
            // nothing: the changer then uncovers the screen it came from, whose tweens must
            // not be cut off half-way.
            if (CanLoadScene(loadName)) kits::tween::KillAll();
            engine::SceneManager::LoadScene(loadName);
        }
    } else {
        nowalpha -= step;
        if (nowalpha <= 0.0f) {
            nowalpha = 0.0f;
            engine::Object::Destroy(gameObject());
        }
    }
    Draw();
}

void ChangeScene::Draw() {
    engine::RawImage* raw = screen.get();
    if (!raw) return;
    // With no image set, the element keeps the picture it has.
    if (image && raw->texture() != image.get()) raw->set_texture(image.get());
    engine::Color c = engine::Color::white();
    c.a = std::clamp(nowalpha, 0.0f, 1.0f);
    raw->set_color(c);
}

}  // namespace game
