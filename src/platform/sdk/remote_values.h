#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "platform/base/seconds.h"
#include "platform/scene/service.h"

namespace vx {

class World;

/// A value of the remote object: a truth value, a number, a text, or something else (null, a list, an object),
/// which no key of the game expects.
using RemoteValue = std::variant<std::monostate, bool, double, std::string>;

/// What a fetch brought: the fields of the object, or why there are none.
struct RemoteAnswer {
    std::map<std::string, RemoteValue, std::less<>> values;
    std::string error;  ///< empty on success

    bool ok() const { return error.empty(); }
};

/// Fetches the game's remote values: one JSON object. The answer comes on the main thread, at the start of a later
/// frame, and never inside the call that asked.
class RemoteValues : public Service {
public:
    using Done = std::function<void(RemoteAnswer)>;

    /// From the address in the settings; with none, every fetch fails without touching the network.
    static std::unique_ptr<RemoteValues> local(World& world);

    virtual void fetch(Done done) = 0;
};

/// Fetches over HTTP or HTTPS on a thread of its own, so that a slow server never holds a frame. An answer that
/// takes longer than `timeout`, is refused, is larger than `limit` bytes, or is not a JSON object is a failure.
class HttpRemoteValues : public RemoteValues {
public:
    struct Options {
        std::string address;  ///< empty: never connects
        Seconds timeout = 5s;
        std::size_t limit = 64 * 1024;
    };

    explicit HttpRemoteValues(Options options) : options_(std::move(options)) {}
    /// Waits for a fetch under way, at most its time-out.
    ~HttpRemoteValues() override;

    void fetch(Done done) override;
    void beginFrame() override;

    /// Turns a body into an answer; public for the tests of odd bodies.
    static RemoteAnswer parse(std::string_view body);

private:
    struct Finished {
        Done done;
        RemoteAnswer answer;
    };

    Options options_;
    std::mutex mutex_;
    std::vector<Finished> finished_;  ///< guarded by `mutex_`
    std::vector<Done> waiting_;       ///< fetches that fail without a connection, answered at the next frame
    std::vector<std::thread> threads_;
};

}  // namespace vx
