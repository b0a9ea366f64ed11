#pragma once
// Titled files of the per-user data folder: a title names one file,
// "<title>.dat", that holds exactly one stored value. Every write is atomic. A
// file that is there but cannot be read back is reported once, moved aside
// under a name that says it is damaged, and treated as absent.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage.hpp"
#include "engine/value_file.hpp"
#include "engine/variant.hpp"

namespace rudoz {

inline constexpr const char* save_format = ".dat";

class SaveFiles {
public:
    explicit SaveFiles(Storage storage) : storage_(std::move(storage)) {}

    const Storage& storage() const { return storage_; }
    // Called with the title of every write that failed (after its log line).
    std::function<void(std::string_view title)> on_write_failed;
    std::filesystem::path path_of(std::string_view title) const;
    bool exists(std::string_view title) const;

    // Stores the value under the title, replacing the old file only once the
    // new one is whole. False (logged, old file kept) when it could not be done.
    bool game_save(std::string_view title, const Variant& value) const;
    // The same for a value written piece by piece: the text `out` finishes.
    bool game_save(std::string_view title, ValueFileWriter& out) const;

    // Unreadable: there, but the game may not read it (permissions, say); it is
    // reported and left where it is, never moved or replaced on its own.
    enum class Status { Ok, Missing, Damaged, Unreadable };
    struct Loaded {
        Status status = Status::Missing;
        Variant value;          // null unless Ok
        std::string kept_as;    // for Damaged: the file's new name, empty when it could not be moved
    };
    // Reads the value of a title. A missing file logs "<full path> failed to
    // load"; a damaged one logs one line with the fault and where the file was
    // put, and is moved aside.
    Loaded game_load(std::string_view title) const;

    // Moves the file of a title aside as damaged, for a file that reads as a
    // value but not as what the game needs; logs one line with `why`.
    std::string set_aside(std::string_view title, std::string_view why) const;

private:
    bool store(std::string_view title, const std::optional<std::string>& text, const std::string& error) const;
    static std::string file_name(std::string_view title) { return std::string(title) + save_format; }
    Storage storage_;
};

}  // namespace rudoz
