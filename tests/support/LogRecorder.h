#pragma once
// Records the engine's log lines for a test to read.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Debug.h"

namespace testsupport {

class LogRecorder {
public:
    LogRecorder();
    ~LogRecorder();
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    const std::vector<engine::LogEntry>& entries() const { return entries_; }
    void Clear() { entries_.clear(); }
    // Lines that contain `text` (of the given type, or of any type).
    int Count(std::string_view text) const;
    int Count(std::string_view text, engine::LogType type) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    int Errors() const;
    // Every line, one per row, for failure messages.
    std::string Dump() const;

private:
    int sink_;
    std::vector<engine::LogEntry> entries_;
};

}  // namespace testsupport
