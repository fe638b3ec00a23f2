/*
 * Turns a resource path into a clip: the path is checked, then looked up in a process-wide cache,
 * and only on a miss is the .wav file read. Failed loads are not cached, so the next request tries
 * the disk again.
 */
#include "engine/audio/AudioClipLoader.h"

#include <filesystem>
#include <map>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/WavReader.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"

namespace engine {

namespace {

// Resource paths stay inside the package.
bool SafePath(std::string_view p) {
    if (p.empty() || p.front() == '/' || p.find('\0') != std::string_view::npos ||
        p.find('\\') != std::string_view::npos)
        return false;
    size_t start = 0;
    // The <= matters for a trailing slash: with "a/" start reaches 2, the size, and one more pass
    // finds the empty part and refuses it.
    while (start <= p.size()) {
        size_t end = p.find('/', start);
        if (end == std::string_view::npos) end = p.size();
        std::string_view part = p.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

std::map<std::string, Ref<AudioClip>, std::less<>>& Cache() {
    static std::map<std::string, Ref<AudioClip>, std::less<>> cache;
    return cache;
}

}  // namespace

AudioClip* AudioClipLoader::Load(std::string_view resourcePath) {
    if (!SafePath(resourcePath)) {
        Debug::LogError("Audio: bad sound path '" + std::string(resourcePath) + "'");
        return nullptr;
    }
    auto& cache = Cache();
    auto it = cache.find(resourcePath);
    // An entry is empty once its clip has been destroyed; the file is then read again and the
    // entry overwritten.
    if (it != cache.end() && it->second) return it->second.get();
    const std::filesystem::path file =
        Resources::assetRoot() / "Resources" / (std::string(resourcePath) + ".wav");
    if (!std::filesystem::exists(file)) return nullptr;
    std::string name = std::filesystem::path(std::string(resourcePath)).filename().string();
    AudioClip* clip = LoadWavClip(file, std::move(name));
    if (clip) cache[std::string(resourcePath)] = clip;
    return clip;
}

}  // namespace engine
