#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/base/random.h"
#include "platform/scene/object.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/service.h"
#include "platform/scene/time.h"

namespace vx {

class Overlay;

/// The handlers that run on every live component.
enum class Pass { PhysicsStep, Frame, Animate, AfterFrame, Overlay, Count };

/// A scene being loaded over several frames.
struct SceneLoad {
    float progress = 0;  ///< stops at 0.9 while activation is held
    bool allowActivation = true;
    bool done = false;
};

/// One run of the game: its objects, its clocks, its scenes and its services, advanced one fixed frame at a time.
class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    explicit World(std::uint64_t seed = 1);
    ~World();

    /// Advances 1/60 s of real time, unless the focus is lost.
    void step();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    Random& random() { return random_; }
    Scheduler& scheduler() { return scheduler_; }

    // Objects

    Object& create(std::string_view name);
    /// Builds a copy named after the template plus "(Clone)"; its components are created before this returns.
    Object& instantiate(const Template& recipe, const Pose& pose = {});
    /// Runs `builder`, then creates the components that it added.
    void build(const SceneBuilder& builder);

    /// Lookups see active objects only, the oldest first.
    Ref<Object> find(std::string_view name) const;
    Ref<Object> findWithTag(std::string_view tag) const;
    std::vector<Ref<Object>> allWithTag(std::string_view tag) const;
    std::vector<Ref<Object>> allNamed(std::string_view name) const;

    /// The components of a type on active objects. Walks the whole scene, so it is not for every frame.
    template <class T>
    std::vector<Ref<T>> all() const {
        std::vector<Ref<T>> found;
        for (const auto& [order, object] : objects_) {
            if (!object->activeInScene()) continue;
            if (const Ref<T> match = object->template find<T>()) found.push_back(match);
        }
        return found;
    }

    // Scenes

    /// Scenes are numbered in the order in which they are added.
    void addScene(std::string name, SceneBuilder builder);
    /// An error if there is no such scene.
    int sceneIndex(std::string_view name) const;
    const std::string& sceneName() const { return sceneName_; }
    /// The switch happens at the end of the frame. Of several requests the last one holds.
    void loadScene(int index);
    void loadScene(std::string_view name) { loadScene(sceneIndex(name)); }
    std::shared_ptr<SceneLoad> loadSceneAsync(int index);
    std::shared_ptr<SceneLoad> loadSceneAsync(std::string_view name) { return loadSceneAsync(sceneIndex(name)); }

    // The application

    bool focused() const { return focused_; }
    void setFocus(bool focused);
    /// While something covers the game, game time stands still whatever the scale, and only persistent objects run.
    void setHeld(bool held) { time_.held_ = held; }
    bool held() const { return time_.held_; }
    void quit();
    bool quitRequested() const { return quitRequested_; }

    /// Runs the components' immediate-mode handlers. For the service that owns the overlay.
    void drawOverlays(Overlay& overlay);

    // Services

    /// The world's one `T`. Unless it was provided, it is made on first use, from the world if it takes one.
    template <class T>
    T& service() {
        if (T* existing = findService<T>()) return *existing;
        if constexpr (std::is_constructible_v<T, World&>) {
            return provide<T>(std::make_unique<T>(*this));
        } else if constexpr (std::is_default_constructible_v<T>) {
            return provide<T>(std::make_unique<T>());
        } else {
            throw std::runtime_error(std::string("no service was provided for ") + typeid(T).name());
        }
    }

    template <class T>
    T* findService() const {
        const std::size_t id = serviceId<T>();
        return id < servicesById_.size() ? static_cast<T*>(servicesById_[id]) : nullptr;
    }

    /// Makes `provider` the answer to `service<T>()`.
    template <class T, class Provider>
    Provider& provide(std::unique_ptr<Provider> provider) {
        Provider& result = *provider;
        adopt(serviceId<T>(), std::unique_ptr<T>(std::move(provider)));
        return result;
    }

private:
    friend class Component;
    friend class Object;

    using Index = std::unordered_map<const std::string*, std::map<std::uint64_t, Object*>>;
    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    struct Expiry {
        Ref<Object> object;
        double due;
        std::int64_t askedInFrame;
    };
    struct PendingLoad {
        int scene;
        std::shared_ptr<SceneLoad> state;
    };

    template <class T>
    static std::size_t serviceId() {
        static const std::size_t id = nextServiceId();
        return id;
    }
    static std::size_t nextServiceId();
    void adopt(std::size_t id, std::unique_ptr<Service> service);
    void tellServices(const std::function<void(Service&)>& hook);
    void tellComponents(const std::function<void(Component&)>& handler);

    static Ref<Object> firstActive(const Index& index, std::string_view key);
    static std::vector<Ref<Object>> allActive(const Index& index, std::string_view key);
    void retag(Object& object, const std::string* tag);

    void enlist(Component& component);
    void createAddedSince(std::size_t first);
    void runStarts();
    template <class Handler>
    void runPass(Pass pass, Handler handler);
    void runPhysics();
    void runDestruction();
    void destroyNow(const std::vector<Ref<Object>>& tops);
    void unlink(Object& top);
    void destroyRoots(bool persistentToo);
    void advanceLoad();

    Time time_;
    Random random_;
    Scheduler scheduler_{time_};
    std::vector<std::unique_ptr<Service>> services_;
    std::vector<Service*> servicesById_;

    std::map<std::uint64_t, std::unique_ptr<Object>> objects_;  ///< by order of making
    Index byName_;
    Index byTag_;
    std::uint64_t lastOrder_ = 0;

    std::array<std::vector<Component*>, static_cast<std::size_t>(Pass::Count)> passes_;
    std::vector<Ref<Component>> added_;  ///< not yet created, since their fields may still be being set
    std::vector<Ref<Component>> starting_;
    std::vector<Ref<Object>> doomed_;
    std::vector<Expiry> expiring_;
    double unsimulated_ = 0;  ///< game time that physics has yet to step through

    std::vector<Scene> scenes_;
    std::string sceneName_;
    std::optional<PendingLoad> pendingLoad_;
    bool focused_ = true;
    bool quitRequested_ = false;
};

}  // namespace vx
