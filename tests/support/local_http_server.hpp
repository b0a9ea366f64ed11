/*
 * Serves canned HTTP replies to a client under test from one background thread. The constructor
 * listens and starts serve(), which takes one connection at a time; handle() reads the request,
 * records it, looks up the reply for its path and then sends it, hangs or passes it to stream().
 * The test thread and the server thread share replies_ and received_ under m_, and stop_ ends the
 * loop at destruction. A reply must be set before the client asks for its path, as an unset path
 * gets a 404.
 */
#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests: answers each request with the
// reply set for its path (or hangs, to test timeouts) and records what it got.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rudoz::test {

class LocalHttpServer {
public:
    // hang wins over the other fields; delay_ms applies to ordinary and streamed replies alike. A
    // non-zero stream_bytes leaves status and body unused, and claimed_length counts only in that
    // case.
    struct Reply {
        int status = 200;
        std::string body;
        bool hang = false;  // read the request, never answer
        int delay_ms = 0;
        // A hostile reply: `stream_bytes` of filler after the headers, sent until the
        // client hangs up; with `claimed_length` as its Content-Length, or none.
        uint64_t stream_bytes = 0;
        uint64_t claimed_length = 0;
    };
    struct Received {
        std::string method, path, body;
        std::map<std::string, std::string> headers;
    };

    LocalHttpServer() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        // Port 0 lets the kernel pick a free port, which getsockname reads back below, so servers
        // running side by side don't collide.
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 16);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        // Started last, when the socket listens, port_ is set and the members declared after
        // thread_ exist.
        thread_ = std::thread([this] { serve(); });
    }
    ~LocalHttpServer() {
        // The join must come before the closes: until then the thread still polls fd_ and may add
        // to hung_. An idle serve() sees stop_ within about 50 ms.
        stop_ = true;
        thread_.join();
        for (int c : hung_) ::close(c);
        ::close(fd_);
    }

    int port() const { return port_; }
    std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
    void set_reply(const std::string& path, Reply r) {
        std::lock_guard lock(m_);
        replies_[path] = std::move(r);
    }
    std::vector<Received> received() {
        std::lock_guard lock(m_);
        return received_;
    }

    // A port on which nothing listens, for refused connections.
    static int closed_port() {
        // Binding gets a free port number from the kernel; the socket never listens and is closed
        // before the number is returned.
        int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        socklen_t len = sizeof addr;
        ::getsockname(s, reinterpret_cast<sockaddr*>(&addr), &len);
        int port = ntohs(addr.sin_port);
        ::close(s);
        return port;
    }
    // A URL on such a port.
    static std::string refused_url(const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(closed_port()) + path;
    }

private:
    void serve() {
        while (!stop_) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            handle(c);
        }
    }

    void handle(int c) {
        std::string data;
        char buf[4096];
        // need becomes the size of the whole request once the head is in: a head of 80 bytes with
        // Content-Length 20 gives 80 + 4 + 20 = 104. Without that header the request ends at the
        // blank line.
        size_t header_end = std::string::npos, need = 0;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{c, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            ssize_t n = ::recv(c, buf, sizeof buf, 0);
            if (n <= 0) break;
            data.append(buf, size_t(n));
            if (header_end == std::string::npos) {
                header_end = data.find("\r\n\r\n");
                if (header_end != std::string::npos) {
                    Received r = parse_head(data.substr(0, header_end));
                    auto it = r.headers.find("content-length");
                    need = header_end + 4 + (it == r.headers.end() ? 0 : std::stoul(it->second));
                }
            }
            if (header_end != std::string::npos && data.size() >= need) break;
        }
        if (header_end == std::string::npos) {
            ::close(c);
            return;
        }
        Received r = parse_head(data.substr(0, header_end));
        r.body = data.substr(header_end + 4);
        Reply reply;
        {
            // Recorded before any answer goes out, so a client that has its reply will find the
            // request in received(). The lock ends with this block, ahead of the delay and the
            // sends, so those don't hold up set_reply().
            std::lock_guard lock(m_);
            received_.push_back(r);
            auto it = replies_.find(r.path);
            if (it != replies_.end()) reply = it->second;
            else reply = {404, "not found", false, 0};
        }
        if (reply.hang) {
            hung_.push_back(c);
            return;
        }
        if (reply.delay_ms) std::this_thread::sleep_for(std::chrono::milliseconds(reply.delay_ms));
        if (reply.stream_bytes) {
            stream(c, reply);
            return;
        }
        std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " X\r\nContent-Type: application/json\r\n"
                          "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                          reply.body;
        ::send(c, out.data(), out.size(), MSG_NOSIGNAL);
        ::close(c);
    }

    void stream(int c, const Reply& reply) {
        std::string head = "HTTP/1.1 200 X\r\nContent-Type: application/json\r\n";
        if (reply.claimed_length) head += "Content-Length: " + std::to_string(reply.claimed_length) + "\r\n";
        // The [ opens a JSON array and the filler is spaces, so the body stays an unfinished but
        // so far valid document however much is sent.
        head += "Connection: close\r\n\r\n[";
        ::send(c, head.data(), head.size(), MSG_NOSIGNAL);
        const std::string filler(64 * 1024, ' ');
        uint64_t sent = 0;
        while (sent < reply.stream_bytes && !stop_) {
            pollfd p{c, POLLOUT, 0};
            if (::poll(&p, 1, 50) <= 0) continue;
            // With MSG_NOSIGNAL a client that hung up shows as an error here instead of a SIGPIPE,
            // which by default would end the test process.
            const ssize_t n = ::send(c, filler.data(), filler.size(), MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += uint64_t(n);
        }
        ::close(c);
    }

    static Received parse_head(const std::string& head) {
        Received r;
        size_t eol = head.find("\r\n");
        std::string first = head.substr(0, eol);
        // For "POST /a HTTP/1.1" the spaces are at 4 and 7, so the path is the 2 characters from
        // index 5. A query string stays part of the path, and so of the key looked up in replies_.
        size_t s1 = first.find(' '), s2 = first.find(' ', s1 + 1);
        r.method = first.substr(0, s1);
        r.path = first.substr(s1 + 1, s2 - s1 - 1);
        size_t pos = eol == std::string::npos ? head.size() : eol + 2;
        while (pos < head.size()) {
            size_t e = head.find("\r\n", pos);
            if (e == std::string::npos) e = head.size();
            std::string line = head.substr(pos, e - pos);
            size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                // Lower-cased so that handle() finds content-length however the client wrote it; a
                // repeated header keeps its last value.
                for (auto& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
                size_t v = line.find_first_not_of(' ', colon + 1);
                r.headers[name] = v == std::string::npos ? "" : line.substr(v);
            }
            pos = e + 2;
        }
        return r;
    }

    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    std::mutex m_;
    std::map<std::string, Reply> replies_;
    std::vector<Received> received_;
    std::vector<int> hung_;  // server thread only until join
};

}  // namespace rudoz::test
