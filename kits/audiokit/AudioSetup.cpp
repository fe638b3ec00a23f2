/*
 * Turns the sound set-up's JSON text into AudioSetup records and looks groups and playlists up by
 * name. Parse walks the groups first, then the playlists, building an entry on the stack and
 * moving it into the output once its checks pass. Faults inside an entry are logged and cost only
 * that entry, clip or song. The lookups are linear searches, which Parse itself uses to detect
 * repeated names.
 */
#include "kits/audiokit/AudioSetup.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/Debug.h"

namespace kits::audiokit {

namespace {

using Json = nlohmann::json;

// A missing key or a value of another type gives the fallback as it is; a number is clamped to
// lo..hi. A volume of 1.7 with the range 0..1 thus reads as 1.
float Number(const Json& j, const char* key, float fallback, float lo, float hi) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number()) return fallback;
    return std::clamp(it->get<float>(), lo, hi);
}

std::string Text(const Json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

// The pointer leads into the groups vector, so it holds only until that vector grows or is
// replaced.
const SoundGroupSetup* AudioSetup::FindGroup(std::string_view name) const {
    for (const auto& g : groups)
        if (g.name == name) return &g;
    return nullptr;
}

const PlaylistSetup* AudioSetup::FindPlaylist(std::string_view name) const {
    for (const auto& p : playlists)
        if (p.name == name) return &p;
    return nullptr;
}

bool AudioSetup::Parse(std::string_view text, AudioSetup& out, const std::string& where) {
    // The false argument turns exceptions off: malformed text comes back as a discarded value,
    // which the next check catches.
    Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Debug::LogError("Audio: " + where + " is no sound set-up (not a JSON object)");
        return false;
    }
    auto bad = [&](const std::string& what) {
        engine::Debug::LogError("Audio: " + where + ": " + what);
    };
    if (auto it = root.find("groups"); it != root.end() && it->is_array()) {
        for (const Json& g : *it) {
            SoundGroupSetup group;
            // An entry that is not an object keeps an empty name and so falls into the same skip
            // as a nameless one.
            if (g.is_object()) group.name = Text(g, "name");
            if (group.name.empty()) {
                bad("a sound group without a name is skipped");
                continue;
            }
            // The search covers what out already held before the call, so parsing into a filled
            // set-up keeps the earlier entries.
            if (out.FindGroup(group.name)) {
                bad("sound group '" + group.name + "' is listed twice; the first is kept");
                continue;
            }
            group.volume = Number(g, "volume", 1.0f, 0.0f, 1.0f);
            // Clamped while still a float, then cut to a whole number: 2.9 gives 2 voices, 0 gives
            // 1 and 40 gives 16.
            group.voices = static_cast<int>(Number(g, "voices", 2.0f, 1.0f, 16.0f));
            if (auto v = g.find("variations"); v != g.end() && v->is_array()) {
                for (const Json& e : *v) {
                    SoundVariationSetup var;
                    if (e.is_object()) var.clip = Text(e, "clip");
                    if (var.clip.empty()) {
                        bad("a variation of '" + group.name + "' has no clip");
                        continue;
                    }
                    var.volume = Number(e, "volume", 1.0f, 0.0f, 1.0f);
                    var.pitch = Number(e, "pitch", 1.0f, -3.0f, 3.0f);
                    group.variations.push_back(std::move(var));
                }
            }
            // Tested after the clips are read, since a list whose clips were all rejected counts
            // as empty too. The name stays free, so a later group may still use it.
            if (group.variations.empty()) {
                bad("sound group '" + group.name + "' has no variations and is skipped");
                continue;
            }
            out.groups.push_back(std::move(group));
        }
    }
    if (auto it = root.find("playlists"); it != root.end() && it->is_array()) {
        for (const Json& p : *it) {
            PlaylistSetup list;
            if (p.is_object()) list.name = Text(p, "name");
            if (list.name.empty()) {
                bad("a playlist without a name is skipped");
                continue;
            }
            if (out.FindPlaylist(list.name)) {
                bad("playlist '" + list.name + "' is listed twice; the first is kept");
                continue;
            }
            if (auto s = p.find("songs"); s != p.end() && s->is_array()) {
                for (const Json& e : *s) {
                    SongSetup song;
                    if (e.is_object()) song.clip = Text(e, "clip");
                    if (song.clip.empty()) {
                        bad("a song of playlist '" + list.name + "' has no clip");
                        continue;
                    }
                    song.volume = Number(e, "volume", 1.0f, 0.0f, 1.0f);
                    list.songs.push_back(std::move(song));
                }
            }
            // Unlike a group, a playlist without songs is kept; starting it makes the player fall
            // silent.
            out.playlists.push_back(std::move(list));
        }
    }
    // True means the text was a JSON object, even if no entry was usable.
    return true;
}

}  // namespace kits::audiokit
