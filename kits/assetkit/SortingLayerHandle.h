#pragma once
// A sorting layer of 2D drawing by name and its unique id.
#include <cstdint>
#include <string>
#include <utility>

namespace kits::assetkit {

class SortingLayerHandle {
  public:
    SortingLayerHandle(std::string name, int64_t id) : name_(std::move(name)), id_(id) {}

    const std::string& name() const { return name_; }
    int64_t id() const { return id_; }

  private:
    std::string name_;
    int64_t id_;
};

}  // namespace kits::assetkit
