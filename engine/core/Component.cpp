/*
 * Forwards a component's name, tag, lookup and message calls to the GameObject that owns it, so
 * the components of one object share its name and tag.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// Without an owner the name is empty, and SetName does nothing.
std::string Component::GetName() const { return gameObject_ ? gameObject_->GetName() : std::string(); }

void Component::SetName(std::string name) {
    if (gameObject_) gameObject_->SetName(std::move(name));
}

// From here down the component must be attached to an object, since gameObject_ is dereferenced
// directly.
const std::string& Component::tag() const { return gameObject_->tag(); }
void Component::set_tag(std::string tag) { gameObject_->set_tag(std::move(tag)); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

Component* Component::GetComponent(std::string_view typeName) const {
    return gameObject_->GetComponent(typeName);
}

void Component::SendMessage(std::string_view name, SendMessageOptions o) const {
    gameObject_->SendMessageArg(name, {}, o);
}
void Component::SendMessageUpwards(std::string_view name, SendMessageOptions o) const {
    gameObject_->SendMessageUpwardsArg(name, {}, o);
}
void Component::BroadcastMessage(std::string_view name, SendMessageOptions o) const {
    gameObject_->BroadcastMessageArg(name, {}, o);
}

}  // namespace engine
