/*
 * Collects engine log entries through a sink that lives exactly as long as the recorder, and
 * answers questions by scanning the stored list.
 */
#include "tests/support/LogRecorder.h"

namespace testsupport {

LogRecorder::LogRecorder() {
    // The sink holds this object's address, which is why the recorder cannot be copied.
    sink_ = engine::Debug::AddSink([this](const engine::LogEntry& e) { entries_.push_back(e); });
}

LogRecorder::~LogRecorder() { engine::Debug::RemoveSink(sink_); }

int LogRecorder::Count(std::string_view text) const {
    int n = 0;
    // An empty text is found in every message, so it counts all entries.
    for (auto& e : entries_)
        if (e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogRecorder::Count(std::string_view text, engine::LogType type) const {
    int n = 0;
    for (auto& e : entries_)
        if (e.type == type && e.message.find(text) != std::string::npos) ++n;
    return n;
}

int LogRecorder::Errors() const {
    int n = 0;
    for (auto& e : entries_)
        if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception) ++n;
    return n;
}

std::string LogRecorder::Dump() const {
    // Indexed by the numeric value of LogType, so the order must follow that enum.
    static const char* names[] = {"log", "warning", "error", "exception"};
    std::string out;
    for (auto& e : entries_) {
        out += names[static_cast<int>(e.type)];
        out += ": ";
        out += e.message;
        out += '\n';
    }
    return out;
}

}  // namespace testsupport
