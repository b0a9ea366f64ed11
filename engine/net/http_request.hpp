#pragma once
// HTTP from the node tree. `HttpHub` is the autoload that owns the client and
// delivers finished requests at the start of each frame; `HttpRequestNode`
// carries one request at a time and refuses a second while busy, as the game's
// reports expect.
#include <memory>
#include <string>
#include <vector>

#include "engine/net/http_client.hpp"
#include "engine/node.hpp"

namespace rudoz {

class HttpHub : public Node {
    RUDOZ_NODE(HttpHub, Node)
public:
    static constexpr const char* AUTOLOAD_NAME = "Http";
    HttpHub() : HttpHub(make_offline_http_client()) {}
    explicit HttpHub(std::unique_ptr<HttpClient> client);
    HttpClient& client() { return *client_; }
    static HttpHub* of(const Node& node);

protected:
    void enter_tree() override;
    void engine_process(double) override;

private:
    std::unique_ptr<HttpClient> client_;
};

class HttpRequestNode : public Node {
    RUDOZ_NODE(HttpRequestNode, Node)
public:
    static void bind_type(TypeBuilder<HttpRequestNode>& t);
    double timeout = 20.0;

    // False, with a log line, when a request is already under way or there is no
    // HTTP hub in the tree; the answer then never comes.
    bool request(const std::string& url, const std::vector<std::string>& headers = {},
                 HttpRequest::Method method = HttpRequest::Method::Get, std::string body = {});
    bool busy() const { return busy_; }

    // (result, HTTP status code, body), once per accepted request. The body is
    // at most MAX_REPLY_BYTES and handed to the handlers without copies.
    Signal<HttpResponse::Result, int, const std::string&> request_completed;

private:
    bool busy_ = false;
};

}  // namespace rudoz
