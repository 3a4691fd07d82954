/*
 * Gives each entity a slot in a process-wide table, through which links find it. A link holds
 * while its generation equals the slot's; destruction raises the slot's, so old links read as
 * absent even once the slot is reused.
 */
#include "platform/scene/ref.h"

#include <stdexcept>
#include <unordered_set>

namespace vx {
namespace {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

std::vector<std::uint32_t> freeSlots;

}  // namespace

std::vector<detail::Slot> detail::slots;

const std::string* intern(std::string_view text) {
    static std::unordered_set<std::string, TextHash, std::equal_to<>> texts;
    const auto known = texts.find(text);
    // Elements of the set keep their address when it rehashes, so the pointer stays valid.
    return known != texts.end() ? &*known : &*texts.emplace(text).first;
}

void detail::Handle::throwAbsent() const {
    if (!name) throw std::runtime_error("a link that was never set is used");
    throw std::runtime_error(generation != 0 ? '"' + *name + "\" has been destroyed" : '"' + *name + "\" is missing");
}

Entity::Entity() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(detail::slots.size()));
        detail::slots.push_back({nullptr, 1});
    }
    handle_.slot = freeSlots.back();
    freeSlots.pop_back();
    detail::slots[handle_.slot].entity = this;
    handle_.generation = detail::slots[handle_.slot].generation;
}

Entity::~Entity() {
    // A link of generation 1 no longer matches the slot, now at 2.
    detail::slots[handle_.slot] = {nullptr, handle_.generation + 1};
    freeSlots.push_back(handle_.slot);
}

}  // namespace vx
