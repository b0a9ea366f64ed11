// libcurl on one worker thread. The worker owns every curl handle; the main
// thread only exchanges plain structs with it through two locked queues.
// libcurl is opened with the first request, not linked: it brings the TLS,
// Kerberos, LDAP and SSH libraries with it, which every start would pay for.
#define CURL_DISABLE_TYPECHECK 1
#include <curl/curl.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include "engine/log.hpp"
#include "engine/net/http_client.hpp"
#include "engine/sdl/shared_library.hpp"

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

// curl keeps this struct's address as write target and private pointer, so each one sits in a
// unique_ptr and stays put when transfers_ grows. The handle and header list are released by hand,
// in finish or at the end of run.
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
    // Checked before appending, so body_in never passes the cap; a reply of exactly that size is
    // accepted. curl reports the stop as a write error, and too_big tells finish the real cause.
    if (t->body_in.size() + size * n > MAX_REPLY_BYTES) {
        t->too_big = true;
        return 0;
    }
    t->body_in.append(data, size * n);
    return size * n;
}

// Success means only that the exchange completed: a 404 also ends in CURLE_OK here, so callers
// must look at the status too.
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

// The functions of libcurl the client uses.
#define CURL_FUNCTIONS(F)                                                                                \
    F(curl_global_init) F(curl_global_cleanup) F(curl_multi_init) F(curl_multi_cleanup) F(curl_multi_wakeup) \
    F(curl_multi_add_handle) F(curl_multi_remove_handle) F(curl_multi_perform) F(curl_multi_info_read)     \
    F(curl_multi_poll) F(curl_easy_init) F(curl_easy_cleanup) F(curl_easy_setopt) F(curl_easy_getinfo)     \
    F(curl_easy_strerror) F(curl_slist_append) F(curl_slist_free_all)

struct Curl {
    RUDOZ_LIBRARY_FUNCTIONS(CURL_FUNCTIONS)
};

class CurlHttpClient : public HttpClient {
public:
    // libcurl and its worker start with the first request: setting up TLS
    // costs start-up time a run without requests need not pay.
    explicit CurlHttpClient(std::vector<const char*> libraries) : libraries_(std::move(libraries)) {}

    ~CurlHttpClient() override {
        // Without multi_ no worker was started, so there is nothing to stop.
        if (!multi_) return;
        // The flag is set before the wakeup so that the worker sees it when its poll returns. It
        // must be joined before the cleanup, since it uses multi_ until it ends. Callbacks still
        // waiting are dropped without a call.
        stopping_ = true;
        curl_.curl_multi_wakeup(multi_);
        worker_.join();
        curl_.curl_multi_cleanup(multi_);
        curl_.curl_global_cleanup();
    }

    uint64_t send(HttpRequest request, Callback done) override {
        uint64_t id = ++last_id_;
        callbacks_[id] = std::move(done);
        // A failed start leaves its reason in unavailable_, so it is tried and logged once and
        // later requests fail straight away.
        if (!multi_ && unavailable_.empty()) {
            std::string error;
            if (load_library(curl_, libraries_, error) &&
                curl_.curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK &&
                (multi_ = curl_.curl_multi_init())) {
                worker_ = std::thread([this] { run(); });
            } else {
                // `error` is empty when the library loaded but one of its init calls failed.
                unavailable_ = error.empty() ? "the HTTP library does not start" : error;
                log_warning("HTTP requests fail: " + unavailable_);
            }
        }
        if (!multi_) {
            // Answered at the next poll, as every request is.
            Done d;
            d.id = id;
            d.response.error = unavailable_;
            std::lock_guard lock(out_mutex_);
            finished_.push_back(std::move(d));
            return id;
        }
        {
            std::lock_guard lock(in_mutex_);
            incoming_.push_back({id, std::move(request)});
        }
        // Ends the worker's poll early, so the job need not wait out its timeout. curl allows this
        // call from another thread.
        curl_.curl_multi_wakeup(multi_);
        return id;
    }

    void poll() override {
        std::deque<Done> ready;
        {
            std::lock_guard lock(out_mutex_);
            // The lock covers only the swap. Callbacks run without it because they may call send,
            // which can take the same mutex.
            ready.swap(finished_);
        }
        for (auto& d : ready) {
            auto it = callbacks_.find(d.id);
            if (it == callbacks_.end()) continue;
            // Moved out and erased before the call, so the callback can send a new request and
            // pending() no longer counts this one.
            Callback cb = std::move(it->second);
            callbacks_.erase(it);
            if (cb) cb(std::move(d.response));
        }
    }

    // Counts requests whose callback has not been called yet, including finished ones that wait
    // for the next poll.
    size_t pending() const override { return callbacks_.size(); }

private:
    void start(Job& job) {
        auto t = std::make_unique<Transfer>();
        t->id = job.id;
        t->easy = curl_.curl_easy_init();
        CURL* e = t->easy;
        curl_.curl_easy_setopt(e, CURLOPT_URL, job.request.url.c_str());
        // Keeps curl from using signals for timeouts, which does not suit a program with several
        // threads.
        curl_.curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
        // A URL with another scheme, such as file, fails instead of being fetched.
        curl_.curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
        // Seconds become whole milliseconds, cut off rather than rounded: 2.5 gives 2500.
        curl_.curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, long(job.request.connect_timeout_s * 1000));
        curl_.curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, long(job.request.timeout_s * 1000));
        curl_.curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, append_body);
        curl_.curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
        // A declared length past the cap is refused before any of the body comes.
        curl_.curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(MAX_REPLY_BYTES));
        // Lets finish get from the bare curl handle back to this Transfer.
        curl_.curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
        // curl copies each string, but the list itself must live until the transfer ends, so the
        // Transfer keeps it.
        for (const auto& h : job.request.headers) t->headers = curl_.curl_slist_append(t->headers, h.c_str());
        if (t->headers) curl_.curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
        if (job.request.method == HttpRequest::Method::Post) {
            // curl does not copy POSTFIELDS, and the job is gone long before the transfer ends.
            // The body is moved before its address is taken, and the explicit size lets it contain
            // zero bytes.
            t->body_out = std::move(job.request.body);
            curl_.curl_easy_setopt(e, CURLOPT_POST, 1L);
            curl_.curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->body_out.c_str());
            curl_.curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, long(t->body_out.size()));
        }
        curl_.curl_multi_add_handle(multi_, e);
        transfers_.push_back(std::move(t));
    }

    void finish(CURL* easy, CURLcode code) {
        Transfer* t = nullptr;
        curl_.curl_easy_getinfo(easy, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        Done d;
        d.id = t->id;
        // The cap shows up in two ways: append_body stopped a growing body, or curl refused the
        // declared length.
        const bool too_big = t->too_big || code == CURLE_FILESIZE_EXCEEDED;
        d.response.result = too_big ? HttpResponse::Result::Failed : map_result(code);
        long status = 0;
        curl_.curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        // Stays 0 when no response arrived, for instance when the connection failed.
        d.response.status = int(status);
        if (too_big) {
            d.response.error = "the reply is larger than " + std::to_string(MAX_REPLY_BYTES >> 20) + " MiB";
            log_warning("HTTP reply refused: " + d.response.error);
        } else {
            // A transfer that broke off hands over what had arrived along with its error text.
            d.response.body = std::move(t->body_in);
            if (code != CURLE_OK) d.response.error = curl_.curl_easy_strerror(code);
        }
        // curl wants the handle out of the multi handle before it is cleaned up, and the headers
        // kept until the handle is done with them. Erasing the entry below destroys *t, so `d`
        // must hold all that is needed by then.
        curl_.curl_multi_remove_handle(multi_, easy);
        curl_.curl_easy_cleanup(easy);
        curl_.curl_slist_free_all(t->headers);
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
            curl_.curl_multi_perform(multi_, &running);
            int left = 0;
            while (CURLMsg* msg = curl_.curl_multi_info_read(multi_, &left)) {
                // The message is no longer valid once finish removes the handle, so it is passed
                // the handle and the code by value.
                if (msg->msg == CURLMSG_DONE) finish(msg->easy_handle, msg->data.result);
            }
            // Returns on network activity, on a wakeup or after 100 ms. A wakeup sent before the
            // poll begins still ends it at once, so a job queued in between is not delayed.
            curl_.curl_multi_poll(multi_, nullptr, 0, 100, nullptr);
        }
        // Transfers still open at the stop are released without a Done.
        for (auto& t : transfers_) {
            curl_.curl_multi_remove_handle(multi_, t->easy);
            curl_.curl_easy_cleanup(t->easy);
            curl_.curl_slist_free_all(t->headers);
        }
        transfers_.clear();
    }

    std::vector<const char*> libraries_;
    Curl curl_;
    CURLM* multi_ = nullptr;
    std::string unavailable_;  // why no request can be made, once that is known
    std::thread worker_;
    std::atomic<bool> stopping_{false};
    // in_mutex_ guards incoming_ and out_mutex_ guards finished_; no code holds both, so they
    // cannot deadlock each other.
    std::mutex in_mutex_, out_mutex_;
    std::deque<Job> incoming_;
    std::deque<Done> finished_;
    std::vector<std::unique_ptr<Transfer>> transfers_;  // worker thread only
    std::map<uint64_t, Callback> callbacks_;            // main thread only
    uint64_t last_id_ = 0;
};

}  // namespace

// The names are kept as bare pointers and first used by the first send, so the strings must live
// at least until then.
std::unique_ptr<HttpClient> make_curl_http_client(std::vector<const char*> libraries) {
    return std::make_unique<CurlHttpClient>(std::move(libraries));
}

}  // namespace rudoz
