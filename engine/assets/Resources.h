#pragma once
// Packaged resources by path, under the asset root's Resources/ folder ("Level/STORYLINE/...",
// "Bus/Truck/...", "gde_data"). A path names a file without its extension; which extensions
// a type is found under is up to its loader:
//
//     GameObject (templates)  .prefab.json      TextAsset  .txt .json .bytes .csv .xml
//     Texture2D               .png .jpg .jpeg   Sprite     .sprite.json .png .jpg .jpeg
//     Mesh                    .mesh.json
//
// Other folders plug in their own types (sounds, materials) with RegisterLoader. A path loads
// once: later calls give the same object while it lives. Templates are held, never-running
// copies; Object::Instantiate clones them into the scene.
//
// Paths are data (some are built from text the player can edit), so they are confined to the
// Resources folder: no "..", no absolute path, no backslash, no NUL; a refused path is logged
// and gives null. A file that differs from the path only in letter case is still found.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

namespace engine {

// What a loader is handed: the path as asked (cleaned, without extension) and the file found.
struct ResourceRequest {
    std::string path;
    std::filesystem::path file;
    std::string extension;  // the matched one, lower case, with its dot
};

struct ResourceLoader {
    const TypeInfo* type = nullptr;       // the class it makes
    std::vector<std::string> extensions;  // with the dot: ".wav"; may hold two dots: ".mesh.json"
    // Gives an object the engine owns (Engine::Adopt, or a template in the template scene), or
    // null after logging why the file could not be used.
    std::function<Object*(const ResourceRequest&)> load;
};

class Resources {
  public:
    template <class T>
    static T* Load(std::string_view path) {
        return dynamic_cast<T*>(Load(path, TypeOf<T>()));
    }
    // A component type gives that component of a template's root object.
    static Object* Load(std::string_view path, const TypeInfo& type);

    // Everything of the type in the folder and below it, sorted by path.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Object* o : LoadAll(folder, TypeOf<T>()))
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    static std::vector<Object*> LoadAll(std::string_view folder, const TypeInfo& type);

    // Adds or replaces (same type and extension) a loader. Loaders of a folder are registered
    // with its types, in its Register...Types().
    static void RegisterLoader(ResourceLoader loader);

    // The resource path an object was loaded from; empty for anything made at run time.
    // A component of a template answers its template's path.
    static std::string PathOf(const Object* object);

    // Forgets the cache (loaded objects stay alive with their owners).
    static void ClearCache();

    // The folder that holds Resources/, Scenes/ and ProjectSettings.json (the source tree's
    // assets/ by default). Changing it clears the cache.
    static std::filesystem::path assetRoot();
    static void SetAssetRoot(std::filesystem::path root);

    // The file under the asset root for a path relative to it, with the same confinement
    // and letter-case rules; `what` names the caller in log lines. Empty when refused or
    // missing (a miss is not logged).
    static std::filesystem::path ResolveAssetFile(std::string_view relativePath,
                                                  std::string_view what);
};

}  // namespace engine
