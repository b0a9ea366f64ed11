#pragma once
// Asynchronous HTTP. A request is handed to the client and answered later, on
// the thread that calls poll() (the game's main loop, at the start of a frame);
// nothing here ever blocks a frame.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rudoz {

struct HttpRequest {
    enum class Method { Get, Post };
    Method method = Method::Get;
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    double connect_timeout_s = 10.0;
    double timeout_s = 20.0;
};

// Replies past this size are cut off and fail: every endpoint the game talks
// to answers in kilobytes, and an endless or huge body must not grow the game.
inline constexpr size_t MAX_REPLY_BYTES = size_t(4) << 20;

struct HttpResponse {
    enum class Result { Success, CantConnect, Timeout, CantResolve, Failed };
    Result result = Result::Failed;
    int status = 0;     // HTTP status code, 0 when no reply came
    std::string body;
    std::string error;  // readable reason when result is not Success

    bool ok() const { return result == Result::Success && status >= 200 && status <= 299; }
};

class HttpClient {
public:
    // The response is handed over, so its body moves on without a copy.
    using Callback = std::function<void(HttpResponse&&)>;
    virtual ~HttpClient() = default;
    // Queues the request; `done` runs exactly once, inside a later poll().
    virtual uint64_t send(HttpRequest request, Callback done) = 0;
    // Runs the callbacks of the requests that have finished since the last poll.
    virtual void poll() = 0;
    virtual size_t pending() const = 0;
};

// The real client: libcurl on one worker thread, opened from the first of the
// system's `libraries` that opens. Without it every request fails, said once.
std::unique_ptr<HttpClient> make_curl_http_client(
    std::vector<const char*> libraries = {"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"});

// A client that answers every request at the next poll with a failure; for
// runs that must not touch the network.
std::unique_ptr<HttpClient> make_offline_http_client();

}  // namespace rudoz
