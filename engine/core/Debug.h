#pragma once
// The engine's log. Every line goes to the registered sinks (tests read them) and, unless
// switched off, to standard error. Log lines must never carry secrets.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Object;

enum class LogType { Log, Warning, Error, Exception };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
    std::string contextName;  // name of the context object, empty when none was given
};

class Debug {
public:
    using Sink = std::function<void(const LogEntry&)>;

    static void Log(std::string_view message, const Object* context = nullptr);
    static void LogWarning(std::string_view message, const Object* context = nullptr);
    static void LogError(std::string_view message, const Object* context = nullptr);
    static void LogException(std::string_view what, const Object* context = nullptr);
    static void Write(LogType type, std::string_view message, const Object* context = nullptr);

    // Sinks are called in the order they were added; the returned id removes one.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Standard error echo: on by default, off in the test harness unless asked for.
    static void SetEchoToStderr(bool on);
    static bool EchoToStderr();
    // Lowest type that is echoed to standard error (Log by default).
    static void SetEchoLevel(LogType lowest);
};

}  // namespace engine
