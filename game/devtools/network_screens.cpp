/*
 * Runs two small web screens on the engine's request helpers. WebSender owns one request node;
 * uploads and downloads both end in the same completion handler, which checks the transport
 * result, the HTTP status and the JSON in that order before it writes to the output field. WebGet
 * makes a single request when it becomes ready and collects names from the answer. Both check for
 * an unset address before they ask.
 */
#include "game/devtools/network_screens.hpp"

#include "engine/json.hpp"
#include "engine/log.hpp"
#include "engine/net/http_request.hpp"
#include "engine/node_ref.hpp"
#include "engine/ui/text_fields.hpp"
#include "game/core/json_fetch.hpp"
#include "game/menus/credits.hpp"

namespace rudoz {

namespace {
// Text of up to 400 bytes is returned whole; a reply of 450 is cut to its first 400 plus three
// dots, 403 in all.
std::string quoted(const std::string& text) {
    return text.size() <= WebSender::QUOTE_LIMIT ? text : text.substr(0, WebSender::QUOTE_LIMIT) + "...";
}
}  // namespace

std::string WebSender::sheet_url = "https://rudoz.example/sheet";

void WebSender::bind_type(TypeBuilder<WebSender>& t) {
    t.handler("_on_upload_pressed", &WebSender::_on_upload_pressed)
        .handler("_on_download_pressed", &WebSender::_on_download_pressed);
}

Variant WebSender::sample_body() { return Variant(Dictionary{{"player", "Ilinca"}, {"score", 123}, {"level", 2}}); }

void WebSender::ready() {
    // An address set on the node before it enters the tree wins over the shared setting, which is
    // read here once; later changes to sheet_url do not reach this screen.
    if (url.empty()) url = sheet_url;
    body = sample_body();
    http_ = make_child<HttpRequestNode>("HTTPRequest");
    http_->request_completed.connect(this, [this](HttpResponse::Result r, int code, const std::string& reply) {
        _on_request_completed(r, code, reply);
    });
    // Shows the sample as editable JSON, so Upload has something to send without any typing.
    if (auto* input = get_node_as<TextEdit>("Input")) input->set_text(variant_to_json(body).dump());
}

namespace {
// An unset sheet address is never asked (it could only wait and fail).
bool sheet_unset(const std::string& url) {
    return note_unset_address(url, "sheet: no address is set for the sheet; nothing is sent to it or asked of it");
}
}  // namespace

void WebSender::_on_upload_pressed() {
    // One request at a time: an upload asked for meanwhile is dropped.
    if (!http_ || http_->busy() || sheet_unset(url)) return;
    const auto* input = get_node_as<TextEdit>("Input");
    const JsonParseResult parsed = parse_json_text(input ? input->text() : std::string());
    // The body is parsed from the field again at each upload that gets this far, so edits made
    // since the last one are sent.
    body = parsed.value ? *parsed.value : Variant();
    http_->request(url, {"Content-Type: application/json"}, HttpRequest::Method::Post, variant_to_json(body).dump());
}

void WebSender::_on_download_pressed() {
    // The old rows are cleared before the checks, so the output is empty even when the download is
    // not started.
    if (auto* output = get_node_as<TextEdit>("Output")) output->set_text("");
    if (!http_ || sheet_unset(url)) return;
    if (!http_->request(url + "?sheet=Sheet1")) log_error("sheet download: the request could not be started (busy)");
}

// Receives the replies to uploads as well as downloads, since both use the one request node. An
// upload's answer that is a JSON object without "rows" therefore empties the output field.
void WebSender::_on_request_completed(HttpResponse::Result result, int code, const std::string& reply) {
    if (result != HttpResponse::Result::Success) {
        log_error(std::string("Request failed, result=") + http_result_name(result));
        return;
    }
    // Just 200 counts as success; other codes, including the rest of the 2xx range, are logged
    // with the start of the reply.
    if (code != 200) {
        log_error("HTTP " + std::to_string(code) + ": " + quoted(reply));
        return;
    }
    const JsonParseResult parsed = parse_json_text(reply);
    if (!parsed.value || !parsed.value->is_dict()) {
        log_error("Bad JSON: " + quoted(reply));
        return;
    }
    // Missing rows read as null and give an empty output without a warning, whereas a value that
    // is neither null nor a list is logged. A list of two rows becomes two lines.
    const Variant rows = parsed.value->dict().get("rows", Variant());
    std::string out;
    if (rows.is_array())
        for (const Variant& row : rows.arr()) out += row.to_string() + "\n";
    else if (!rows.is_null())
        log_warning("sheet download: \"rows\" is no list; nothing to show");
    if (auto* output = get_node_as<TextEdit>("Output")) output->set_text(out);
}

void WebGet::ready() {
    if (note_unset_address(Credits::patrons_url, "web get: no address is set for the patron list; it is not asked for")) {
        // Marks the screen as finished although nothing was asked, so code that waits on answered
        // does not wait for a reply that cannot come.
        answered = true;
        return;
    }
    // The reply can arrive after the screen has been closed. The callback holds a NodeRef instead
    // of this, and returns if the node is gone.
    NodeRef<WebGet> self(this);
    get_json(*this, Credits::patrons_url, {}, [self](const Variant& result) {
        if (!self) return;
        // Set before the result is checked, so an answer that is no list still counts as answered
        // and leaves names empty.
        self->answered = true;
        if (!result.is_array()) return;
        for (const Variant& entry : result.arr()) {
            // Entries that are no dictionary or have no "Name" are passed over, so names can be
            // shorter than the list received.
            if (!entry.is_dict() || !entry.dict().has("Name")) continue;
            const std::string name = entry.dict().get("Name", Variant()).to_string();
            self->names.push_back(name);
            log_info(name);
        }
    });
}

}  // namespace rudoz
