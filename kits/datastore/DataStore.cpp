/*
 * Parses the game-data text into one process-wide dictionary and encodes and decodes the values
 * saved in PlayerPrefs. Init fetches the text and passes it to InitFromText, which rejects
 * malformed structure, reports mismatches with the schemas as warnings, and only then refills the
 * dictionary. The saved-value functions do not touch the dictionary: they build a key from record
 * and field and go straight to the preference store. The record templates in the header join the
 * two sides, reading items first and saved values over them.
 */
#include "kits/datastore/DataStore.h"

#include <nlohmann/json.hpp>

#include <cstdint>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/prefs/PlayerPrefs.h"

namespace kits::datastore {

namespace {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

constexpr const char* kSchemaEntry = "_schema";
// Enough lines to show a designer what is wrong without flooding the log.
constexpr int kMaxWarnings = 20;

struct State {
    DataDictionary dictionary;
    std::string lastError;
};

// Built on first use, so a call made during static initialisation elsewhere still finds it
// constructed.
State& S() {
    static State s;
    return s;
}

// key + "_" + field, built in one reused buffer: lookups happen for every field of every
// record, and the preference store takes a view.
std::string_view SavedKey(std::string_view key, std::string_view field) {
    // The returned view points into this buffer, and the next call on the same thread overwrites
    // it. Use it at once and do not keep it: "Truck1" and "money" give "Truck1_money" only until
    // another key is built.
    thread_local std::string buffer;
    buffer.clear();
    buffer.append(key).append(1, '_').append(field);
    return buffer;
}

// The JSON text saved under key + "_" + field, parsed; discarded when nothing is saved.
Json SavedJson(std::string_view key, std::string_view field) {
    const std::string_view k = SavedKey(key, field);
    if (!engine::PlayerPrefs::HasKey(k)) return Json(Json::value_t::discarded);
    // With exceptions turned off, unreadable text also comes back discarded, so callers handle it
    // just as they handle a missing entry.
    return Json::parse(engine::PlayerPrefs::GetString(k), nullptr, false);
}

// Rebuilds an order-keeping value as a plain Json, recursively. The plain type sorts object fields
// by name, so the order of fields within an item is lost here; the order of items survives because
// InitFromText walks the ordered tree itself.
Json ToPlain(const OrderedJson& in) {
    if (in.is_object()) {
        Json out = Json::object();
        for (auto it = in.begin(); it != in.end(); ++it)
            out[it.key()] = ToPlain(it.value());
        return out;
    }
    if (in.is_array()) {
        Json out = Json::array();
        for (const auto& e : in)
            out.push_back(ToPlain(e));
        return out;
    }
    if (in.is_string()) return in.get<std::string>();
    if (in.is_boolean()) return in.get<bool>();
    // Unsigned has to be tested first, since is_number_integer is also true for unsigned values. A
    // parsed 1200 is stored as unsigned and -5 as signed, and values above the signed 64-bit range
    // keep their value.
    if (in.is_number_unsigned()) return in.get<std::uint64_t>();
    if (in.is_number_integer()) return in.get<std::int64_t>();
    if (in.is_number_float()) return in.get<double>();
    return nullptr;
}

bool KindFits(const std::string& kind, const OrderedJson& v) {
    if (kind == "int" || kind == "float") return v.is_number();
    if (kind == "bool") return v.is_boolean();
    if (kind == "color") {
        if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
        for (const auto& c : v)
            if (!c.is_number()) return false;
        return true;
    }
    const bool list = kind.size() > 2 && kind.compare(kind.size() - 2, 2, "[]") == 0;
    if (!list) return v.is_string();  // "string" and references (a key)
    if (!v.is_array()) return false;
    for (const auto& e : v)
        if (!e.is_string()) return false;
    return true;
}

// Limits the log to kMaxWarnings lines per check and reports the remainder when it goes out of
// scope: 25 problems give 20 lines and then "5 more problems".
class Warnings {
  public:
    explicit Warnings(std::string_view source) : source_(source) {}
    ~Warnings() {
        if (count_ > kMaxWarnings)
            engine::Debug::LogWarning(source_ + ": " + std::to_string(count_ - kMaxWarnings) +
                                      " more problems");
    }
    void Add(const std::string& text) {
        // Counts before comparing, so suppressed problems still reach the total that the
        // destructor reports.
        if (++count_ <= kMaxWarnings) engine::Debug::LogWarning(source_ + ": " + text);
    }

  private:
    std::string source_;
    int count_ = 0;
};

// Every item should carry every field of its schema with a value of the field's kind, and its
// references should name items that exist; what does not is reported, and reads of it give
// the field's default.
void Check(const OrderedJson& schemas, const OrderedJson& items, std::string_view source) {
    // Nothing found here stops the load, as the function only logs. It relies on the caller having
    // made sure that each item is an object with a string "_schema", because the const lookup
    // below must find that entry.
    Warnings warn(source);
    for (auto it = items.begin(); it != items.end(); ++it) {
        const std::string& key = it.key();
        const OrderedJson& item = it.value();
        const std::string schema = item[kSchemaEntry].get<std::string>();
        auto sc = schemas.find(schema);
        if (sc == schemas.end()) {
            warn.Add("item '" + key + "' names the unknown schema '" + schema + "'");
            continue;
        }
        for (auto f = sc->begin(); f != sc->end(); ++f) {
            const std::string& field = f.key();
            // A schema entry that is not a string gives an empty kind, which is then checked like
            // a single reference.
            const std::string kind = f->is_string() ? f->get<std::string>() : std::string();
            auto v = item.find(field);
            if (v == item.end()) {
                warn.Add("item '" + key + "' lacks the field '" + field + "'");
                continue;
            }
            if (!KindFits(kind, *v)) {
                warn.Add("field '" + field + "' of item '" + key + "' is not a " + kind);
                continue;
            }
            // Whatever is not listed here is taken as a reference, so a new plain kind must be
            // added both here and in KindFits, or its values would be looked up as item keys.
            const bool isPlain = kind == "int" || kind == "float" || kind == "bool" ||
                                 kind == "string" || kind == "color" || kind == "string[]";
            if (isPlain) continue;
            // KindFits has already passed, so k is known to be a string and get cannot throw. An
            // empty key means no reference and is not reported.
            auto refers = [&](const OrderedJson& k) {
                const std::string target = k.get<std::string>();
                if (!target.empty() && !items.contains(target))
                    warn.Add("field '" + field + "' of item '" + key +
                             "' refers to the missing item '" + target + "'");
            };
            if (v->is_array())
                for (const auto& k : *v)
                    refers(k);
            else
                refers(*v);
        }
        // The loop above finds schema fields the item lacks; this one finds item fields the schema
        // lacks.
        for (auto f = item.begin(); f != item.end(); ++f)
            if (f.key() != kSchemaEntry && !sc->contains(f.key()))
                warn.Add("item '" + key + "' has the field '" + f.key() +
                         "', which its schema lacks");
    }
}

bool Fail(std::string reason) {
    // Emptying the dictionary here means a failed reload does not leave the items of an earlier
    // load in place.
    S().dictionary.Clear();
    S().lastError = std::move(reason);
    engine::Debug::LogError(S().lastError);
    return false;
}

}  // namespace

bool DataStore::Init(std::string_view resourcePath, bool encrypted) {
    const std::string source(resourcePath);
    if (encrypted) return Fail("Game data '" + source + "': encrypted data is not supported");
    auto* asset = engine::Resources::Load<engine::TextAsset>(resourcePath);
    if (!asset) return Fail("Game data '" + source + "' was not found");
    return InitFromText(asset->text(), source);
}

bool DataStore::InitFromText(std::string_view text, std::string_view source) {
    const std::string name(source);
    OrderedJson root = OrderedJson::parse(text, nullptr, false);
    if (root.is_discarded()) return Fail("Game data '" + name + "' is not valid JSON");
    if (!root.is_object()) return Fail("Game data '" + name + "' is not a JSON object");
    auto items = root.find("items");
    if (items == root.end() || !items->is_object())
        return Fail("Game data '" + name + "' has no \"items\" object");
    // Static because schemaTable is a reference to it. Data without a "schemas" object still
    // loads, but each of its items is then warned about as naming an unknown schema.
    static const OrderedJson noSchemas = OrderedJson::object();
    auto schemas = root.find("schemas");
    const OrderedJson& schemaTable =
        schemas != root.end() && schemas->is_object() ? *schemas : noSchemas;
    for (auto it = items->begin(); it != items->end(); ++it) {
        // Calls find only on objects; any other item gets its end iterator and is refused just
        // below. One bad item rejects the whole text.
        auto sc = it->is_object() ? it->find(kSchemaEntry) : it->end();
        if (!it->is_object() || sc == it->end() || !sc->is_string())
            return Fail("Game data '" + name + "': item '" + it.key() +
                        "' is not an object naming its \"_schema\"");
    }

    // Runs on the ordered tree, before ToPlain and before "_schema" is removed from the items.
    Check(schemaTable, *items, name);
    DataDictionary& d = S().dictionary;
    // From here on, pointers from Find and references to key lists of the earlier load are no
    // longer valid.
    d.Clear();
    for (auto it = items->begin(); it != items->end(); ++it) {
        Json values = ToPlain(it.value());
        std::string schema = values[kSchemaEntry].get<std::string>();
        // The name is copied out first, then the entry is dropped, so the stored values hold just
        // the item's own fields.
        values.erase(kSchemaEntry);
        d.Add(it.key(), FieldValues(std::move(schema), std::move(values)));
    }
    S().lastError.clear();
    return true;
}

const std::string& DataStore::LastError() {
    return S().lastError;
}
const DataDictionary& DataStore::dataDictionary() {
    return S().dictionary;
}

const std::vector<std::string>& DataStore::GetAllKeysBySchema(std::string_view schema) {
    return S().dictionary.KeysOfSchema(schema);
}

// Not a template, so records of all types share one count per thread, and a cycle running through
// several record types is still cut. With kMaxDepth at 16, sixteen nested loads run and the
// seventeenth is refused.
int& DataStore::Depth() {
    thread_local int depth = 0;
    return depth;
}

void DataStore::LogLoadError(const std::string& key, const char* what) {
    engine::Debug::LogError("Game data record '" + key + "' could not be loaded: " + what);
}

int DataStore::SavedInt(std::string_view key, std::string_view field, int current) {
    return engine::PlayerPrefs::GetInt(SavedKey(key, field), current);
}
float DataStore::SavedFloat(std::string_view key, std::string_view field, float current) {
    return engine::PlayerPrefs::GetFloat(SavedKey(key, field), current);
}
bool DataStore::SavedBool(std::string_view key, std::string_view field, bool current) {
    // The fallback is encoded the same way as a saved value, so it passes the comparison
    // unchanged. A saved 2 reads as false.
    return engine::PlayerPrefs::GetInt(SavedKey(key, field), current ? 1 : 0) == 1;
}
std::string DataStore::SavedString(std::string_view key, std::string_view field,
                                   const std::string& current) {
    return engine::PlayerPrefs::GetString(SavedKey(key, field), current);
}

engine::Color DataStore::SavedColor(std::string_view key, std::string_view field,
                                    engine::Color current) {
    engine::Color c = current;
    // Decodes into a copy and returns current itself on failure, so a half-read colour cannot get
    // out.
    return FieldValues::ToColor(SavedJson(key, field), c) ? c : current;
}

bool DataStore::ReadSavedStringList(std::string_view key, std::string_view field,
                                    std::vector<std::string>& out) {
    return FieldValues::ToStringList(SavedJson(key, field), out);
}

std::vector<std::string> DataStore::SavedStringList(std::string_view key, std::string_view field,
                                                    const std::vector<std::string>& current) {
    std::vector<std::string> out;
    return ReadSavedStringList(key, field, out) ? out : current;
}

bool DataStore::HasSaved(std::string_view key, std::string_view field) {
    return engine::PlayerPrefs::HasKey(SavedKey(key, field));
}

void DataStore::SaveInt(std::string_view key, std::string_view field, int value) {
    engine::PlayerPrefs::SetInt(SavedKey(key, field), value);
}
void DataStore::SaveFloat(std::string_view key, std::string_view field, float value) {
    engine::PlayerPrefs::SetFloat(SavedKey(key, field), value);
}
void DataStore::SaveBool(std::string_view key, std::string_view field, bool value) {
    engine::PlayerPrefs::SetInt(SavedKey(key, field), value ? 1 : 0);
}
void DataStore::SaveString(std::string_view key, std::string_view field, std::string_view value) {
    engine::PlayerPrefs::SetString(SavedKey(key, field), value);
}
void DataStore::SaveColor(std::string_view key, std::string_view field, engine::Color value) {
    // Alpha is written every time, giving four numbers: (1, 0.5, 0, 1) becomes [1.0,0.5,0.0,1.0].
    const std::string v = Json::array({value.r, value.g, value.b, value.a}).dump();
    engine::PlayerPrefs::SetString(SavedKey(key, field), v);
}
void DataStore::SaveStringList(std::string_view key, std::string_view field,
                               const std::vector<std::string>& value) {
    // An empty list is saved as [], which is distinct from having no entry. The strings must be
    // valid UTF-8, since dump throws on anything else.
    const std::string v = Json(value).dump();
    engine::PlayerPrefs::SetString(SavedKey(key, field), v);
}

}  // namespace kits::datastore
