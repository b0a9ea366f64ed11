#pragma once
// The menus over the real HTTP client, with a local server to answer them. The
// server is declared first so that it outlives the run and its requests.
#include <gtest/gtest.h>

#include "engine/net/http_client.hpp"
#include "support/local_http_server.hpp"
#include "support/temp_dir.hpp"
#include "tests/game/menus_stage.hpp"

namespace rudoz::test {

struct MenusOverHttp : ::testing::Test {
    LocalHttpServer server;
    test_support::TempDir data;
    MenuRun run{data.path(), false, make_curl_http_client()};
};

}  // namespace rudoz::test
