#pragma once
// A scene of the build by name and build index, as the typed catalogue hands it out.
#include <string>
#include <utility>

namespace kits::assetkit {

class SceneHandle {
  public:
    SceneHandle(std::string name, int buildIndex)
        : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

  private:
    std::string name_;
    int buildIndex_;
};

}  // namespace kits::assetkit
