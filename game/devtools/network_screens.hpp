#pragma once
// Developer screens for the maker's web endpoints, opened directly as the
// running scene; they touch no game state and no file.
//
// WebSender ("core/web_sender"): posts the JSON object typed in "Input" to the
// sheet endpoint, and downloads the sheet's rows into "Output". One request
// node carries one request at a time: a download asked for meanwhile is
// refused (logged), an upload is dropped. Every failure is one line on the
// error channel and the screen stays usable; the request node's own time-out
// ends a silent endpoint. An unset sheet address (`is_unset_address`) is never
// asked: one info line a run says so. Nodes: Input, Output, Upload, Download.
//
// WebGet ("misc/web_get"): fetches the patron list (the credits' own address)
// and prints each patron's "Name" to the console; an unset address is not asked.
#include <string>
#include <vector>

#include "engine/net/http_client.hpp"
#include "engine/ui/control.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class HttpRequestNode;

class WebSender : public Control {
    RUDOZ_NODE(WebSender, Control)
public:
    static void bind_type(TypeBuilder<WebSender>& t);
    using Control::Control;

    static constexpr const char* SCENE = "core/web_sender";
    // The sheet endpoint, a setting; the screen reads it on creation.
    static std::string sheet_url;
    // Reply texts quoted in a log line are cut to this length.
    static constexpr size_t QUOTE_LIMIT = 400;

    std::string url;
    Variant body;

    void _on_upload_pressed();
    void _on_download_pressed();
    void _on_request_completed(HttpResponse::Result result, int code, const std::string& reply);
    // The sample object the screen starts with.
    static Variant sample_body();
    HttpRequestNode* request_node() const { return http_; }

protected:
    void ready() override;

private:
    HttpRequestNode* http_ = nullptr;
};

class WebGet : public Control {
    RUDOZ_NODE(WebGet, Control)
public:
    static void bind_type(TypeBuilder<WebGet>&) {}
    using Control::Control;

    static constexpr const char* SCENE = "misc/web_get";
    // The names printed, in list order.
    std::vector<std::string> names;
    bool answered = false;

protected:
    void ready() override;
};

}  // namespace rudoz
