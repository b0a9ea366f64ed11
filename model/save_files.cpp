/*
 * Stores one value per titled file and reads it back, turning each outcome into a status. Both
 * game_save forms produce text and meet in store, which writes it and reports failure. game_load
 * reads the bytes, decodes them and calls set_aside for a file that fails on the way.
 */
#include "model/save_files.hpp"

#include "engine/log.hpp"
#include "engine/value_file.hpp"

namespace rudoz {

std::filesystem::path SaveFiles::path_of(std::string_view title) const { return storage_.path_of(file_name(title)); }

bool SaveFiles::exists(std::string_view title) const { return storage_.exists(file_name(title)); }

bool SaveFiles::game_save(std::string_view title, const Variant& value) const {
    std::string error;
    auto text = write_value_file(value, &error);
    return store(title, text, error);
}

bool SaveFiles::game_save(std::string_view title, ValueFileWriter& out) const {
    std::string error;
    auto text = out.finish(&error);
    return store(title, text, error);
}

// A text without a value means that encoding failed: the storage is not touched and error says
// why. The callback fires for that case and for a failed write alike.
bool SaveFiles::store(std::string_view title, const std::optional<std::string>& text, const std::string& error) const {
    const bool written = text && storage_.write_atomic(file_name(title), *text);
    if (!text) log_error("cannot write " + path_of(title).string() + ": " + error);
    if (!written && on_write_failed) on_write_failed(title);
    return written;
}

std::string SaveFiles::set_aside(std::string_view title, std::string_view why) const {
    auto kept = storage_.move_aside_damaged(file_name(title));
    std::string where = kept ? "kept aside as " + (storage_.dir() / *kept).string() : "it could not be moved aside";
    log_error(path_of(title).string() + " is damaged or unreadable (" + std::string(why) + "); " + where +
              "; going on without it");
    // An empty answer means the move failed; game_load passes it on as kept_as.
    return kept ? *kept : std::string();
}

SaveFiles::Loaded SaveFiles::game_load(std::string_view title) const {
    Loaded out;
    auto file = storage_.read(file_name(title));
    if (file.status == Storage::ReadStatus::Missing) {
        log_info(path_of(title).string() + " failed to load");
        return out;
    }
    if (file.status == Storage::ReadStatus::Unreadable) {
        log_error(path_of(title).string() + " " + file.error + "; it is left where it is and the game goes on without it");
        out.status = Status::Unreadable;
        return out;
    }
    // Damaged is presumed from here on, and both early returns below rely on it; only a successful
    // decode changes it to Ok.
    out.status = Status::Damaged;
    if (file.status == Storage::ReadStatus::Failed) {
        // Moved aside too: left in place, the next save would replace it.
        out.kept_as = set_aside(title, file.error);
        return out;
    }
    auto read = read_value_file(file.bytes);
    if (!read.value) {
        out.kept_as = set_aside(title, read.fault.describe());
        return out;
    }
    out.status = Status::Ok;
    out.value = std::move(*read.value);
    return out;
}

}  // namespace rudoz
