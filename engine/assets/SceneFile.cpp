/*
 * Turns scene and template JSON into live object trees, and trees back into JSON. Building makes
 * three passes over the same JSON: the first creates objects and components and records their ids,
 * the second sets transforms, the third sets component fields, so a reference may name something
 * further down the file. Any fatal problem raises one shared flag that stops the passes, and
 * whatever was built is destroyed. Game callbacks wait until Finish is given the roots that Build
 * returned. Writing also goes in two steps, numbering all the trees first and then emitting them
 * without the values that equal the defaults.
 */
#include "engine/assets/SceneFile.h"

#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Reflect.h"
#include "engine/core/Transform.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// One flag for the whole process, created on first use. It is returned by reference so that the
// getter and the setter share it.
bool& StrictFlag() {
    static bool strict = false;
    return strict;
}

// FieldError compares the start of each message with this text. A message about an unpackaged
// resource has to begin with exactly these words, or strict mode would fail the load for it.
const char* const kMissingResource = "missing resource";

// Good for one Run: the ids, roots and pending lists only grow and are not cleared. The JSON
// handed to Run must stay alive and unchanged until it returns, because the pending lists point
// into it.
class Builder : public DeserializeContext {
  public:
    Builder(Scene* scene, std::string label) : scene_(scene), label_(std::move(label)) {}

    // Every transform is set before the first component field is read. The failed_ checks between
    // the passes keep a broken file from going further.
    std::optional<std::vector<GameObject*>> Run(const Json& file) {
        try {
            Top(file);
            if (!failed_)
                for (auto& t : transforms_)
                    ReadTransform(t);
            if (!failed_)
                for (auto& c : components_)
                    ReadComponent(c);
        } catch (const std::exception& ex) {
            // JSON accessors and field readers may throw. Turning that into a failed load sends it
            // through the same cleanup as any other error.
            Fatal(std::string("unreadable value (") + ex.what() + ")");
        }
        if (failed_) {
            // A root enters roots_ as soon as it exists, so trees that were only half built are
            // reached here too.
            for (GameObject* root : roots_)
                Object::DestroyImmediate(root);
            return std::nullopt;
        }
        return roots_;
    }

    // An unknown id gives null. Fields are read after the whole file has been created, so null
    // means that the file has no such id, not that it comes later.
    Object* ResolveLocal(int64_t id) override {
        auto it = ids_.find(id);
        return it == ids_.end() ? nullptr : it->second;
    }
    Object* LoadAsset(const std::string& path, const TypeInfo& wanted) override {
        return Resources::Load(path, wanted);
    }
    // Only a message that starts with the marker text counts as a missing resource; the same words
    // further in do not. Everything else goes through Problem and can fail the load in strict
    // mode.
    void FieldError(const std::string& message) override {
        // A resource that is not packaged reads as none: worth a warning, never a failed load.
        if (message.rfind(kMissingResource, 0) == 0) {
            Debug::LogWarning(label_ + ": " + where_ + ": " + message);
            return;
        }
        Problem(where_ + ": " + message);
    }

  private:
    struct PendingTransform {
        // Points into the caller's JSON, which is not copied.
        const Json* block;
        Transform* transform;
        std::string where;
    };
    struct PendingComponent {
        const Json* block;
        Component* component;
        std::string where;
    };

    // Logs only the first failure, since later ones are often its consequences. It sets a flag and
    // returns, so callers must leave by themselves and loops must test failed_. The same holds
    // after Problem, which ends here in strict mode.
    void Fatal(const std::string& message) {
        if (!failed_) Debug::LogError("Cannot load '" + label_ + "': " + message);
        failed_ = true;
    }
    // Unknown fields and values that do not fit: a warning, or in strict mode a failed load.
    void Problem(const std::string& message) {
        if (StrictFlag()) {
            Fatal(message);
            return;
        }
        Debug::LogWarning(label_ + ": " + message);
    }

    void Top(const Json& file) {
        if (!file.is_object()) return Fatal("the file is not a JSON object");
        for (auto it = file.begin(); it != file.end(); ++it)
            if (it.key() != "objects") Problem("unknown key '" + it.key() + "' at the top");
        auto objects = file.find("objects");
        // A file without "objects" is valid and empty: Run then gives an empty list, not nullopt.
        if (objects == file.end()) return;
        if (!objects->is_array()) return Fatal("'objects' is not a list");
        for (const Json& o : *objects) {
            if (failed_) return;
            CreateObject(o, nullptr, "");
        }
    }

    // Objects, transforms and components share one set of ids, so an object with id 1 and a
    // component with id 1 clash and the load fails. A block without an id is accepted; nothing in
    // the file can refer to it. False means that Fatal was already called.
    bool Register(const Json& block, Object* o, const std::string& where) {
        auto id = block.find("id");
        if (id == block.end()) return true;
        if (!id->is_number_integer()) {
            Fatal("the id of '" + where + "' is not a whole number");
            return false;
        }
        if (!ids_.emplace(id->get<int64_t>(), o).second) {
            Fatal("the id " + std::to_string(id->get<int64_t>()) + " is used twice ('" + where +
                  "')");
            return false;
        }
        return true;
    }

    // Creates the object, then its components in file order, then its children by recursion.
    // Active state, tag and layer are set at once because they refer to nothing else; transform
    // values and component fields are queued for the later passes. The path, such as "Car/Wheel",
    // serves the log messages.
    void CreateObject(const Json& o, Transform* parent, const std::string& parentPath) {
        if (!o.is_object())
            return Fatal("an object under '" + (parentPath.empty() ? "the top" : parentPath) +
                         "' is not a JSON object");
        std::string name = "GameObject";
        if (auto n = o.find("name"); n != o.end()) {
            if (!n->is_string()) return Fatal("an object's name is not a text");
            name = n->get<std::string>();
        }
        std::string path = parentPath.empty() ? name : parentPath + "/" + name;

        // The transform's class has to be settled before the object is made, since the object is
        // constructed with it. A bad type is therefore refused while there is nothing of this
        // object to undo.
        const TypeInfo* transformType = &Transform::StaticType();
        const Json* transformBlock = nullptr;
        if (auto t = o.find("transform"); t != o.end()) {
            if (!t->is_object())
                return Fatal("the transform of '" + path + "' is not a JSON object");
            transformBlock = &*t;
            if (auto ty = t->find("type"); ty != t->end()) {
                const TypeInfo* info =
                    ty->is_string() ? TypeInfo::Find(ty->get<std::string>()) : nullptr;
                if (!info || !info->IsA(Transform::StaticType()) || !info->CanCreate())
                    return Fatal("unknown transform type " + ty->dump() + " on object '" + path +
                                 "'");
                transformType = info;
            }
        }

        GameObject* go = Engine::Get().NewConstructionObject(name, transformType, scene_, parent);
        // Must come before the next step that can fail, because Run destroys only what it finds in
        // roots_. A child is not listed; it hangs under its parent.
        if (!parent) roots_.push_back(go);
        if (!Register(o, go, path)) return;
        // Without a transform block the new transform keeps its initial values and nothing is
        // queued. An id in the block is registered for the transform itself, beside the object's
        // own id.
        if (transformBlock) {
            if (!Register(*transformBlock, go->transform(), path + " (transform)")) return;
            transforms_.push_back({transformBlock, go->transform(), path});
        }

        // Goes over all keys, not just the expected ones, so that a misspelt key is reported.
        for (auto it = o.begin(); it != o.end(); ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            if (key == "name" || key == "transform" || key == "id" || key == "components" ||
                key == "children")
                continue;
            if (key == "active") {
                if (!v.is_boolean())
                    Problem("'" + path + "': 'active' is not true or false");
                else if (!v.get<bool>())
                    go->SetActive(false);
            } else if (key == "tag") {
                if (!v.is_string())
                    Problem("'" + path + "': 'tag' is not a text");
                else
                    go->set_tag(v.get<std::string>());
            } else if (key == "layer") {
                // Compared as long long before it is narrowed: 4294967297 read as an int would
                // wrap to 1 and pass for a valid layer.
                if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 31)
                    Problem("'" + path + "': the layer " + v.dump() + " is not 0 to 31");
                else
                    go->set_layer(v.get<int>());
            } else {
                Problem("'" + path + "': unknown key '" + key + "'");
            }
            // In strict mode the Problem calls above may have failed the load.
            if (failed_) return;
        }

        if (auto cs = o.find("components"); cs != o.end()) {
            if (!cs->is_array()) return Fatal("the components of '" + path + "' are not a list");
            for (const Json& c : *cs) {
                if (!c.is_object())
                    return Fatal("a component of '" + path + "' is not a JSON object");
                auto ty = c.find("type");
                if (ty == c.end() || !ty->is_string())
                    return Fatal("a component of '" + path + "' has no type");
                std::string typeName = ty->get<std::string>();
                const TypeInfo* info = TypeInfo::Find(typeName);
                // The type must be known, be a component and be creatable. Transforms are refused
                // here because the object already has one, chosen by its "transform" block.
                if (!info || !info->IsA(Component::StaticType()) ||
                    info->IsA(Transform::StaticType()) || !info->CanCreate())
                    return Fatal("unknown component type '" + typeName + "' on object '" + path +
                                 "'");
                Component* comp = go->AddComponent(*info);
                if (!comp)
                    return Fatal("the component '" + typeName + "' of '" + path +
                                 "' cannot be added");
                std::string where = path + " (" + typeName + ")";
                if (!Register(c, comp, where)) return;
                // The fields wait until all objects exist, as they may refer to one that is
                // created later.
                components_.push_back({&c, comp, where});
            }
        }
        if (auto ch = o.find("children"); ch != o.end()) {
            if (!ch->is_array()) return Fatal("the children of '" + path + "' are not a list");
            for (const Json& c : *ch) {
                if (failed_) return;
                CreateObject(c, go->transform(), path);
            }
        }
    }

    // The field may be declared by a base class, and its reader expects a pointer to that class,
    // hence the Upcast. Passing the builder itself lets the reader resolve ids, load assets and
    // report errors.
    void ReadField(const TypeInfo& type, Object* owner, const std::string& key, const Json& value) {
        const FieldInfo* f = type.FindField(key);
        if (!f) return Problem(where_ + ": unknown field '" + key + "' of " + type.name());
        f->read(f->declaringType->Upcast(owner), value, *this);
    }

    // The local position, scale and rotation go through the transform's setters; any other key is
    // looked up among the registered fields of its actual class. If a block holds both
    // localEulerAngles and localRotation, the one visited last wins.
    void ReadTransform(const PendingTransform& p) {
        where_ = p.where;
        Transform* t = p.transform;
        for (auto it = p.block->begin(); it != p.block->end() && !failed_; ++it) {
            const std::string& key = it.key();
            const Json& v = it.value();
            if (key == "type" || key == "id") continue;
            if (key == "localPosition" || key == "localScale" || key == "localEulerAngles") {
                Vector3 value;
                if (!FieldTraits<Vector3>::Read(value, v, *this)) {
                    // A value that does not fit is skipped, so the transform keeps what it had.
                    Problem(where_ + ": '" + key + "' is not three numbers");
                    continue;
                }
                if (key == "localPosition")
                    t->set_localPosition(value);
                else if (key == "localScale")
                    t->set_localScale(value);
                else
                    t->set_localEulerAngles(value);
            } else if (key == "localRotation") {
                Quaternion q;
                if (!FieldTraits<Quaternion>::Read(q, v, *this))
                    Problem(where_ + ": 'localRotation' is not four numbers");
                else
                    t->set_localRotation(q);
            } else {
                ReadField(t->GetType(), t, key, v);
            }
        }
    }

    void ReadComponent(const PendingComponent& p) {
        where_ = p.where;
        for (auto it = p.block->begin(); it != p.block->end() && !failed_; ++it) {
            const std::string& key = it.key();
            if (key == "type" || key == "id") continue;
            // A stray key beside "fields" is only a Problem, but "fields" of the wrong shape is
            // fatal even outside strict mode.
            if (key != "fields") {
                Problem(where_ + ": unknown key '" + key + "'");
                continue;
            }
            if (!it.value().is_object()) {
                Fatal("the fields of '" + where_ + "' are not a JSON object");
                return;
            }
            const TypeInfo& type = p.component->GetType();
            for (auto f = it.value().begin(); f != it.value().end() && !failed_; ++f)
                ReadField(type, p.component, f.key(), f.value());
        }
    }

    Scene* scene_;
    std::string label_;
    bool failed_ = false;
    // The block being read, for messages. ReadTransform and ReadComponent set it before they read
    // any field, and FieldError relies on it.
    std::string where_;
    std::unordered_map<int64_t, Object*> ids_;
    std::vector<GameObject*> roots_;
    std::vector<PendingTransform> transforms_;
    std::vector<PendingComponent> components_;
};

// Numbers all the trees before writing any of them, so a reference to an object that is written
// later already has its id.
class Writer : public SerializeContext {
  public:
    Json Run(const std::vector<const GameObject*>& roots) {
        for (const GameObject* r : roots)
            Number(r);
        Json objects = Json::array();
        for (const GameObject* r : roots)
            objects.push_back(WriteObject(r));
        return Json{{"objects", std::move(objects)}};
    }

    // Number gives transforms no id of their own, so a reference to one is written with its
    // object's id. Null and anything outside the written trees give -1.
    int64_t LocalIdOf(const Object* o) override {
        if (auto* t = dynamic_cast<const Transform*>(o)) o = t->gameObject();
        auto it = ids_.find(o);
        return it == ids_.end() ? -1 : it->second;
    }
    std::string AssetPathOf(const Object* o) override { return Resources::PathOf(o); }

  private:
    // Ids run through the object, its components, then its children. A Car with one component and
    // a child Wheel gets Car 1, the component 2 and Wheel 3.
    void Number(const GameObject* go) {
        ids_[go] = next_++;
        for (auto& c : go->components())
            if (c.get() != go->transform()) ids_[c.get()] = next_++;
        for (Transform* child : go->transform()->children())
            Number(child->gameObject());
    }

    // Keeps one fresh instance per class for the writer's lifetime, so it is not made again for
    // each object. A null result of Create is kept as well.
    const Object* DefaultOf(const TypeInfo& type) {
        auto it = defaults_.find(&type);
        if (it == defaults_.end()) it = defaults_.emplace(&type, type.Create()).first;
        return it->second.get();
    }

    // Fields that differ from a fresh instance of the class.
    void WriteFields(const Object* o, Json& out) {
        // When there is no default instance, every field is written.
        const Object* def = DefaultOf(o->GetType());
        for (const FieldInfo* f : o->GetType().AllFields()) {
            const void* mine = f->declaringType->Upcast(o);
            const void* base = def ? f->declaringType->Upcast(def) : nullptr;
            if (base && f->equals(mine, base)) continue;
            Json v;
            f->write(mine, v, *this);
            if (base) {
                // A reference that leaves the tree writes as none, which may be the default.
                Json d;
                f->write(base, d, *this);
                if (d == v) continue;
            }
            out[f->name] = std::move(v);
        }
    }

    static Json Vec(const Vector3& v) { return Json::array({v.x, v.y, v.z}); }

    Json WriteObject(const GameObject* go) {
        Json j = Json::object();
        j["id"] = ids_[go];
        j["name"] = go->GetName();
        if (!go->activeSelf()) j["active"] = false;
        if (go->tag() != "Untagged") j["tag"] = go->tag();
        if (go->layer() != 0) j["layer"] = go->layer();

        const Transform* t = go->transform();
        Json tb = Json::object();
        // The type is named only for a class other than plain Transform, which is what the reader
        // assumes when the key is absent.
        if (&t->GetType() != &Transform::StaticType()) tb["type"] = t->GetType().name();
        if (t->localPosition() != Vector3::zero()) tb["localPosition"] = Vec(t->localPosition());
        if (t->localRotation() != Quaternion::identity()) {
            // Rounded so that a read-write cycle gives the same text again.
            Vector3 e = t->localEulerAngles();
            // Keeps four decimals. An angle just below a full turn can round up to 360, which is
            // folded back: 359.99997 becomes 360 and then 0.
            auto r = [](float a) {
                float v = std::round(a * 10000.0f) / 10000.0f;
                return v >= 360.0f ? v - 360.0f : v;
            };
            tb["localEulerAngles"] = Vec(Vector3(r(e.x), r(e.y), r(e.z)));
        }
        if (t->localScale() != Vector3::one()) tb["localScale"] = Vec(t->localScale());
        // Registered fields share the block with the local values, which is where ReadTransform
        // looks for them.
        WriteFields(t, tb);
        if (!tb.empty()) j["transform"] = std::move(tb);

        Json comps = Json::array();
        for (auto& c : go->components()) {
            // The transform is in the component list too, but it has its own block and was not
            // numbered.
            if (c.get() == t) continue;
            Json cj = Json::object();
            cj["id"] = ids_[c.get()];
            cj["type"] = c->GetType().name();
            Json fields = Json::object();
            WriteFields(c.get(), fields);
            if (!fields.empty()) cj["fields"] = std::move(fields);
            comps.push_back(std::move(cj));
        }
        if (!comps.empty()) j["components"] = std::move(comps);

        Json kids = Json::array();
        for (Transform* child : t->children())
            kids.push_back(WriteObject(child->gameObject()));
        if (!kids.empty()) j["children"] = std::move(kids);
        return j;
    }

    std::unordered_map<const Object*, int64_t> ids_;
    std::unordered_map<const TypeInfo*, std::unique_ptr<Object>> defaults_;
    int64_t next_ = 1;
};

}  // namespace

bool SceneFile::strict() {
    return StrictFlag();
}
void SceneFile::set_strict(bool strict) {
    StrictFlag() = strict;
}

std::optional<Json> SceneFile::Parse(std::string_view text, const std::string& label) {
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
        // Parse again for the reason; the first pass stays exception-free for the common case.
        std::string why = "malformed JSON";
        try {
            Json again = Json::parse(text);
        } catch (const std::exception& ex) {
            // The library's message tells where in the text parsing stopped.
            why += std::string(" (") + ex.what() + ")";
        }
        Debug::LogError("Cannot load '" + label + "': " + why);
        return std::nullopt;
    }
    return j;
}

std::optional<std::vector<GameObject*>> SceneFile::Build(const Json& file, Scene* scene,
                                                         const std::string& label) {
    Builder b(scene, label);
    return b.Run(file);
}

void SceneFile::Finish(const std::vector<GameObject*>& roots) {
    // Finishing a root runs game callbacks, and one of them may destroy a root that is still
    // waiting. The Ref then gives null and that root is skipped, where a raw pointer would dangle.
    std::vector<Ref<GameObject>> refs(roots.begin(), roots.end());
    for (auto& r : refs)
        if (GameObject* go = r.get()) Engine::Get().FinishConstruction(go);
}

std::optional<std::vector<GameObject*>> SceneFile::Load(const Json& file, Scene* scene,
                                                        const std::string& label) {
    auto roots = Build(file, scene, label);
    if (roots) Finish(*roots);
    return roots;
}

Json SceneFile::Write(const std::vector<const GameObject*>& roots) {
    // A new writer for each call: ids start at 1 again and have no tie to the ids of a file the
    // objects came from.
    Writer w;
    return w.Run(roots);
}

}  // namespace engine
