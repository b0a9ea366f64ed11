/*
 * Connects nodes to an HttpClient. A request node finds the hub through its tree, marks itself
 * busy and sends; the hub polls the client each frame, and the callback run from there clears the
 * flag and emits the signal.
 */
#include "engine/net/http_request.hpp"

#include "engine/log.hpp"
#include "engine/scene_tree.hpp"

namespace rudoz {

HttpHub::HttpHub(std::unique_ptr<HttpClient> client) : client_(std::move(client)) {}

// Keeps `can_process()` true while the tree is paused.
void HttpHub::enter_tree() { set_process_mode(ProcessMode::Always); }

void HttpHub::engine_process(double) { client_->poll(); }

HttpHub* HttpHub::of(const Node& node) {
    SceneTree* t = node.tree();
    return t ? t->autoload<HttpHub>(AUTOLOAD_NAME) : nullptr;
}

void HttpRequestNode::bind_type(TypeBuilder<HttpRequestNode>& t) {
    t.signal("request_completed", &HttpRequestNode::request_completed);
}

bool HttpRequestNode::request(const std::string& url, const std::vector<std::string>& headers,
                              HttpRequest::Method method, std::string body) {
    if (busy_) {
        log_warning("HTTP request refused: the node is still busy with another request");
        return false;
    }
    HttpHub* hub = HttpHub::of(*this);
    if (!hub) {
        log_warning("HTTP request refused: no network service in this tree");
        return false;
    }
    HttpRequest r;
    r.method = method;
    r.url = url;
    r.headers = headers;
    r.body = std::move(body);
    r.timeout_s = timeout;
    // Connecting may take at most 10 seconds and no longer than the whole request: a timeout of 5
    // gives 5, one of 20 gives 10.
    r.connect_timeout_s = timeout < 10.0 ? timeout : 10.0;
    busy_ = true;
    NodeRef<HttpRequestNode> self(this);
    hub->client().send(std::move(r), [self](HttpResponse&& resp) {
        HttpRequestNode* n = self.get();
        if (!n) return;  // freed while the request ran
        // Cleared before the signal, so a handler can start the next request on this node.
        n->busy_ = false;
        const std::string body = std::move(resp.body);  // lives past a handler freeing the node
        n->request_completed.emit(resp.result, resp.status, body);
    });
    return true;
}

}  // namespace rudoz
