#pragma once
// A packaged text or byte file ("gde_data", map texts).
#include <string>

#include "engine/core/Object.h"

namespace engine {

class TextAsset : public Object {
    ENGINE_OBJECT(TextAsset, Object)
  public:
    TextAsset() = default;
    explicit TextAsset(std::string content) : content_(std::move(content)) {}
    const std::string& text() const { return content_; }
    const std::string& bytes() const { return content_; }

  private:
    std::string content_;
};

}  // namespace engine
