/*
 * Gives tests a component that reports what the engine does to it, and a scope that swaps the
 * asset root. The two Reflect functions name fields and methods for the type registry, which
 * RegisterProbeTypes fills. The lifecycle hooks append to one journal shared by the whole process,
 * so lines of an earlier test stay until a test clears them.
 */
#include "tests/support/AssetFixture.h"

#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/scene/ProjectSettings.h"

namespace testsupport {

std::vector<std::string>& ProbeJournal() {
    // Built on first use and returned by reference, so callers can clear it as well as read it.
    static std::vector<std::string> lines;
    return lines;
}

void ProbeLeg::Reflect(engine::TypeBuilder<ProbeLeg>& t) {
    t.Field("time", &ProbeLeg::time).Field("name", &ProbeLeg::name);
}

void Probe::Reflect(engine::TypeBuilder<Probe>& t) {
    // The counters fired, levelsLoaded and lastLevel are not named here; they are plain members
    // that tests read directly.
    t.Field("number", &Probe::number)
        .Field("speed", &Probe::speed)
        .Field("label", &Probe::label)
        .Field("flag", &Probe::flag)
        .Field("keep", &Probe::keep)
        .Field("offset", &Probe::offset)
        .Field("tint", &Probe::tint)
        .Field("mode", &Probe::mode)
        .Field("list", &Probe::list)
        .Field("legs", &Probe::legs)
        .Field("target", &Probe::target)
        .Field("targetTransform", &Probe::targetTransform)
        .Field("peer", &Probe::peer)
        .Field("prefab", &Probe::prefab)
        .Field("icon", &Probe::icon)
        .Field("onFire", &Probe::onFire)
        .Method("Fire", &Probe::Fire)
        .Method("OnLevelWasLoaded", &Probe::OnLevelWasLoaded);
}

void Probe::Awake() {
    // The target is written down at this moment, so the line shows whether the reference was
    // already resolved when Awake ran.
    ProbeJournal().push_back(GetName() +
                             ":Awake target=" + (target ? target->GetName() : std::string("none")));
    if (keep) DontDestroyOnLoad(gameObject());
}
void Probe::OnEnable() {
    ProbeJournal().push_back(GetName() + ":OnEnable");
}
void Probe::Start() {
    ProbeJournal().push_back(GetName() + ":Start");
}
void Probe::OnDestroy() {
    ProbeJournal().push_back(GetName() + ":OnDestroy");
}

void RegisterProbeTypes() {
    // The numbers repeat the values of ProbeMode, so a change to the enum has to be made here too.
    engine::RegisterEnum<ProbeMode>("Probe+Mode", {{"Idle", 0}, {"Drive", 1}, {"Park", 2}});
    engine::Register<ProbeLeg>();
    engine::Register<Probe>();
}

std::filesystem::path FixtureAssetsDir() {
    return std::filesystem::path(CARGOTOWN_ASSET_DIR).parent_path() / "tests" / "fixtures" /
           "assets";
}

AssetRootScope::AssetRootScope(const std::filesystem::path& root)
    : previous_(engine::Resources::assetRoot()) {
    // The old root was already copied into previous_ by the initializer list; setting the new one
    // first would lose it.
    engine::Resources::SetAssetRoot(root);
    // Project settings are read again after the switch, so that they come from the new root.
    engine::ProjectSettings::Reload();
}

AssetRootScope::~AssetRootScope() {
    // Nested scopes unwind in reverse order, each putting back the root it found.
    engine::Resources::SetAssetRoot(previous_);
    engine::ProjectSettings::Reload();
}

}  // namespace testsupport
