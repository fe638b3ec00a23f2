/*
 * Builds the table that ties named axes to keys, pad buttons, sticks and the mouse. Input's
 * per-frame update walks it to work out axis and button values.
 */
#include "engine/input/InputAxes.h"

namespace engine {

const std::vector<AxisBinding>& DefaultAxisBindings() {
    using K = KeyCode;
    using A = GamepadAxis;
    using B = GamepadButton;
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<AxisBinding> table = [] {
        std::vector<AxisBinding> t;
        auto add = [&](std::string name, std::vector<K> pos, std::vector<K> neg, A pad,
                       std::vector<B> padPos = {}, std::vector<B> padNeg = {}) {
            AxisBinding b;
            b.name = std::move(name);
            b.positive = std::move(pos);
            b.negative = std::move(neg);
            b.padAxis = pad;
            b.padPositive = std::move(padPos);
            b.padNegative = std::move(padNeg);
            t.push_back(std::move(b));
        };
        // K::A is the key A, A::LeftX a stick axis and B::A a pad button.
        add("Horizontal", {K::RightArrow, K::D}, {K::LeftArrow, K::A}, A::LeftX);
        add("Vertical", {K::UpArrow, K::W}, {K::DownArrow, K::S}, A::LeftY);
        // A::Count stands for no stick. Without negative keys the bound value stays between 0 and
        // 1.
        add("Jump", {K::Space}, {}, A::Count, {B::A});
        add("Fire1", {K::LeftControl}, {}, A::Count, {B::B});
        add("CraneHorizontal", {K::L}, {K::J}, A::RightX);
        add("CraneArmVertical", {K::I}, {K::K}, A::RightY);
        add("CraneStretchVertical", {K::O}, {K::U}, A::Count, {B::RightShoulder},
            {B::LeftShoulder});
        add("CraneCordVertical", {K::M}, {K::N}, A::Count, {B::Y}, {B::X});
        add("ForkLiftLiftMoveVertical", {K::R}, {K::F}, A::Count, {B::DPadUp}, {B::DPadDown});
        add("ForkLiftRootRotationVertical", {K::T}, {K::G}, A::Count, {B::DPadRight},
            {B::DPadLeft});
        for (int axis = 0; axis < 2; ++axis) {
            AxisBinding b;
            b.name = axis == 0 ? "Mouse X" : "Mouse Y";
            // A scale other than 0 is what marks a mouse axis for the update; here 10 pixels of
            // movement read as 1.
            b.mouseScale = 0.1f;
            b.mouseAxis = axis;
            t.push_back(std::move(b));
        }
        return t;
    }();
    return table;
}

}  // namespace engine
