#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace vx {

/// A text kept once for the whole run, so that equal names are equal pointers.
const std::string* intern(std::string_view text);

class Entity;

namespace detail {

struct Slot {
    Entity* entity = nullptr;
    std::uint32_t generation = 0;
};
/// Belongs to the process and not to a world, since static handles outlive every scene.
extern std::vector<Slot> slots;

struct Handle {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;       ///< 0 never matches a slot
    const std::string* name = nullptr;  ///< what it stood for, for the error

    Entity* get() const {
        return generation != 0 && slots[slot].generation == generation ? slots[slot].entity : nullptr;
    }
    [[noreturn]] void throwAbsent() const;
};

}  // namespace detail

/// Whatever a `Ref` can refer to: objects and components.
class Entity {
public:
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity();

    /// An object's name; for a component, the name of its object.
    const std::string& name() const { return *handle_.name; }

protected:
    Entity();

private:
    template <class>
    friend class Ref;
    friend class Object;

    detail::Handle handle_;
};

/// A link to an object or component that reads as absent once the target is destroyed.
/// Using an absent link throws an error that names the target, which ends the current handler.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : handle_(static_cast<const Entity&>(target).handle_) {}
    Ref(T* target) : Ref(target ? Ref(*target) : Ref()) {}
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>) Ref(const Ref<Derived>& other)
        : handle_(other.handle_) {}

    /// The result of a search for `wanted` that found nothing.
    static Ref missing(const std::string* wanted) {
        Ref absent;
        absent.handle_.name = wanted;
        return absent;
    }

    explicit operator bool() const { return handle_.get() != nullptr; }
    /// Null when absent. Not to be kept beyond the frame.
    T* get() const { return static_cast<T*>(handle_.get()); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = get();
        if (!target) handle_.throwAbsent();
        return *target;
    }
    friend bool operator==(const Ref& a, const Ref& b) { return a.handle_.get() == b.handle_.get(); }

private:
    template <class>
    friend class Ref;

    detail::Handle handle_;
};

}  // namespace vx
