/*
 * Looks up the ad app key in the environment first and then in services.json in the data
 * directory, giving an empty string when neither has it.
 */
#include "kits/ads/AdSettings.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/platform/File.h"
#include "engine/platform/Paths.h"

namespace kits::ads {

std::string AdSettings::AppKey() {
    // A variable set to an empty text counts as unset and falls through to the file.
    if (const char* env = std::getenv("CARGOTOWN_ADS_APP_KEY"); env && *env) return env;
    const auto file = engine::Paths::DataDir() / "services.json";
    std::error_code ec;
    // The error-code overload makes a failed check read as a missing file instead of throwing.
    if (!std::filesystem::exists(file, ec)) return {};
    auto text = engine::File::ReadAllText(file);
    if (!text) return {};
    // With exceptions switched off, malformed JSON yields a discarded value, which is not an
    // object and so ends in the warning below.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    if (!json.is_object()) {
        engine::Debug::LogWarning("services.json is not a JSON object; no ad app key");
        return {};
    }
    auto it = json.find("adsAppKey");
    if (it == json.end()) return {};
    if (!it->is_string()) {
        engine::Debug::LogWarning("services.json: \"adsAppKey\" is not a text; no ad app key");
        return {};
    }
    return it->get<std::string>();
}

}  // namespace kits::ads
