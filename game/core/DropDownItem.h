#pragma once
// The game's drop-down list: a box that shows the selected text and, unfolded, a list of
// elements that opens up, down, left or right with a scale, fade and arrow animation. While
// open, the menu is lifted to the top of the root canvas above a full-screen mask. Filled
// from texts or from the value names of an enumeration; ValueChangeEvent reports a new value.
//
// Template arrangement: the menu root (_menuRoot, holding itemButtonRoot) and the mask are
// children of the drop-down; the select box's toggleEvent and a click on the mask call
// ToggleFold, the item template's toggleEvent calls OnElementToggle with the element itself
// (clones get their own element), and the template is kept inactive.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Enum.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/UnityEvent.h"
#include "engine/math/TextFormat.h"
#include "engine/math/Vector3.h"
#include "game/core/DropDownItemElement.h"

namespace engine {
class Canvas;
class RectTransform;
class Transform;
}  // namespace engine

namespace game {

class DropDownItem : public engine::MonoBehaviour {
    ENGINE_OBJECT(DropDownItem, engine::MonoBehaviour)
  public:
    enum DropDownDirction { Up = 0, Down = 1, Left = 2, Right = 3 };
    using ItemValueChangeEvent = engine::UnityEvent<DropDownItem*>;

    static inline const std::string emptyValue = "";
    // Seconds per unit of animated distance: a full fold or unfold takes this long.
    static constexpr float foldTweenTime = 0.5f;

    bool alignElementWithContent = true;
    bool AutoInit = false;
    float autoInitDelayTime = 0;
    bool foldFlag = true;
    engine::Vector3 foldScale{1, 0, 1};
    engine::Vector3 unfoldScale{1, 1, 1};
    DropDownDirction direction = Down;
    engine::Vector3 foldArrowRotation{0, 0, 90};
    engine::Vector3 unfoldArrowRotation{0, 0, 0};
    engine::Ref<engine::RectTransform> foldArrowFlag;
    engine::Ref<DropDownItemElement> selectValue;
    engine::Ref<DropDownItemElement> itemPrefab;
    engine::Ref<engine::RectTransform> itemButtonRoot;
    engine::Ref<engine::RectTransform> menuBgMask;
    engine::Ref<engine::Transform> _menuRoot;
    engine::Vector3 offset;
    engine::Vector3 interval;
    std::vector<std::string> itemList;
    std::vector<engine::Ref<DropDownItemElement>> itemButtons;
    ItemValueChangeEvent ValueChangeEvent;
    engine::Ref<engine::Canvas> _rootCanvas;
    int oldSiblingIndex = -1;
    engine::Ref<engine::Transform> oldParent;
    std::string _value;

    // The part lifted while unfolded; the drop-down itself when none is set.
    engine::Transform* menuRoot();
    engine::Canvas* rootCanvas();
    const std::string& Value() const { return _value; }
    // An unlisted value is logged and becomes ""; a change raises ValueChangeEvent.
    void set_Value(const std::string& value);

    std::string CheckTargetSelect(const std::string& value);
    void UpdateSelectText();
    void Init();
    void Init(const std::vector<std::string>& targetList);
    void Init(const std::string& selectItem);
    // Rebuilds the elements (reused, surplus destroyed), lays them out, selects, folds.
    void Init(const std::vector<std::string>& targetList, const std::string& selectItem);
    void UpdateSizeInfo();
    void UpdateSizeInfo(DropDownDirction targetDirection);
    void ToggleFold();
    // true folds, false unfolds, animated from where the list stands.
    void ToggleFold(bool flag);
    void OnElementToggle(DropDownItemElement* clickItem);

    // On every drop-down of the list; empty entries are logged and skipped.
    static void Init(const std::vector<std::string>& targetList, const std::string& selectItem,
                     const std::vector<engine::Ref<DropDownItem>>& items);
    static void AddListener(const std::function<void(DropDownItem*)>& call,
                            const std::vector<engine::Ref<DropDownItem>>& items);

    // Enumeration forms: the value names in the order of their values.
    template <class T>
    static std::vector<std::string> GetEnumStringList();
    template <class EnumType>
    requires std::is_enum_v<EnumType>
    void Init(EnumType selectItem);
    template <class EnumType>
    requires std::is_enum_v<EnumType>
    static void Init(EnumType selectItem, const std::vector<engine::Ref<DropDownItem>>& items);
    template <class EnumType>
    requires std::is_enum_v<EnumType>
    static void Init(const std::vector<EnumType>& targetList, EnumType selectItem,
                     const std::vector<engine::Ref<DropDownItem>>& items);
    // The value named exactly Value; none (with the parse error logged) when there is none.
    template <class T>
    std::optional<T> GetEnumValue();
    template <class EnumType>
    bool TryGetEnumValue(EnumType& target);

    static void Reflect(engine::TypeBuilder<DropDownItem>& t);

  protected:
    void Start() override;
    // While open, the mask and the menu live under the root canvas: they go with the list,
    // or the mask would stay over the whole screen.
    void OnDestroy() override;

  private:
    void SetSortOrder(bool topFlag);
    static void SetAnchorAndPivot(engine::RectTransform* targetRectTransform,
                                  const engine::Vector3& targetVector);

    template <class T>
    static std::string EnumName(T value);
    template <class T>
    static std::string EnumTypeName();
    template <class T>
    bool ParseEnum(T& out);
};

// ---- templates ----

template <class T>
std::vector<std::string> DropDownItem::GetEnumStringList() {
    auto values = engine::EnumOf<T>().values;
    std::stable_sort(values.begin(), values.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    std::vector<std::string> names;
    names.reserve(values.size());
    for (auto& v : values)
        names.push_back(v.first);
    return names;
}

template <class T>
std::string DropDownItem::EnumName(T value) {
    const long long n = static_cast<long long>(value);
    if (const std::string* name = engine::EnumOf<T>().NameOf(n)) return *name;
    return engine::ToString(static_cast<std::int64_t>(n));
}

// The nested type's own name ("UITweenType" of "UITween+UITweenType").
template <class T>
std::string DropDownItem::EnumTypeName() {
    const std::string& full = engine::EnumOf<T>().typeName;
    const size_t cut = full.find_last_of("+.");
    return cut == std::string::npos ? full : full.substr(cut + 1);
}

template <class EnumType>
requires std::is_enum_v<EnumType>
void DropDownItem::Init(EnumType selectItem) {
    Init(GetEnumStringList<EnumType>(), EnumName(selectItem));
}

template <class EnumType>
requires std::is_enum_v<EnumType>
void DropDownItem::Init(EnumType selectItem, const std::vector<engine::Ref<DropDownItem>>& items) {
    Init(GetEnumStringList<EnumType>(), EnumName(selectItem), items);
}

template <class EnumType>
requires std::is_enum_v<EnumType>
void DropDownItem::Init(const std::vector<EnumType>& targetList, EnumType selectItem,
                        const std::vector<engine::Ref<DropDownItem>>& items) {
    std::vector<std::string> names;
    names.reserve(targetList.size());
    for (EnumType v : targetList)
        names.push_back(EnumName(v));
    Init(names, EnumName(selectItem), items);
}

template <class T>
bool DropDownItem::ParseEnum(T& out) {
    long long n = 0;
    if (engine::EnumOf<T>().ValueOf(_value, n)) {
        out = static_cast<T>(n);
        return true;
    }
    engine::Debug::LogError("Parse Value(" + _value + ") to  EnumType(" + EnumTypeName<T>() +
                                ") Exception :Requested value '" + _value + "' was not found.",
                            gameObject());
    return false;
}

template <class T>
std::optional<T> DropDownItem::GetEnumValue() {
    T v{};
    if (!ParseEnum(v)) return std::nullopt;
    return v;
}

template <class EnumType>
bool DropDownItem::TryGetEnumValue(EnumType& target) {
    return ParseEnum(target);
}

}  // namespace game
