#pragma once
// Packaged resources by path, under the asset root's Resources/ folder ("Level/STORYLINE/...",
// "Bus/Truck/...", "gde_data"). A path names a file without its extension. A missing path
// gives null.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Resources {
public:
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, TypeOf<T>()));
    }
    static Object* Load(std::string_view path, const TypeInfo& type);

    // The folder that holds Resources/ and Scenes/ (the source tree's assets/ by default).
    static std::filesystem::path assetRoot();
    static void SetAssetRoot(std::filesystem::path root);
};

}  // namespace engine
