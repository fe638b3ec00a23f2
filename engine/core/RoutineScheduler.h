#pragma once
// Runs the routines of all behaviours (see Routine.h). Internal to the engine.
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class MonoBehaviour;

class RoutineScheduler {
public:
    using Handle = std::coroutine_handle<Routine::promise_type>;

    ~RoutineScheduler();

    // Runs the routine at once up to its first wait.
    Coroutine Start(MonoBehaviour* owner, Routine routine, std::string name, uint64_t parent = 0);
    // Starts a routine awaited by the running routine `parent`; false when it ended at once.
    bool StartChild(uint64_t parent, Handle child);
    void Stop(uint64_t id);
    void StopAll(const MonoBehaviour* owner);
    void StopByName(const MonoBehaviour* owner, std::string_view name);
    bool IsRunning(uint64_t id) const { return byId_.count(id) != 0; }
    size_t count() const { return byId_.size(); }

    enum class Pass { Frame, EndOfFrame, FixedUpdate };
    void Resume(Pass pass);

private:
    struct Entry {
        uint64_t id = 0;
        Ref<MonoBehaviour> owner;
        Handle handle;
        std::string name;
        uint64_t parent = 0;
        bool running = false;
        bool stopRequested = false;
        bool finished = false;
    };
    Entry& Add(MonoBehaviour* owner, Handle h, std::string name, uint64_t parent);
    // Stops the owner's routines, only those of that name when one is given.
    void StopWhere(const MonoBehaviour* owner, const std::string_view* name);
    void Run(Entry& e);
    void Finish(Entry& e);
    bool Due(Entry& e, Pass pass);
    void Compact();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::unordered_map<uint64_t, Entry*> byId_;
    uint64_t nextId_ = 1;
    int passDepth_ = 0;
};

}  // namespace engine
