/*
 * Fails each request with CantConnect at the next `poll()`; only the callback is queued, and the
 * request itself is dropped.
 */
#include <deque>
#include <utility>

#include "engine/net/http_client.hpp"

namespace rudoz {

namespace {
class OfflineHttpClient : public HttpClient {
public:
    uint64_t send(HttpRequest, Callback done) override {
        queue_.push_back(std::move(done));
        return ++last_id_;
    }
    void poll() override {
        std::deque<Callback> ready;
        // The queue is emptied before the callbacks run, so one that sends again adds to the fresh
        // queue and is answered at the following poll, not in this loop.
        ready.swap(queue_);
        for (auto& cb : ready) {
            HttpResponse r;
            r.result = HttpResponse::Result::CantConnect;
            r.error = "network disabled";
            if (cb) cb(std::move(r));
        }
    }
    size_t pending() const override { return queue_.size(); }

private:
    std::deque<Callback> queue_;
    uint64_t last_id_ = 0;
};
}  // namespace

std::unique_ptr<HttpClient> make_offline_http_client() { return std::make_unique<OfflineHttpClient>(); }

}  // namespace rudoz
