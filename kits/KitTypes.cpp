#include "kits/KitTypes.h"

namespace kits {

void RegisterKitTypes() {}

}  // namespace kits
