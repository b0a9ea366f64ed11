#pragma once
// One-line messages to the console (info) and the error channel (warnings,
// errors). Tests can capture both channels with a LogCapture.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rudoz {

enum class LogLevel { Info, Warning, Error };

void log_info(std::string_view msg);
void log_warning(std::string_view msg);
void log_error(std::string_view msg);
void log_emit(LogLevel level, std::string_view msg);

// While alive, every line goes to `lines` instead of the terminal.
class LogCapture {
public:
    struct Line { LogLevel level; std::string text; };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view needle) const;
    size_t count(std::string_view needle) const;
    void clear() { lines_.clear(); }
private:
    friend void log_emit(LogLevel level, std::string_view msg);
    std::vector<Line> lines_;
    LogCapture* previous_;
};

}  // namespace rudoz
