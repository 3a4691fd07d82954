/*
 * Runs HttpRemoteValues against a small web server on its own thread and checks both good and
 * failed answers. The fixture's fetch() asks for the values, then calls beginFrame() again and
 * again until the callback has delivered an answer, as the frames of a game would. A failure comes
 * through the same callback, as an answer that is not ok, so getting no answer at all is an error
 * in every test.
 */
#include "platform/sdk/remote_values.h"

#include <atomic>
#include <chrono>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "support/world_test.h"

namespace vx {
namespace {

/// A one-answer web server on the loopback device, answering every request with `body` after `delay`.
class LoopbackServer {
public:
    LoopbackServer(std::string body, Seconds delay) : body_(std::move(body)), delay_(delay) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        // Zeroed, so the port is 0 and the system picks a free one; getsockname() then reads back
        // which.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        // Listening begins before the thread does, so a client that connects right after
        // construction is queued and not refused.
        listen(listener_, 4);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        // Makes a blocked accept() fail, which ends serve(); otherwise join() would never return.
        // A client already accepted is answered first, so this can take as long as the delay.
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string address() const { return fmt::format("http://127.0.0.1:{}/values.json", port_); }
    int requests() const { return requests_; }

private:
    void serve() {
        for (;;) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            ++requests_;
            // The request is read but not examined: every client gets the same body.
            char request[2048];
            [[maybe_unused]] const auto got = read(client, request, sizeof request);
            std::this_thread::sleep_for(delay_);
            const std::string reply = fmt::format(
                "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: "
                "close\r\n\r\n{}",
                body_.size(), body_);
            // A client that timed out may have hung up already. MSG_NOSIGNAL turns what would be a
            // fatal SIGPIPE into an error return.
            [[maybe_unused]] const auto sent = send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(client);
        }
    }

    std::string body_;
    Seconds delay_;
    int listener_ = -1;
    int port_ = 0;
    std::atomic<int> requests_ = 0;
    std::thread thread_;
};

class RemoteValuesTest : public WorldTest {
protected:
    std::optional<RemoteAnswer> fetch(HttpRemoteValues::Options options) {
        HttpRemoteValues remote(std::move(options));
        std::optional<RemoteAnswer> answer;
        remote.fetch([&answer](RemoteAnswer given) { answer = std::move(given); });
        EXPECT_FALSE(answer) << "never inside the call that asked";
        // The server answers on the wall clock, so the frames wait for it, a millisecond each, ten seconds at most.
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        double longestFrame = 0;
        while (!answer && std::chrono::steady_clock::now() < deadline) {
            const auto before = std::chrono::steady_clock::now();
            remote.beginFrame();
            // Times beginFrame() alone, without the sleep after it. If it waited for the network,
            // the slow server below would hold it for about the 0.5 s timeout, well over the 0.1 s
            // allowed.
            longestFrame = std::max(longestFrame, Seconds(std::chrono::steady_clock::now() - before).count());
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_TRUE(answer);
        EXPECT_LT(longestFrame, 0.1) << "a fetch never holds a frame";
        return answer;
    }
};

TEST_F(RemoteValuesTest, AnObjectArrivesWithItsFieldsByKind) {
    LoopbackServer server(R"({"ShowBanner": false, "Int_CooldownTimer": 30, "test": "hi", "list": [1]})", 0s);
    const auto answer = fetch({.address = server.address()});
    ASSERT_TRUE(answer && answer->ok()) << answer->error;
    EXPECT_EQ(std::get<bool>(answer->values.at("ShowBanner")), false);
    EXPECT_EQ(std::get<double>(answer->values.at("Int_CooldownTimer")), 30);
    EXPECT_EQ(std::get<std::string>(answer->values.at("test")), "hi");
    // An array is not a supported kind: its key stays, holding no value, and the rest of the
    // answer is still good.
    EXPECT_TRUE(std::holds_alternative<std::monostate>(answer->values.at("list")));
}

TEST_F(RemoteValuesTest, ABadAnswerIsAFailure) {
    const std::string large(70 * 1024, ' ');
    // The first row fixes the tuple type that the braced rows convert to. Its body is valid, so
    // only the 1.5 s delay against the 0.5 s timeout can fail it. The oversized body is valid JSON
    // too, 71,689 bytes long, and must fail for its length.
    for (const auto& [body, delay, what] : {std::tuple{std::string("{\"a\": 1}"), Seconds(1.5), "slow"},
                                            {std::string("<html>busy</html>"), 0s, "not JSON"},
                                            {std::string("[1, 2]"), 0s, "not an object"},
                                            {"{\"a\": \"" + large + "\"}", 0s, "oversized"}}) {
        SCOPED_TRACE(what);
        LoopbackServer server(body, delay);
        const auto answer = fetch({.address = server.address(), .timeout = 0.5s});
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok());
        EXPECT_TRUE(answer->values.empty());
    }
}

TEST_F(RemoteValuesTest, ARefusedConnectionOrNoAddressIsAFailure) {
    std::string closedPort;
    {
        // The server is gone when this block ends, which leaves an address where nothing listens.
        LoopbackServer gone("{}", 0s);
        closedPort = gone.address();
    }
    for (const std::string& address : {closedPort, std::string()}) {
        const auto answer = fetch({.address = address, .timeout = 1s});
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok()) << address;
    }
}

TEST_F(RemoteValuesTest, DefaultSettingsNeverConnect) {
    auto local = RemoteValues::local(world);
    std::optional<RemoteAnswer> answer;
    local->fetch([&answer](RemoteAnswer given) { answer = std::move(given); });
    // One frame is enough, as there is no connection to wait for.
    local->beginFrame();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->error, "no remote address is set");
}

}  // namespace
}  // namespace vx
