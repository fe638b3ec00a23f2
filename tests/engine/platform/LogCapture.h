/*
 * Copies log entries into a vector through a registered sink, so a test can query them after the
 * calls it exercises; the id kept from registration lets the destructor take the sink out again.
 */
#pragma once
// Records the engine's log lines while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace testutil {

class LogCapture {
  public:
    LogCapture() {
        id_ = engine::Debug::AddSink([this](const engine::LogEntry& e) { entries_.push_back(e); });
    }
    ~LogCapture() { engine::Debug::RemoveSink(id_); }
    // The sink holds this object's address: a copy would receive no entries, and its destructor
    // would remove the original's sink.
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool HasError(std::string_view part) const {
        for (const auto& e : entries_) {
            if (e.type == engine::LogType::Error && e.message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    int ErrorCount() const {
        int n = 0;
        for (const auto& e : entries_)
            n += e.type == engine::LogType::Error;
        return n;
    }
    const std::vector<engine::LogEntry>& entries() const { return entries_; }

  private:
    int id_ = 0;
    std::vector<engine::LogEntry> entries_;
};

}  // namespace testutil
