#include "game/core/json_fetch.hpp"

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/net/http_request.hpp"

namespace rudoz {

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

Variant read_fetched_body(const std::string& body) {
    if (!body.empty() && (body[0] == '{' || body[0] == '[')) {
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
        if (done) done(read_fetched_body(body));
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
