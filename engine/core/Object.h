#pragma once
#include <string>
namespace engine {
// Placeholder until the object model lands.
class Object {
public:
    virtual ~Object() = default;
    virtual std::string GetName() const { return {}; }
};
}  // namespace engine
