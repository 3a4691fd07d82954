/*
 * Owns the objects and services and drives them one frame at a time. `step` advances the clocks,
 * starts new components, then runs physics, frame handlers, due tasks and animation, and ends with
 * destruction and a possible scene switch. New components wait in `added_` until the builder that
 * made them is done, and are started in batches after that. Destruction is queued as well, so
 * objects doomed during a frame stay usable until its end.
 */
#include "platform/scene/world.h"

#include <algorithm>

#include <malloc.h>

#include "platform/scene/component.h"

namespace vx {
namespace {

constexpr float heldProgress = 0.9f;
// From 0 a load climbs for about nine frames, then the switch comes in the next.
constexpr float progressPerFrame = 0.1f;

void collectBranch(Object& top, std::vector<Object*>& branch) {
    branch.push_back(&top);
    for (Object* child : top.children()) collectBranch(*child, branch);
}

}  // namespace

World::World(std::uint64_t seed) : random_(seed) {}

// Repeats while farewells create new objects. Services go afterwards, last one first, so they are
// still there for `onDestroyed`.
World::~World() {
    while (!objects_.empty()) destroyRoots(true);
    while (!services_.empty()) services_.pop_back();
}

// One frame

template <class Handler>
void World::runPass(Pass pass, Handler handler) {
    std::vector<Component*>& members = passes_[static_cast<std::size_t>(pass)];
    bool someDropOut = false;
    // By index, since a handler may add components; those are not started yet, so they wait.
    for (std::size_t i = 0; i < members.size(); ++i) {
        Component& component = *members[i];
        if (!component.live_ || !component.started_ || (held() && !component.object().persistent())) continue;
        guarded(component.name(), [&] { handler(component); });
        someDropOut |= component.skips(pass);
    }
    // Erased after the walk, since removing one midway would shift the next into a place already
    // passed.
    if (someDropOut) std::erase_if(members, [pass](const Component* each) { return each->skips(pass); });
}

void World::step() {
    // Without focus no clock advances, not even real time, which is counted in frames.
    if (!focused_) return;
    ++time_.frame_;
    tellServices(&Service::beginFrame);
    time_.delta_ = time_.stopped() ? 0 : static_cast<double>(time_.scale) / Time::framesPerSecond;
    time_.now_ += time_.delta_;

    runStarts();
    runPhysics();
    runPass(Pass::Frame, [](Component& each) { each.frame(); });
    scheduler_.runDue();
    runStarts();  // so that what this frame has shown is never drawn before its start
    tellServices(&Service::animate);
    runPass(Pass::Animate, [](Component& each) { each.animate(); });
    runPass(Pass::AfterFrame, [](Component& each) { each.afterFrame(); });
    tellServices(&Service::immediatePass);
    // Before destruction, so routines of objects destroyed in this frame still get their frame
    // end.
    scheduler_.runFrameEnd();
    runDestruction();
    tellServices(&Service::endFrame);
    advanceLoad();
}

void World::runStarts() {
    while (!added_.empty() || !starting_.empty()) {
        createAddedSince(0);
        // Emptied first, so whatever a start queues lands in the next round of the loop rather
        // than in the batch being walked.
        std::vector<Ref<Component>> batch = std::exchange(starting_, {});
        // An absent link equals null, so components that died while queued drop out before the
        // sort reads through the links.
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Ref<Component>& each) { return each->order_; });
        for (const Ref<Component>& component : batch) {
            // Marked before its start runs, so one queued twice starts once; one that is not live
            // leaves the batch unmarked.
            if (!component->live_ || std::exchange(component->started_, true)) continue;
            component->guard([&] { component->start(); });
        }
    }
}

void World::runPhysics() {
    // Carries the remainder over: with frames of 0.0167 and steps of 0.02, the first frame makes
    // no step, the second makes one and leaves about 0.013. `physicsDelta` must be above zero for
    // the loop to end.
    for (unsimulated_ += time_.delta_; unsimulated_ >= time_.physicsDelta; unsimulated_ -= time_.physicsDelta) {
        runPass(Pass::PhysicsStep, [](Component& each) { each.physicsStep(); });
        tellServices(&Service::physicsStep);
    }
}

void World::drawOverlays(Overlay& overlay) {
    runPass(Pass::Overlay, [&overlay](Component& each) { each.drawOverlay(overlay); });
}

// Making objects

Object& World::create(std::string_view name) {
    const std::uint64_t order = ++lastOrder_;
    Object& object = *objects_.emplace_hint(objects_.end(), order, new Object(*this, name, order))->second;
    byName_[&object.name()].emplace(order, &object);
    return object;
}

Object& World::instantiate(const Template& recipe, const Pose& pose) {
    if (!recipe) throw std::runtime_error("a template that was never set is used");
    Object& root = create(recipe.name + "(Clone)").setPose(pose);
    build([&](World&) { recipe.build(root); });
    return root;
}

void World::build(const SceneBuilder& builder) {
    // Limits creation to what this builder adds, even inside another build: with three waiting and
    // two added, entries 3 and 4 are created and the first three go on waiting.
    const std::size_t first = added_.size();
    builder(*this);
    createAddedSince(first);
}

void World::enlist(Component& component) {
    component.order_ = ++lastOrder_;
    added_.emplace_back(component);
    for (std::vector<Component*>& members : passes_) members.push_back(&component);
}

void World::createAddedSince(std::size_t first) {
    std::vector<Ref<Component>> batch(added_.begin() + static_cast<std::ptrdiff_t>(first), added_.end());
    added_.resize(first);
    std::erase(batch, nullptr);
    for (const Ref<Component>& component : batch) {
        component->built_ = true;
        component->refresh();
    }
}

// Lookups

Ref<Object> World::firstActive(const Index& index, std::string_view key) {
    const std::string* wanted = intern(key);
    if (const auto entry = index.find(wanted); entry != index.end()) {
        for (const auto& [order, object] : entry->second) {
            // Entries are sorted by order of making, so the oldest active object answers.
            if (object->activeInScene()) return object;
        }
    }
    return Ref<Object>::missing(wanted);
}

std::vector<Ref<Object>> World::allActive(const Index& index, std::string_view key) {
    std::vector<Ref<Object>> found;
    if (const auto entry = index.find(intern(key)); entry != index.end()) {
        for (const auto& [order, object] : entry->second) {
            if (object->activeInScene()) found.emplace_back(object);
        }
    }
    return found;
}

Ref<Object> World::find(std::string_view name) const { return firstActive(byName_, name); }
Ref<Object> World::findWithTag(std::string_view tag) const { return firstActive(byTag_, tag); }
std::vector<Ref<Object>> World::allWithTag(std::string_view tag) const { return allActive(byTag_, tag); }
std::vector<Ref<Object>> World::allNamed(std::string_view name) const { return allActive(byName_, name); }

void World::retag(Object& object, const std::string* tag) {
    if (!object.tag_->empty()) byTag_[object.tag_].erase(object.order_);
    object.tag_ = tag;
    if (!tag->empty()) byTag_[tag].emplace(object.order_, &object);
}

// Destruction

void World::runDestruction() {
    std::erase_if(expiring_, [this](const Expiry& expiry) {
        // Asked for in frame 10 with no delay, it goes in frame 11 at the earliest, and not while
        // the game stands still.
        const bool due = expiry.askedInFrame < time_.frame() && expiry.due <= time_.now() && !time_.stopped();
        if (due) doomed_.push_back(expiry.object);
        return due || !expiry.object;
    });
    while (!doomed_.empty()) destroyNow(std::exchange(doomed_, {}));
}

void World::destroyNow(const std::vector<Ref<Object>>& tops) {
    // Every farewell is said while all the links still hold.
    std::vector<Object*> leaving;
    for (const Ref<Object>& top : tops) {
        if (!top || std::exchange(top->dying_, true)) continue;
        top->updateActivity();
        leaving.push_back(top.get());
    }
    std::vector<Object*> dead;
    // All are unlinked before any branch is collected; otherwise a doomed child of a doomed parent
    // would be listed twice and destroyed twice.
    for (Object* top : leaving) unlink(*top);
    for (Object* top : leaving) collectBranch(*top, dead);
    for (Object* object : dead) {
        object->dying_ = true;
        for (const auto& component : object->components_) {
            if (component->created_) component->guard([&] { component->onDestroyed(); });
        }
    }

    // These lists hold plain pointers, so they are cleared while the components still exist.
    for (std::vector<Component*>& members : passes_) {
        std::erase_if(members, [](const Component* each) { return each->object().dying_; });
    }
    for (Object* object : dead) {
        retag(*object, intern(""));
        byName_[&object->name()].erase(object->order_);
        // Copied, since a reference to `order_` would point into the object being destroyed.
        objects_.erase(std::uint64_t{object->order_});
    }
    // Comes last, because owners read as absent only once their components are gone.
    scheduler_.forgetOrphans();
}

void World::unlink(Object& top) {
    Object* parent = std::exchange(top.parent_, nullptr);
    if (!parent) return;
    const auto index = std::ranges::find(parent->children_, &top) - parent->children_.begin();
    if (parent->keepsChildIndices_) {
        // The newcomer joins at the back and swaps places: A, B, C loses B through A, B, C, Vacant
        // and A, Vacant, C, B to A, Vacant, C. An index is used because adding may reallocate the
        // list.
        parent->addChild("Vacant");
        std::swap(parent->children_[index], parent->children_.back());
        parent->children_.pop_back();
    } else {
        parent->children_.erase(parent->children_.begin() + index);
    }
}

void World::destroyRoots(bool persistentToo) {
    std::vector<Ref<Object>> roots;
    for (const auto& [order, object] : objects_) {
        if (!object->parent_ && (persistentToo || !object->persistent_)) roots.emplace_back(*object);
    }
    destroyNow(roots);
}

// Scenes

void World::addScene(std::string name, SceneBuilder builder) {
    scenes_.push_back({std::move(name), std::move(builder)});
}

int World::sceneIndex(std::string_view name) const {
    const auto scene = std::ranges::find(scenes_, name, &Scene::name);
    if (scene == scenes_.end()) throw std::runtime_error(fmt::format("there is no scene \"{}\"", name));
    return static_cast<int>(scene - scenes_.begin());
}

// Skips the climb, so the switch comes at the next `advanceLoad`, if activation is allowed.
void World::loadScene(int index) { loadSceneAsync(index)->progress = heldProgress; }

std::shared_ptr<SceneLoad> World::loadSceneAsync(int index) {
    if (index < 0 || index >= std::ssize(scenes_)) throw std::out_of_range(fmt::format("there is no scene {}", index));
    // A newer request replaces a pending one, whose state then stays unfinished.
    pendingLoad_ = PendingLoad{index, std::make_shared<SceneLoad>()};
    return pendingLoad_->state;
}

void World::advanceLoad() {
    if (!pendingLoad_) return;
    const auto [index, state] = *pendingLoad_;
    if (state->progress < heldProgress || !state->allowActivation) {
        state->progress = std::min(state->progress + progressPerFrame, heldProgress);
        return;
    }
    // Cleared before the build, so that a load requested by the new scene survives.
    pendingLoad_.reset();
    *state = {.progress = 1, .done = true};

    destroyRoots(false);
    // What the old scene held goes back to the system before the new one is built, rather than staying with the
    // allocator as a peak that only grows from scene to scene.
    malloc_trim(0);
    sceneName_ = scenes_[index].name;
    time_.loadedAt_ = time_.now_;
    // Leftover time of the old scene must not bring on an early physics step in the new one.
    unsimulated_ = 0;
    guarded(sceneName_, [this, &builder = scenes_[index].builder] { build(builder); });
    tellServices(&Service::sceneLoaded);
    runStarts();
}

// The application

void World::setFocus(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    tellComponents([focused](Component& each) { each.onFocus(focused); });
    tellServices([focused](Service& each) { each.focusChanged(focused); });
}

void World::quit() {
    if (std::exchange(quitRequested_, true)) return;
    tellComponents([](Component& each) { each.onQuit(); });
    tellServices(&Service::quitting);
}

void World::tellComponents(const std::function<void(Component&)>& handler) {
    // Gathered first, because a handler may add objects or components; sorted, since the map
    // follows the objects' order and not the components'.
    std::vector<Component*> live;
    for (const auto& [order, object] : objects_) {
        for (const auto& component : object->components_) {
            if (component->live_) live.push_back(component.get());
        }
    }
    std::ranges::sort(live, {}, &Component::order_);
    for (Component* component : live) component->guard([&] { handler(*component); });
}

// Services

std::size_t World::nextServiceId() {
    static std::size_t count = 0;
    return count++;
}

void World::adopt(std::size_t id, std::unique_ptr<Service> service) {
    // Ids are counted for the whole process, so this world's table may have null gaps.
    servicesById_.resize(std::max(servicesById_.size(), id + 1));
    if (servicesById_[id]) throw std::logic_error("a service is provided after its first use");
    servicesById_[id] = services_.emplace_back(std::move(service)).get();
}

void World::tellServices(const std::function<void(Service&)>& hook) {
    // By index, since a hook may bring another service to life.
    for (std::size_t i = 0; i < services_.size(); ++i) guarded("a service", [&] { hook(*services_[i]); });
}

}  // namespace vx
