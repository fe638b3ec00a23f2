#pragma once
// What tweens are found by for control: a text, a number or an engine object (kept by its
// instance id, so it still matches after the object is gone).
#include <cstdint>
#include <string>

namespace engine {
class Object;
}

namespace kits::tween {

class TweenId {
  public:
    enum class Kind { None, Text, Number, Object };

    TweenId() = default;
    TweenId(const char* text) : kind_(text ? Kind::Text : Kind::None), text_(text ? text : "") {}
    TweenId(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    TweenId(int n) : kind_(Kind::Number), number_(n) {}
    TweenId(long long n) : kind_(Kind::Number), number_(n) {}
    TweenId(const engine::Object* o);

    Kind kind() const { return kind_; }
    bool empty() const { return kind_ == Kind::None; }
    // The number, or the object's instance id.
    int64_t number() const { return number_; }
    friend bool operator==(const TweenId& a, const TweenId& b) {
        return a.kind_ == b.kind_ && a.number_ == b.number_ && a.text_ == b.text_;
    }

  private:
    Kind kind_ = Kind::None;
    std::string text_;
    int64_t number_ = 0;
};

}  // namespace kits::tween
