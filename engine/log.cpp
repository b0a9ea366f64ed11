/*
 * Sends each message to the terminal or, while a LogCapture is alive, into the newest one.
 * Captures chain through `previous_`, so they must end in the reverse order of their making.
 */
#include "engine/log.hpp"

#include <cstdio>

namespace rudoz {

namespace {
LogCapture* g_capture = nullptr;
}  // namespace

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::contains(std::string_view needle) const { return count(needle) > 0; }

size_t LogCapture::count(std::string_view needle) const {
    size_t n = 0;
    // Counts lines, not hits: a line holding the needle twice adds one, and an empty needle
    // matches every line.
    for (const auto& l : lines_)
        if (l.text.find(needle) != std::string::npos) ++n;
    return n;
}

void log_emit(LogLevel level, std::string_view msg) {
    if (g_capture) {
        g_capture->lines_.push_back({level, std::string(msg)});
        return;
    }
    std::FILE* out = level == LogLevel::Info ? stdout : stderr;
    const char* prefix = level == LogLevel::Warning ? "WARNING: " : level == LogLevel::Error ? "ERROR: " : "";
    // A string_view need not end in a zero byte, so its length is passed as the precision.
    std::fprintf(out, "%s%.*s\n", prefix, int(msg.size()), msg.data());
    std::fflush(out);
}

void log_info(std::string_view msg) { log_emit(LogLevel::Info, msg); }
void log_warning(std::string_view msg) { log_emit(LogLevel::Warning, msg); }
void log_error(std::string_view msg) { log_emit(LogLevel::Error, msg); }

}  // namespace rudoz
