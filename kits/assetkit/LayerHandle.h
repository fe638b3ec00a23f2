#pragma once
// A named physics layer: its number and the mask with the one bit of that number. Converted to
// an integer it gives the number, so it goes wherever a layer number does.
#include <string>
#include <utility>

namespace kits::assetkit {

class LayerHandle {
  public:
    LayerHandle(std::string name, int number) : name_(std::move(name)), number_(number) {}

    const std::string& name() const { return name_; }
    int number() const { return number_; }
    // Bit (number mod 32); layer 31 gives the sign bit.
    int mask() const { return static_cast<int>(1u << (((number_ % 32) + 32) % 32)); }
    operator int() const { return number_; }

  private:
    std::string name_;
    int number_;
};

}  // namespace kits::assetkit
