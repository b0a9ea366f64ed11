// System libraries opened at run time: all of a library's functions or none,
// and a missing library or function is a reason to tell, never a crash.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/log.hpp"
#include "engine/net/http_client.hpp"
#include "engine/sdl/shared_library.hpp"

using namespace rudoz;

// Declared for its type only: no library defines it.
extern "C" int rudoz_function_no_library_has(int);

namespace {

// The list takes a macro F and applies it to each name, so one list can serve both to declare the
// members and to look them up.
#define LIBC_FUNCTIONS(F) F(strlen) F(strcmp)
struct Libc {
    RUDOZ_LIBRARY_FUNCTIONS(LIBC_FUNCTIONS)
};

#define LIBC_AND_A_MISSING_FUNCTION(F) F(strlen) F(rudoz_function_no_library_has)
struct LibcAndMore {
    RUDOZ_LIBRARY_FUNCTIONS(LIBC_AND_A_MISSING_FUNCTION)
};

}  // namespace

TEST(SharedLibrary, TheFirstNameThatOpensGivesItsFunctions) {
    Libc libc;
    std::string why;
    // The first name cannot be opened, so the second has to be tried.
    ASSERT_TRUE(load_library(libc, {"librudoz-not-there.so.1", "libc.so.6"}, why)) << why;
    EXPECT_EQ(libc.strlen("four"), 4u);
    EXPECT_EQ(libc.strcmp("a", "a"), 0);
}

TEST(SharedLibrary, AMissingLibraryOrFunctionLeavesNoneSetAndSaysWhich) {
    Libc none;
    std::string why;
    EXPECT_FALSE(load_library(none, {"librudoz-not-there.so.1", "librudoz-not-there.so"}, why));
    EXPECT_EQ(none.strlen, nullptr);
    EXPECT_EQ(none.strcmp, nullptr);
    // rfind with position 0 matches only at the start. The text after the bracket is left out of
    // the comparison.
    EXPECT_EQ(why.rfind("no system library librudoz-not-there.so.1 or librudoz-not-there.so (", 0), 0u) << why;

    LibcAndMore part;
    EXPECT_FALSE(load_library(part, {"libc.so.6"}, why));
    // libc does have strlen, but one function not found must leave the found ones null too.
    EXPECT_EQ(part.strlen, nullptr) << "all of them or none";
    EXPECT_EQ(part.rudoz_function_no_library_has, nullptr);
    EXPECT_EQ(why, "libc.so.6 has no function rudoz_function_no_library_has");
}

TEST(SharedLibrary, WithoutItsLibraryTheHttpClientAnswersEveryRequestWithAFailureSaidOnce) {
    LogCapture log;
    // A client is returned even though its library cannot be opened; the failure reaches callers
    // through each request's callback.
    auto client = make_curl_http_client({"librudoz-no-curl.so.4"});
    int answered = 0;
    for (int i = 0; i < 3; ++i) {
        HttpRequest r;
        r.url = "http://127.0.0.1:9/";
        client->send(r, [&](HttpResponse&& res) {
            ++answered;
            EXPECT_NE(res.result, HttpResponse::Result::Success);
            EXPECT_NE(res.error.find("librudoz-no-curl.so.4"), std::string::npos) << res.error;
        });
    }
    // The answers are counted only after poll, so the test does not depend on whether a callback
    // runs inside send or inside poll.
    client->poll();
    EXPECT_EQ(answered, 3);
    EXPECT_EQ(client->pending(), 0u);
    EXPECT_EQ(log.count("HTTP requests fail: no system library librudoz-no-curl.so.4"), 1u);
}
