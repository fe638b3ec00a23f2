/*
 * Turns each message into a LogEntry, echoes it to standard error if its type reaches the echo
 * level, then hands it to the sinks. The four named log calls all go through Write, and sinks and
 * settings live in one process-wide LogState. A message logged from inside a sink is still echoed
 * but reaches no sink.
 */
#include "engine/core/Debug.h"

#include <cstdio>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
namespace {

struct SinkEntry {
    int id;
    Debug::Sink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool echo = true;
    LogType echoLevel = LogType::Log;
    bool inSink = false;
};

// Built on first use, so logging also works from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogType type) {
    switch (type) {
        case LogType::Log: return "";
        case LogType::Warning: return "warning: ";
        case LogType::Error: return "error: ";
        case LogType::Exception: return "exception: ";
    }
    return "";
}

}  // namespace

void Debug::Write(LogType type, std::string_view message, const Object* context) {
    LogState& s = State();
    LogEntry entry;
    entry.type = type;
    entry.message.assign(message);
    if (context) entry.contextName = context->GetName();
    // Relies on LogType being declared in rising severity: at level Warning, Log is dropped while
    // Error still prints.
    if (s.echo && static_cast<int>(type) >= static_cast<int>(s.echoLevel)) {
        std::fprintf(stderr, "%s%s\n", Prefix(type), entry.message.c_str());
    }
    // A sink that logs must not recurse into the sinks again.
    if (s.inSink) return;
    s.inSink = true;
    // The copy lets a sink add or remove sinks; the change counts from the next message.
    auto sinks = s.sinks;
    for (auto& e : sinks) e.sink(entry);
    s.inSink = false;
}

void Debug::Log(std::string_view m, const Object* c) { Write(LogType::Log, m, c); }
void Debug::LogWarning(std::string_view m, const Object* c) { Write(LogType::Warning, m, c); }
void Debug::LogError(std::string_view m, const Object* c) { Write(LogType::Error, m, c); }
void Debug::LogException(std::string_view m, const Object* c) { Write(LogType::Exception, m, c); }

int Debug::AddSink(Sink sink) {
    LogState& s = State();
    // Ids are not reused, so removing an old id again cannot hit a newer sink.
    int id = s.nextId++;
    s.sinks.push_back({id, std::move(sink)});
    return id;
}

void Debug::RemoveSink(int id) {
    auto& v = State().sinks;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->id == id) {
            v.erase(it);
            return;
        }
    }
}

void Debug::SetEchoToStderr(bool on) { State().echo = on; }
bool Debug::EchoToStderr() { return State().echo; }
void Debug::SetEchoLevel(LogType lowest) { State().echoLevel = lowest; }

}  // namespace engine
