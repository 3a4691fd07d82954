/*
 * Fetches a flat JSON object of named values over HTTP without holding up the game's frames.
 * `fetch` starts a thread that downloads and parses, then leaves the answer in a list under a
 * mutex; `beginFrame` empties that list and calls the callbacks on its own thread. Failures travel
 * the same way, as an answer with an error text. With no address set, no thread is started and the
 * callback gets its error at the next `beginFrame`.
 */
#include "platform/sdk/remote_values.h"

#include <curl/curl.h>
#include <nlohmann/json.hpp>

#include "platform/scene/world.h"
#include "platform/storage/settings.h"

namespace vx {
namespace {

struct Body {
    std::string text;
    std::size_t limit = 0;
    bool tooLarge = false;
};

std::size_t receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& body = *static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    // Tested before appending, so the text never grows past the limit, however much the server
    // sends.
    if (body.text.size() + bytes > body.limit) {
        body.tooLarge = true;
        return 0;  // ends the transfer
    }
    body.text.append(data, bytes);
    return bytes;
}

RemoteAnswer download(const HttpRemoteValues::Options& options) {
    // A static is initialised once even when several downloads begin together, and a failure is
    // remembered for later calls.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    if (!ready) return {.error = "the network library could not start"};
    CURL* curl = curl_easy_init();
    if (!curl) return {.error = "the network library could not start"};
    Body body{.limit = options.limit};
    const auto milliseconds = static_cast<long>(options.timeout.count() * 1000);
    curl_easy_setopt(curl, CURLOPT_URL, options.address.c_str());
    // The address comes from a file that anyone can edit: nothing but the web, and no redirect elsewhere.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, milliseconds);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, milliseconds);
    // Keeps libcurl from using signals for its timeouts, which would be unsound with several
    // threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Turns HTTP statuses of 400 and above into errors, so an error page is not parsed as values.
    curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    const CURLcode result = curl_easy_perform(curl);
    curl_easy_cleanup(curl);
    // Looked at before the result, which would only report a failed write.
    if (body.tooLarge) return {.error = fmt::format("the answer is larger than {} bytes", options.limit)};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    return HttpRemoteValues::parse(body.text);
}

}  // namespace

std::unique_ptr<RemoteValues> RemoteValues::local(World& world) {
    // Read once, when the service is made; changing the settings later does not alter its address.
    const Settings& settings = world.service<Settings>();
    // Offline, the address is as good as none: no connection is tried.
    return std::make_unique<HttpRemoteValues>(
        HttpRemoteValues::Options{.address = settings.offline ? "" : settings.remoteValuesAddress});
}

RemoteAnswer HttpRemoteValues::parse(std::string_view body) {
    // With exceptions turned off, malformed text gives a discarded document, tested next.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded()) return {.error = "the answer is not JSON"};
    if (!document.is_object()) return {.error = "the answer is not a JSON object"};
    RemoteAnswer answer;
    for (const auto& [key, value] : document.items()) {
        // Entered before the type is known: a null, array or nested object keeps its key with a
        // default value.
        RemoteValue& kept = answer.values[key];
        if (value.is_boolean()) {
            kept = value.get<bool>();
        } else if (value.is_number()) {
            kept = value.get<double>();
        } else if (value.is_string()) {
            kept = value.get<std::string>();
        }
    }
    return answer;
}

HttpRemoteValues::~HttpRemoteValues() {
    // Waits for downloads still running, each bounded by its timeout. Answers not yet delivered
    // are dropped without a callback.
    for (std::thread& thread : threads_) thread.join();
}

void HttpRemoteValues::fetch(Done done) {
    if (options_.address.empty()) {
        waiting_.push_back(std::move(done));
        return;
    }
    threads_.emplace_back([this, done = std::move(done)]() mutable {
        RemoteAnswer answer = download(options_);
        // Taken only after the download, so `beginFrame` never waits for the network.
        const std::lock_guard lock(mutex_);
        finished_.push_back({std::move(done), std::move(answer)});
    });
}

void HttpRemoteValues::beginFrame() {
    std::vector<Finished> due;
    {
        const std::lock_guard lock(mutex_);
        due.swap(finished_);
    }
    for (Done& done : std::exchange(waiting_, {})) {
        due.push_back({std::move(done), {.error = "no remote address is set"}});
    }
    // Run with the lock released and both lists already emptied, so a callback may call `fetch`
    // again; its answer comes in a later frame.
    for (Finished& finished : due) finished.done(std::move(finished.answer));
}

}  // namespace vx
