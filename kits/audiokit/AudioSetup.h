#pragma once
// The audio manager's set-up: named sound groups, each a set of variations (clips picked at
// random), and named playlists of songs. It lives in a data file (Sounds/AudioSetup.json):
//
//   {"groups": [{"name": "BodyHit", "volume": 1, "voices": 2,
//                "variations": [{"clip": "Sounds/BodyHit_1", "volume": 1, "pitch": 1}, ...]}],
//    "playlists": [{"name": "Cover", "songs": [{"clip": "Sounds/Music_Cover", "volume": 0.8}]}]}
#include <string>
#include <string_view>
#include <vector>

namespace kits::audiokit {

struct SoundVariationSetup {
    std::string clip;  // resource path
    float volume = 1.0f;
    float pitch = 1.0f;
};

struct SoundGroupSetup {
    std::string name;
    float volume = 1.0f;
    // Voices of each variation that may sound at once; a further play takes the oldest.
    int voices = 2;
    std::vector<SoundVariationSetup> variations;
};

struct SongSetup {
    std::string clip;
    float volume = 1.0f;
};

struct PlaylistSetup {
    std::string name;
    std::vector<SongSetup> songs;
};

struct AudioSetup {
    std::vector<SoundGroupSetup> groups;
    std::vector<PlaylistSetup> playlists;
    const SoundGroupSetup* FindGroup(std::string_view name) const;
    const PlaylistSetup* FindPlaylist(std::string_view name) const;

    // Reads the set-up text. Entries that do not fit are skipped with a logged error; the rest
    // is kept, so one bad line does not silence the game. False when the text is no set-up.
    static bool Parse(std::string_view text, AudioSetup& out, const std::string& where);
};

}  // namespace kits::audiokit
