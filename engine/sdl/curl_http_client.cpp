// libcurl on one worker thread. The worker owns every curl handle; the main
// thread only exchanges plain structs with it through two locked queues.
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/log.hpp"
#include "engine/net/http_client.hpp"

namespace rudoz {

namespace {

struct Job {
    uint64_t id = 0;
    HttpRequest request;
};

struct Done {
    uint64_t id = 0;
    HttpResponse response;
};

struct Transfer {
    uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string body_out;  // keeps the POST body alive while curl reads it
    std::string body_in;
    bool too_big = false;
};

// Answering less than was given makes curl stop the transfer.
size_t append_body(char* data, size_t size, size_t n, void* user) {
    auto* t = static_cast<Transfer*>(user);
    if (t->body_in.size() + size * n > MAX_REPLY_BYTES) {
        t->too_big = true;
        return 0;
    }
    t->body_in.append(data, size * n);
    return size * n;
}

HttpResponse::Result map_result(CURLcode code) {
    switch (code) {
    case CURLE_OK: return HttpResponse::Result::Success;
    case CURLE_COULDNT_CONNECT: return HttpResponse::Result::CantConnect;
    case CURLE_OPERATION_TIMEDOUT: return HttpResponse::Result::Timeout;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return HttpResponse::Result::CantResolve;
    default: return HttpResponse::Result::Failed;
    }
}

class CurlHttpClient : public HttpClient {
public:
    CurlHttpClient() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        worker_ = std::thread([this] { run(); });
    }

    ~CurlHttpClient() override {
        stopping_ = true;
        curl_multi_wakeup(multi_);
        worker_.join();
        curl_multi_cleanup(multi_);
        curl_global_cleanup();
    }

    uint64_t send(HttpRequest request, Callback done) override {
        uint64_t id = ++last_id_;
        callbacks_[id] = std::move(done);
        {
            std::lock_guard lock(in_mutex_);
            incoming_.push_back({id, std::move(request)});
        }
        curl_multi_wakeup(multi_);
        return id;
    }

    void poll() override {
        std::deque<Done> ready;
        {
            std::lock_guard lock(out_mutex_);
            ready.swap(finished_);
        }
        for (auto& d : ready) {
            auto it = callbacks_.find(d.id);
            if (it == callbacks_.end()) continue;
            Callback cb = std::move(it->second);
            callbacks_.erase(it);
            if (cb) cb(std::move(d.response));
        }
    }

    size_t pending() const override { return callbacks_.size(); }

private:
    void start(Job& job) {
        auto t = std::make_unique<Transfer>();
        t->id = job.id;
        t->easy = curl_easy_init();
        CURL* e = t->easy;
        curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
        curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(job.request.connect_timeout_s * 1000));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(job.request.timeout_s * 1000));
        curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, append_body);
        curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        // A declared length past the cap is refused before any of the body comes.
        curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MAX_REPLY_BYTES));
        curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        for (const auto& h : job.request.headers) t->headers = curl_slist_append(t->headers, h.c_str());
        if (t->headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        if (job.request.method == HttpRequest::Method::Post) {
            t->body_out = std::move(job.request.body);
            curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body_out.c_str());
            curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, long(t->body_out.size()));
        }
        curl_multi_add_handle(multi_, e);
        transfers_.push_back(std::move(t));
    }

    void finish(CURL* easy, CURLcode code) {
        Transfer* t = nullptr;
        curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        Done d;
        d.id = t->id;
        const bool too_big = t->too_big || code == CURLE_FILESIZE_EXCEEDED;
        d.response.result = too_big ? HttpResponse::Result::Failed : map_result(code);
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        d.response.status = int(status);
        if (too_big) {
            d.response.error = "the reply is larger than " + std::to_string(MAX_REPLY_BYTES >> 20) + " MiB";
            log_warning("HTTP reply refused: " + d.response.error);
        } else {
            d.response.body = std::move(t->body_in);
            if (code != CURLE_OK) d.response.error = curl_easy_strerror(code);
        }
        curl_multi_remove_handle(multi_, easy);
        curl_easy_cleanup(easy);
        curl_slist_free_all(t->headers);
        for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
            if (it->get() == t) {
                transfers_.erase(it);
                break;
            }
        }
        std::lock_guard lock(out_mutex_);
        finished_.push_back(std::move(d));
    }

    void run() {
        while (!stopping_) {
            std::deque<Job> jobs;
            {
                std::lock_guard lock(in_mutex_);
                jobs.swap(incoming_);
            }
            for (auto& j : jobs) start(j);
            int running = 0;
            curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_multi_info_read(multi_, &left)) {
                if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
            }
            curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
        for (auto& t : transfers_) {
            curl_multi_remove_handle(multi_, t->easy);
            curl_easy_cleanup(t->easy);
            curl_slist_free_all(t->headers);
        }
        transfers_.clear();
    }

    CURLM* multi_ = nullptr;
    std::thread worker_;
    std::atomic<bool> stopping_{false};
    std::mutex in_mutex_, out_mutex_;
    std::deque<Job> incoming_;
    std::deque<Done> finished_;
    std::vector<std::unique_ptr<Transfer>> transfers_;  // worker thread only
    std::map<uint64_t, Callback> callbacks_;            // main thread only
    uint64_t last_id_ = 0;
};

}  // namespace

std::unique_ptr<HttpClient> make_curl_http_client() { return std::make_unique<CurlHttpClient>(); }

}  // namespace rudoz
