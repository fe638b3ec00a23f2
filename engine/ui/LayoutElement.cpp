/*
 * Registers the element's settings by name, bound straight to the members. The setters only
 * assign, so a value written through reflection has the same effect as one set from code.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/core/Reflect.h"

namespace engine {

void LayoutElement::Reflect(TypeBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout_)
        .Field("minWidth", &LayoutElement::minWidth_)
        .Field("minHeight", &LayoutElement::minHeight_)
        .Field("preferredWidth", &LayoutElement::preferredWidth_)
        .Field("preferredHeight", &LayoutElement::preferredHeight_)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth_)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight_)
        .Field("layoutPriority", &LayoutElement::layoutPriority_);
}

}  // namespace engine
