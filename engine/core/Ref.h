#pragma once
// Weak handles to engine objects. Every stored reference to an object, a component or a
// transform is a Ref<T>: it reads as null once its target has been destroyed, so nothing keeps
// a dangling pointer across frames. A slot table with generation counters backs them (no
// reference counting); all access happens on the main thread.
#include <cstdint>
#include <functional>
#include <type_traits>

namespace engine {

class Object;

namespace detail {

struct HandleSlot {
    Object* object = nullptr;
    uint32_t generation = 1;
    uint32_t nextFree = 0;
};

// Index 0 is never handed out, so a default Ref{0, 0} is null without a lookup.
struct HandleTable {
    static uint32_t Acquire(Object* object, uint32_t& generation);
    static void Release(uint32_t index);
    static Object* Resolve(uint32_t index, uint32_t generation) {
        if (index == 0 || index >= size_) return nullptr;
        const HandleSlot& s = slots_[index];
        return s.generation == generation ? s.object : nullptr;
    }
    static HandleSlot* slots_;
    static uint32_t size_;
};

}  // namespace detail

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Assign(target); }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) {
        Assign(other.get());
    }

    Ref& operator=(T* target) {
        Assign(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        index_ = generation_ = 0;
        return *this;
    }

    // The live target, or null when it was never set or has been destroyed.
    T* get() const {
        Object* o = detail::HandleTable::Resolve(index_, generation_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }

    // True when the handle was set once, whether or not the target still lives.
    bool WasSet() const { return index_ != 0; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.get() == nullptr; }

private:
    template <class U>
    friend class Ref;
    void Assign(T* target);

    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine

#include "engine/core/Object.h"

namespace engine {

template <class T>
void Ref<T>::Assign(T* target) {
    if (!target) {
        index_ = generation_ = 0;
        return;
    }
    const Object* o = target;
    index_ = o->handleIndex_;
    generation_ = o->handleGeneration_;
}

}  // namespace engine

