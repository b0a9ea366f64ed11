#include "game/core/json_fetch.hpp"

#include <atomic>
#include <cctype>
#include <memory>
#include <set>
#include <thread>

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/net/http_request.hpp"

namespace rudoz {

namespace {

bool looks_like_json(const std::string& body) { return !body.empty() && (body[0] == '{' || body[0] == '['); }

void log_parse_fault(const JsonParseResult& r) {
    log_error("JSON parse error at line " + std::to_string(r.error_line) + ": " + r.error_message);
}

// A body parsed on a worker thread. The worker owns a share of it, so a
// fetch whose scene has gone meanwhile lets the worker finish on its own.
struct ParseJob {
    std::atomic<bool> ready{false};
    std::string text;
    JsonParseResult result;
};

// Answers a fetch once its worker has parsed the body: checked every frame on
// the main thread, so the answer runs where the game's code runs.
class JsonParseWait : public Node {
    RUDOZ_NODE(JsonParseWait, Node)
public:
    JsonParseWait(std::shared_ptr<ParseJob> job, JsonFetchDone done)
        : Node("JsonParse"), job_(std::move(job)), done_(std::move(done)) {}

protected:
    void process(double) override {
        if (!job_ || !job_->ready.load(std::memory_order_acquire)) return;
        std::shared_ptr<ParseJob> job = std::move(job_);
        queue_free();
        if (!job->result.value) {
            log_parse_fault(job->result);
            if (done_) done_(Variant());
            return;
        }
        if (done_) done_(*job->result.value);
        // Taking a large value apart costs as much as building it: the worker's
        // share goes away on a thread of its own.
        std::thread([job = std::move(job)]() mutable { job.reset(); }).detach();
    }

private:
    std::shared_ptr<ParseJob> job_;
    JsonFetchDone done_;
};

}  // namespace

const char* http_result_name(HttpResponse::Result r) {
    switch (r) {
    case HttpResponse::Result::Success: return "success";
    case HttpResponse::Result::CantConnect: return "cant_connect";
    case HttpResponse::Result::Timeout: return "timeout";
    case HttpResponse::Result::CantResolve: return "cant_resolve";
    case HttpResponse::Result::Failed: return "failed";
    }
    return "failed";
}

bool is_unset_address(const std::string& url) {
    const size_t scheme = url.find("://");
    const size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    std::string host = url.substr(start, url.find_first_of("/?#", start) - start);
    if (const size_t at = host.rfind('@'); at != std::string::npos) host.erase(0, at + 1);
    if (const size_t port = host.find(':'); port != std::string::npos) host.erase(port);
    while (!host.empty() && host.back() == '.') host.pop_back();
    for (char& c : host) c = char(std::tolower(static_cast<unsigned char>(c)));
    const std::string_view tld = ".example";
    return host.empty() || host == "example" ||
           (host.size() > tld.size() && host.compare(host.size() - tld.size(), tld.size(), tld) == 0);
}

bool note_unset_address(const std::string& url, const std::string& line) {
    if (!is_unset_address(url)) return false;
    static std::set<std::string> noted;  // main thread only, as every fetch
    if (noted.insert(url).second) log_info(line);
    return true;
}

Variant read_fetched_body(const std::string& body) {
    if (looks_like_json(body)) {
        auto parsed = parse_json_variant(body);  // logs the parse error
        return parsed ? *parsed : Variant();
    }
    return Variant(body);
}

bool get_json(Node& owner, const std::string& url, const std::vector<std::string>& headers, JsonFetchDone done) {
    auto* node = owner.make_child<HttpRequestNode>("JsonFetch");
    node->timeout = 20.0;
    node->request_completed.connect(node, [node, done](HttpResponse::Result result, int status, const std::string& body) {
        node->queue_free();
        if (result != HttpResponse::Result::Success || status < 200 || status > 299) {
            log_error(std::string("Request failed: status=") + http_result_name(result) + " http=" + std::to_string(status));
            if (done) done(Variant());
            return;
        }
        if (body.size() < PARSE_ON_WORKER_BYTES || !looks_like_json(body)) {
            if (done) done(read_fetched_body(body));
            return;
        }
        // A long body would hold the frame for as long as it parses (seconds for
        // a few MiB of JSON): it is parsed on a worker and answered later.
        auto job = std::make_shared<ParseJob>();
        job->text = body;
        std::thread([job] {
            job->result = parse_json_text(job->text);
            job->text = std::string();
            job->ready.store(true, std::memory_order_release);
        }).detach();
        Node* owner = node->parent();
        if (owner) owner->add_child_node(std::make_unique<JsonParseWait>(job, done));
    });
    if (!node->request(url, headers)) {
        log_error("HTTPRequest error: the request could not be sent");
        node->queue_free();
        if (done) done(Variant());
        return false;
    }
    return true;
}

}  // namespace rudoz
