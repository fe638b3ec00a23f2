/*
 * Finds assets by path in the Resources folder, has the registered loaders read them, and
 * remembers the results. Load cleans the path and looks in the request cache, then LoadFile tries
 * the fitting loaders and keeps what they make by file. LoadAll walks a folder and sends the names
 * it finds through Load, while PathOf goes back from an object to its path. A cache entry whose
 * Ref gives null counts as a miss. Everything shares one State without a lock, so calls must not
 * overlap between threads.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct State {
    fs::path root = CARGOTOWN_ASSET_DIR;
    std::vector<ResourceLoader> loaders;
    // By what was asked (clean path + wanted type) and by what was read (file + loader type),
    // so two spellings of one file still give one object.
    std::unordered_map<std::string, Ref<Object>> byRequest;
    // The key joins file and loader type, so one image can have a Texture2D entry and a Sprite
    // entry side by side.
    std::unordered_map<std::string, Ref<Object>> byFile;
    // The map's key is a bare address, which a later object may reuse. The Ref kept here lets
    // PathOf tell whether the entry still belongs to the object asked about.
    struct Origin {
        Ref<Object> object;
        std::string path;
    };
    std::unordered_map<const Object*, Origin> origins;
    std::set<std::string> loading;  // files being read, against templates that name themselves
};

State& S() {
    // Built on first use, so loaders can be registered whatever the order of static
    // initialisation.
    static State state;
    return state;
}

// Changes ASCII letters alone, whatever the locale; bytes of UTF-8 characters pass through, so
// accented letters must match exactly.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string LowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = Lower(c);
    return out;
}

bool EndsWithNoCase(std::string_view s, std::string_view suffix) {
    // Without this test the subtraction below would wrap around.
    if (suffix.size() > s.size()) return false;
    for (size_t i = 0; i < suffix.size(); ++i)
        if (Lower(s[s.size() - suffix.size() + i]) != Lower(suffix[i])) return false;
    return true;
}

// For log lines: the path as written, with control bytes made visible.
std::string Printable(std::string_view s) {
    std::string out;
    // Unsigned, so that UTF-8 bytes above 0x7f do not count as negative and get replaced as
    // control bytes.
    for (unsigned char c : s) {
        if (c == 0)
            out += "\\0";
        else if (c < 0x20 || c == 0x7f)
            out += '?';
        else
            out += static_cast<char>(c);
    }
    return out;
}

// The path split into clean parts ("a//b/./c" gives a, b, c), or the reason it is refused.
std::optional<std::vector<std::string>> SplitConfined(std::string_view path, std::string& why) {
    // File system calls end a name at a NUL, so the name opened would differ from the one checked.
    if (path.find('\0') != std::string_view::npos) {
        why = "it holds a NUL byte";
        return std::nullopt;
    }
    // Where a backslash separates folders, "a\..\b" would pass the ".." test below as a single
    // part.
    if (path.find('\\') != std::string_view::npos) {
        why = "it holds a backslash";
        return std::nullopt;
    }
    if (!path.empty() && path.front() == '/') {
        why = "it is absolute";
        return std::nullopt;
    }
    if (path.size() >= 2 && path[1] == ':') {
        why = "it names a drive";
        return std::nullopt;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    // An empty path, "." or "a//" is not an error: empty and "." parts are dropped. A path with
    // nothing left gives an empty list, which Load refuses and LoadAll takes as the whole folder.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        std::string_view part = path.substr(start, end - start);
        // Refused anywhere in the path, even in "a/../b", which would stay inside. A name such as
        // "a..b" is fine.
        if (part == "..") {
            why = "it leaves the resource folder";
            return std::nullopt;
        }
        if (!part.empty() && part != ".") parts.emplace_back(part);
        start = end + 1;
    }
    return parts;
}

// The same for a path handed in by `who`: a refused one is logged.
std::optional<std::vector<std::string>> Confined(std::string_view path, std::string_view who) {
    std::string why;
    auto parts = SplitConfined(path, why);
    if (!parts)
        Debug::LogError(std::string(who) + ": refused the path '" + Printable(path) + "': " + why);
    return parts;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) {
        if (!out.empty()) out += '/';
        out += p;
    }
    return out;
}

// One step down: the entry named `name`, or else the one whose name differs only in case
// (the first in name order when several do).
std::optional<fs::path> FindEntry(const fs::path& dir, const std::string& name, bool wantDir) {
    std::error_code ec;
    fs::path exact = dir / name;
    auto st = fs::status(exact, ec);
    if (!ec && (wantDir ? fs::is_directory(st) : fs::is_regular_file(st))) return exact;
    std::string lower = LowerAscii(name);
    std::optional<fs::path> best;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (LowerAscii(entry) != lower) continue;
        std::error_code ec2;
        bool fits = wantDir ? it->is_directory(ec2) : it->is_regular_file(ec2);
        if (!fits || ec2) continue;
        // Directory order is unspecified, so keeping the smallest name makes the choice
        // repeatable: "icon.png" picks "ICON.png" over "Icon.png", as capitals sort first.
        if (!best || entry < best->filename().string()) best = it->path();
    }
    return best;
}

// Resolves clean parts under base, with the letter-case fallback on each step, and makes
// sure the result (links followed) is still inside base.
fs::path ResolveUnder(const fs::path& base, const std::vector<std::string>& parts, bool wantDir) {
    fs::path cur = base;
    for (size_t i = 0; i < parts.size(); ++i) {
        bool last = i + 1 == parts.size();
        // Steps before the last must be folders; the last is whatever the caller wants.
        auto next = FindEntry(cur, parts[i], last ? wantDir : true);
        if (!next) return {};
        cur = *next;
    }
    std::error_code ec;
    // Clean parts can still lead out through a symbolic link, so both ends are resolved before
    // comparing.
    fs::path realBase = fs::canonical(base, ec);
    if (ec) return {};
    fs::path real = fs::canonical(cur, ec);
    if (ec) return {};
    // Compares whole path components. A plain text prefix would accept "/data/assets2" as being
    // inside "/data/assets".
    auto [b, r] = std::mismatch(realBase.begin(), realBase.end(), real.begin(), real.end());
    if (b != realBase.end()) {
        Debug::LogError("Resources: '" + Printable(Join(parts)) +
                        "' leads outside the asset folder");
        return {};
    }
    return cur;
}

fs::path ResourcesDir() {
    return S().root / "Resources";
}

// Asks whether the loader's type is the wanted one or derives from it, so a request for Object can
// be met by the Mesh loader.
bool LoaderFits(const ResourceLoader& l, const TypeInfo& wanted) {
    return l.type && l.type->IsA(wanted);
}

// The longest extension any loader claims for this file name (".prefab.json" over ".json").
std::string ClaimedExtension(std::string_view fileName) {
    // An extension must be shorter than the file name, so a file called just ".json" is not
    // claimed, as nothing would be left for its path.
    std::string best;
    for (const auto& l : S().loaders)
        for (const auto& e : l.extensions)
            if (e.size() > best.size() && e.size() < fileName.size() && EndsWithNoCase(fileName, e))
                best = LowerAscii(e);
    return best;
}

void Remember(Object* o, const std::string& path) {
    S().origins[o] = State::Origin{Ref<Object>(o), path};
}

// Tries loaders in registration order and their extensions in list order; the first file that
// yields an object wins. A loader that fails lets the search go on, but a self-reference ends it.
// `parts` must not be empty, since the extension is added to its last entry.
Object* LoadFile(const std::vector<std::string>& parts, const TypeInfo& wanted) {
    State& s = S();
    fs::path dir = ResourcesDir();
    // Loaders run inside this loop and may call Load again, but they must not call RegisterLoader,
    // which changes the list being walked.
    for (const ResourceLoader& l : s.loaders) {
        if (!LoaderFits(l, wanted)) continue;
        for (const std::string& ext : l.extensions) {
            auto withExt = parts;
            withExt.back() += ext;
            fs::path file = ResolveUnder(dir, withExt, false);
            if (file.empty()) continue;
            std::string fileKey = file.string() + "|" + l.type->name();
            if (auto it = s.byFile.find(fileKey); it != s.byFile.end())
                if (Object* o = it->second.get()) return o;
            // The path as the file spells it, for writing references back.
            std::string rel = fs::relative(file, dir).generic_string();
            // Asked for as "ui/icon" but stored as "UI/Icon.png", the path becomes "UI/Icon".
            std::string actual = rel.substr(0, rel.size() - ext.size());
            ResourceRequest req{actual, file, LowerAscii(ext)};
            // A template whose file leads back to itself arrives here a second time with the same
            // key. The mark belongs to the outer call, which removes it after its loader returns.
            if (!s.loading.insert(fileKey).second) {
                Debug::LogError("Resources: '" + actual + ext + "' refers to itself while loading");
                return nullptr;
            }
            Object* made = l.load ? l.load(req) : nullptr;
            s.loading.erase(fileKey);
            if (!made) continue;
            if (made->GetName().empty()) {
                std::string stem = file.filename().string();
                made->SetName(stem.substr(0, stem.size() - ext.size()));
            }
            Remember(made, actual);
            s.byFile[fileKey] = made;
            return made;
        }
    }
    return nullptr;
}

}  // namespace

fs::path Resources::assetRoot() {
    return S().root;
}

void Resources::SetAssetRoot(fs::path root) {
    S().root = std::move(root);
    // Requests are keyed by relative path, so old entries would answer for files under the new
    // root.
    ClearCache();
}

void Resources::ClearCache() {
    S().byRequest.clear();
    S().byFile.clear();
    auto& origins = S().origins;
    // Origins of objects that still exist are kept, so PathOf goes on working for them after a
    // clear.
    for (auto it = origins.begin(); it != origins.end();)
        it = it->second.object ? std::next(it) : origins.erase(it);
}

void Resources::RegisterLoader(ResourceLoader loader) {
    // Lowered first, because the search for shared extensions below compares exact text.
    for (auto& e : loader.extensions)
        e = LowerAscii(e);
    for (auto& existing : S().loaders) {
        if (existing.type != loader.type) continue;
        // The same type again: its extensions move to the new loader.
        auto& ex = existing.extensions;
        ex.erase(std::remove_if(ex.begin(), ex.end(),
                                [&](const std::string& e) {
                                    return std::find(loader.extensions.begin(),
                                                     loader.extensions.end(),
                                                     e) != loader.extensions.end();
                                }),
                 ex.end());
    }
    auto& ls = S().loaders;
    // An older loader that lost its last extension is dropped; one that lost just ".txt" goes on
    // serving the rest. The new loader goes to the end and is tried after those already there.
    ls.erase(std::remove_if(ls.begin(), ls.end(), [](auto& l) { return l.extensions.empty(); }),
             ls.end());
    ls.push_back(std::move(loader));
}

Object* Resources::Load(std::string_view path, const TypeInfo& type) {
    auto parts = Confined(path, "Resources.Load");
    if (!parts || parts->empty()) return nullptr;
    std::string clean = Join(*parts);
    State& s = S();
    // The type is part of the key, since one path can give a texture for one caller and a sprite
    // for another.
    std::string key = clean + "|" + type.name();
    if (auto it = s.byRequest.find(key); it != s.byRequest.end())
        if (Object* o = it->second.get()) return o;

    Object* found = nullptr;
    if (type.IsA(Component::StaticType())) {
        // A component asked for by type is the one on a template's root.
        if (auto* go = dynamic_cast<GameObject*>(LoadFile(*parts, GameObject::StaticType())))
            found = go->GetComponent(type.name());
    } else {
        found = LoadFile(*parts, type);
    }
    // Failures are not remembered, so a file added later is found on the next call.
    if (found) s.byRequest[key] = found;
    return found;
}

std::vector<Object*> Resources::LoadAll(std::string_view folder, const TypeInfo& type) {
    auto parts = Confined(folder, "Resources.LoadAll");
    if (!parts) return {};
    std::vector<Object*> out;
    fs::path base = ResourcesDir();
    fs::path dir = parts->empty() ? base : ResolveUnder(base, *parts, true);
    std::error_code ec;
    // A missing folder gives an empty list without a log line.
    if (dir.empty() || !fs::is_directory(dir, ec)) return out;
    // A set, so "icon.png" and "icon.txt" give one name, and results come in name order, not
    // directory order.
    std::set<std::string> names;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code ec2;
        if (!it->is_regular_file(ec2)) continue;
        std::string fileName = it->path().filename().string();
        std::string ext = ClaimedExtension(fileName);
        if (ext.empty()) continue;
        // Relative to the Resources folder and not to `dir`, because Load resolves names from
        // there.
        std::string rel = fs::relative(it->path(), base, ec2).generic_string();
        if (ec2) continue;
        names.insert(rel.substr(0, rel.size() - ext.size()));
    }
    std::set<const Object*> seen;
    for (const std::string& name : names) {
        Object* o = Load(name, type);
        // Two names can give one object: with "icon.png" and "Icon.txt", asking for sprites finds
        // "icon.png" for both through the letter-case fallback.
        if (o && seen.insert(o).second) out.push_back(o);
    }
    return out;
}

std::string Resources::PathOf(const Object* object) {
    if (!object) return {};
    auto& origins = S().origins;
    auto find = [&](const Object* o) -> std::string {
        auto it = origins.find(o);
        if (it == origins.end() || it->second.object.get() != o) return {};
        return it->second.path;
    };
    std::string p = find(object);
    if (!p.empty()) return p;
    if (auto* c = dynamic_cast<const Component*>(object)) {
        GameObject* go = c->gameObject();
        // Mirrors Load, which takes a component from a template's root. A component on a child
        // gets no path, as that path would load something else.
        if (go && go->isTemplate() && !go->transform()->parent()) return find(go);
    }
    return {};
}

// Resolves from the asset root, not from Resources, and tries no extensions, so the path must name
// the file in full. An empty result means it was refused or not found.
fs::path Resources::ResolveAssetFile(std::string_view relativePath, std::string_view what) {
    auto parts = Confined(relativePath, what);
    if (!parts || parts->empty()) return {};
    return ResolveUnder(S().root, *parts, false);
}

}  // namespace engine
