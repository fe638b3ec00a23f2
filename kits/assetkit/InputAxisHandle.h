#pragma once
// An input axis by name, for engine::Input::GetAxis and the input kit.
#include <string>
#include <utility>

namespace kits::assetkit {

class InputAxisHandle {
  public:
    explicit InputAxisHandle(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    operator const std::string&() const { return name_; }

  private:
    std::string name_;
};

}  // namespace kits::assetkit
