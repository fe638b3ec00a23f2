#pragma once
// The single argument of a call by name (SendMessage, notifications, stored listeners).
// Pointers to engine objects travel as Object* so that a handler may take any class of the
// object; numbers convert between kinds; texts travel as std::string.
#include <any>
#include <string>
#include <type_traits>

namespace engine {

class Object;

template <class V>
std::any MakeArg(V&& value) {
    using D = std::decay_t<V>;
    if constexpr (std::is_pointer_v<D> &&
                  std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<D>>>) {
        return std::any(static_cast<Object*>(const_cast<std::remove_cv_t<std::remove_pointer_t<D>>*>(value)));
    } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
        return std::any(std::string(value));
    } else if constexpr (std::is_array_v<std::remove_reference_t<V>>) {
        return std::any(std::string(value));
    } else {
        return std::any(std::forward<V>(value));
    }
}

namespace detail {

template <class N>
bool NumberFromAny(const std::any& a, N& out) {
    if (auto p = std::any_cast<int>(&a)) { out = static_cast<N>(*p); return true; }
    if (auto p = std::any_cast<float>(&a)) { out = static_cast<N>(*p); return true; }
    if (auto p = std::any_cast<double>(&a)) { out = static_cast<N>(*p); return true; }
    if (auto p = std::any_cast<bool>(&a)) { out = static_cast<N>(*p); return true; }
    if (auto p = std::any_cast<long>(&a)) { out = static_cast<N>(*p); return true; }
    if (auto p = std::any_cast<long long>(&a)) { out = static_cast<N>(*p); return true; }
    if (auto p = std::any_cast<unsigned>(&a)) { out = static_cast<N>(*p); return true; }
    return false;
}

// Converts the argument to the parameter type P (decayed). False when it does not fit.
template <class P>
bool ArgAs(const std::any& a, P& out) {
    if (!a.has_value()) {
        out = P{};
        return true;
    }
    if constexpr (std::is_pointer_v<P> &&
                  std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<P>>>) {
        using U = std::remove_cv_t<std::remove_pointer_t<P>>;
        if (auto p = std::any_cast<Object*>(&a)) {
            if (!*p) { out = nullptr; return true; }
            out = dynamic_cast<U*>(*p);
            return out != nullptr;
        }
        if (std::any_cast<std::nullptr_t>(&a)) { out = nullptr; return true; }
        if (auto p = std::any_cast<U*>(&a)) { out = *p; return true; }
        return false;
    } else if constexpr (std::is_arithmetic_v<P> || std::is_enum_v<P>) {
        if constexpr (std::is_enum_v<P>) {
            if (auto p = std::any_cast<P>(&a)) { out = *p; return true; }
            long long v = 0;
            if (!NumberFromAny(a, v)) return false;
            out = static_cast<P>(v);
            return true;
        } else {
            return NumberFromAny(a, out);
        }
    } else if constexpr (std::is_same_v<P, std::string>) {
        if (auto p = std::any_cast<std::string>(&a)) { out = *p; return true; }
        if (auto p = std::any_cast<const char*>(&a)) { out = *p; return true; }
        return false;
    } else {
        if (auto p = std::any_cast<P>(&a)) { out = *p; return true; }
        if constexpr (std::is_pointer_v<P>) {
            // A value held by pointer: a handler taking `const T*` gets the held value.
            using U = std::remove_cv_t<std::remove_pointer_t<P>>;
            if (auto p = std::any_cast<U>(&a)) { out = const_cast<U*>(p); return true; }
        }
        return false;
    }
}

}  // namespace detail
}  // namespace engine
