#pragma once
// A web fetch that answers JSON or text: one request node per call, made under
// `owner` and freed when the answer is in. The callback gets the parsed JSON
// value, the body text, or null for any failure (each reported once on the
// error channel). A reply whose status is not 2xx is a failed fetch. JSON of
// PARSE_ON_WORKER_BYTES or more is parsed on a worker thread and answered in a
// later frame, on the main thread as always; the answer is dropped when the
// owner has gone meanwhile.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/net/http_client.hpp"
#include "engine/variant.hpp"

namespace rudoz {

class Node;

using JsonFetchDone = std::function<void(const Variant& value)>;

inline constexpr size_t PARSE_ON_WORKER_BYTES = size_t(16) << 10;

// False when the request could not be sent; `done` is then called with null at once.
bool get_json(Node& owner, const std::string& url, const std::vector<std::string>& headers, JsonFetchDone done);

// Whether `url` names no real endpoint: empty, or on the reserved ".example"
// domain, which the build's settings use until the real address is filled in
// (such a name never resolves, so asking it only waits and fails).
bool is_unset_address(const std::string& url);

// Whether `url` is unset, as above; the first time in a run that an unset
// address is met, `line` is logged at info level (the caller then neither asks
// nor opens it, and says so in `line`).
bool note_unset_address(const std::string& url, const std::string& line);

// "success", "cant_connect", "timeout", "cant_resolve" or "failed".
const char* http_result_name(HttpResponse::Result r);

// How a fetched body reads: JSON when it starts with "{" or "[", else the text.
Variant read_fetched_body(const std::string& body);

}  // namespace rudoz
