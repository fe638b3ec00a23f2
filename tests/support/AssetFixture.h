#pragma once
// What the scene and resource tests share: a component with a field of every kind that
// records its lifecycle, and a switch of the asset root to the fixture assets under
// tests/fixtures/assets (or any folder) for the length of a test.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/UnityEvent.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace testsupport {

// Lines such as "Car:Awake target=Wheel", in the order the hooks ran.
std::vector<std::string>& ProbeJournal();

struct ProbeLeg {
    ENGINE_RECORD(ProbeLeg)
  public:
    float time = 0.0f;
    std::string name;
    static void Reflect(engine::TypeBuilder<ProbeLeg>& t);
};

enum class ProbeMode { Idle = 0, Drive = 1, Park = 2 };

class Probe : public engine::MonoBehaviour {
    ENGINE_OBJECT(Probe, engine::MonoBehaviour)
  public:
    int number = 7;
    float speed = 1.5f;
    std::string label = "probe";
    bool flag = false;
    bool keep = false;  // DontDestroyOnLoad in Awake
    engine::Vector3 offset;
    engine::Color tint = engine::Color::white();
    ProbeMode mode = ProbeMode::Idle;
    std::vector<int> list;
    std::vector<ProbeLeg> legs;
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Transform> targetTransform;
    engine::Ref<Probe> peer;
    engine::Ref<engine::GameObject> prefab;
    engine::Ref<engine::Sprite> icon;
    engine::UnityEvent<> onFire;

    int fired = 0;
    int levelsLoaded = 0;
    int lastLevel = -1;
    void Fire() { ++fired; }
    void OnLevelWasLoaded(int level) { ++levelsLoaded, lastLevel = level; }

    static void Reflect(engine::TypeBuilder<Probe>& t);

  protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};

// Registers Probe and its record once.
void RegisterProbeTypes();

// The fixture assets: tests/fixtures/assets beside this harness.
std::filesystem::path FixtureAssetsDir();

// Points Resources and the build list at `root` until destroyed.
class AssetRootScope {
  public:
    explicit AssetRootScope(const std::filesystem::path& root = FixtureAssetsDir());
    ~AssetRootScope();
    AssetRootScope(const AssetRootScope&) = delete;
    AssetRootScope& operator=(const AssetRootScope&) = delete;

  private:
    std::filesystem::path previous_;
};

}  // namespace testsupport
