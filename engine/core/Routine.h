#pragma once
// Routines: C++20 coroutines run by the engine across frames, as the original engine's
// coroutines. A routine is a member function returning engine::Routine:
//
//     engine::Routine Blink(int times) {
//         for (int i = 0; i < times; ++i) {
//             light->set_enabled(!light->enabled());
//             co_await engine::WaitForSeconds(0.5f);
//         }
//     }
//     ... StartCoroutine(Blink(3));
//
// StartCoroutine runs it at once up to its first wait. It may await: nullptr or NextFrame{}
// (the next frame), WaitForEndOfFrame{}, WaitForFixedUpdate{}, WaitForSeconds (scaled time),
// WaitForSecondsRealtime, WaitUntil / WaitWhile (checked once a frame after Update), an
// asynchronous operation (shared_ptr to a YieldInstruction), another Routine (started at once,
// the caller waits for its end) or a Coroutine handle. Routines stop when their object is
// deactivated or destroyed, or by StopCoroutine / StopAllCoroutines; disabling the component
// does not stop them.
//
// Safety rules (g++ 12): no coroutine lambdas with captures; parameters by value, never by
// reference, since the routine outlives the call that made it.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>

namespace engine {

class MonoBehaviour;

// Base of things a routine can wait on that finish on their own (scene loads, web requests).
class YieldInstruction {
public:
    virtual ~YieldInstruction() = default;
    virtual bool keepWaiting() const = 0;
};

struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitForFixedUpdate {};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
};
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
    std::function<bool()> predicate;
};

// Handle of a started routine, for StopCoroutine and for waiting on it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(uint64_t id) : id_(id) {}
    uint64_t id() const { return id_; }
    explicit operator bool() const { return id_ != 0; }
    // True while the routine has not ended.
    bool IsRunning() const;

private:
    uint64_t id_ = 0;
};

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, FixedUpdate, ScaledTime, RealTime, Until, Routine };

struct WaitState {
    WaitKind kind = WaitKind::None;
    int frame = 0;        // frame in which the wait began
    double until = 0;     // for the timed waits
    bool whileMode = false;
    std::function<bool()> predicate;
    std::shared_ptr<YieldInstruction> instruction;
    uint64_t routine = 0;  // the routine waited for
};

}  // namespace detail

class Routine {
public:
    struct promise_type {
        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        struct Awaiter {
            promise_type* promise;
            bool ready;
            bool await_ready() const noexcept { return ready; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };
        struct ChildAwaiter {
            promise_type* promise;
            std::coroutine_handle<promise_type> child;
            bool await_ready() const noexcept { return false; }
            bool await_suspend(std::coroutine_handle<>) noexcept;
            void await_resume() const noexcept {}
        };

        Awaiter await_transform(std::nullptr_t);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitForFixedUpdate);
        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(std::shared_ptr<YieldInstruction> op);
        template <class Y>
            requires std::is_base_of_v<YieldInstruction, Y>
        Awaiter await_transform(std::shared_ptr<Y> op) {
            return await_transform(std::static_pointer_cast<YieldInstruction>(std::move(op)));
        }
        Awaiter await_transform(Coroutine c);
        ChildAwaiter await_transform(Routine&& child);

        detail::WaitState wait;
        uint64_t entry = 0;  // the scheduler's id of this routine
        bool failed = false;
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = o.handle_;
            o.handle_ = nullptr;
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the coroutine to the scheduler.
    std::coroutine_handle<promise_type> Release() {
        auto h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = nullptr;
    }
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace engine
