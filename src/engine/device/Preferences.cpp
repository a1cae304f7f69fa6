/*
 * Keeps numbers as text in a sorted map and saves them to one file between a first and a last
 * line. Open reads the file through Parse and moves a damaged one out of the way with SetAside.
 * The setters only change the map and note whether anything differs; Flush then writes a complete
 * new file and renames it over the old one. Text becomes a number only when a getter asks, so a
 * bad value shows up there and not in Open.
 */
#include "engine/device/Preferences.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Between these stand lines of `key=value`. A file that was cut short lacks the second.
constexpr std::string_view FIRST_LINE = "preferences 1\n";
constexpr std::string_view LAST_LINE = "end\n";

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that doesn't fit, so the end is compared: "1.5" read
    // as an int stops at the point and is refused. It also accepts "inf" and "nan" for floats,
    // which isfinite rules out.
    const bool isValid = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isValid ? std::optional(number) : std::nullopt;
}

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : descriptor(open(path.c_str(), flags | O_CLOEXEC, 0600)) {
        // When this throws, the object was never completed, so the destructor doesn't run and
        // closes nothing.
        Check(descriptor);
    }
    ~OpenFile() { close(descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    // One call may take only part of the bytes, so each round drops what was written. An
    // interrupted call counts as 0 bytes and is thereby repeated.
    void Write(std::string_view bytes) const {
        while (!bytes.empty()) bytes.remove_prefix(Check(write(descriptor, bytes.data(), bytes.size())));
    }
    void Sync() const { Check(fsync(descriptor)); }

private:
    static std::size_t Check(ssize_t result) {
        if (result < 0 && errno != EINTR) throw std::system_error(errno, std::generic_category());
        return result < 0 ? 0 : static_cast<std::size_t>(result);
    }

    int descriptor;
};

}  // namespace

void Preferences::Open(fs::path path) {
    file = std::move(path);
    // Values set before Open are dropped, not merged with those of the file.
    values.clear();
    isChanged = false;
    std::error_code error;
    if (!fs::exists(file, error)) return;

    std::ostringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    if (Parse(text.str())) return;
    // Parse may have stored some lines before it met the fault.
    values.clear();
    SetAside();
}

bool Preferences::Parse(std::string_view text) {
    if (!text.starts_with(FIRST_LINE)) return false;
    text.remove_prefix(FIRST_LINE.size());
    while (text != LAST_LINE) {
        const std::size_t end = text.find('\n');
        // Splits at the last '=' of the line, so a key may contain one: "a=b=3" is the key "a=b"
        // with the value "3".
        const std::size_t equals = text.rfind('=', end);
        if (end == std::string_view::npos || equals == std::string_view::npos) return false;
        values[std::string(text.substr(0, equals))] = text.substr(equals + 1, end - equals - 1);
        text.remove_prefix(end + 1);
    }
    return true;
}

void Preferences::SetAside() {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // Earlier damaged files are kept: the names tried are ".damaged", ".damaged2", ".damaged3" and
    // so on.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{0}.damaged{1}", file.string(), number);
    fs::rename(file, aside, error);
    if (error) {
        Log::Error("{0} is damaged and can't be set aside ({1}), so nothing will be saved", file.string(),
                   error.message());
        // Without a path Flush writes nothing, so the damaged file isn't overwritten.
        file.clear();
    } else {
        Log::Warning("{0} is damaged and has been set aside as {1}", file.string(), aside.filename().string());
    }
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback, "whole number");
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return Get(key, fallback, "number");
}

template <class Number>
Number Preferences::Get(std::string_view key, Number fallback, std::string_view kind) const {
    const auto found = values.find(key);
    if (found == values.end()) return fallback;
    if (const std::optional<Number> number = ParseNumber<Number>(found->second)) return *number;
    Log::Warning("{0} is damaged: {1} holds '{2}', which is no {3}, so {4} is used", Name(), key, found->second, kind,
                 fallback);
    return fallback;
}

std::string Preferences::Name() const {
    return file.empty() ? "The preferences" : file.string();
}

void Preferences::SetInt(std::string_view key, int value) {
    Set(key, std::to_string(value));
}

void Preferences::SetFloat(std::string_view key, float value) {
    // fmt writes the shortest text that reads back as the same float.
    Set(key, fmt::format("{0}", value));
}

void Preferences::Set(std::string_view key, std::string text) {
    std::string& stored = values[std::string(key)];
    // Setting an equal value again causes no write. A new key starts as empty text, which differs
    // from that of a number, so it counts as a change.
    isChanged |= stored != text;
    stored = std::move(text);
}

bool Preferences::Flush() {
    if (!isChanged || file.empty()) return true;
    std::string text(FIRST_LINE);
    for (const auto& [key, value] : values) text += fmt::format("{0}={1}\n", key, value);
    text += LAST_LINE;

    const fs::path fresh = file.string() + ".new";
    try {
        // A bare file name has an empty parent path, so the path is made absolute first.
        const fs::path folder = fs::absolute(file).parent_path();
        fs::create_directories(folder);
        const OpenFile out(fresh, O_WRONLY | O_CREAT | O_TRUNC);
        out.Write(text);
        // The contents must reach the disk before the rename, or a power cut could leave the final
        // name on an incomplete file.
        out.Sync();
        fs::rename(fresh, file);
        // The rename is an entry in the folder, so the folder is synced to make it last.
        OpenFile(folder, O_RDONLY | O_DIRECTORY).Sync();
    } catch (const std::system_error& fault) {
        Log::Error("Can't save {0}: {1}", file.string(), fault.code().message());
        unlink(fresh.c_str());
        // `isChanged` is still set, so the next Flush tries again.
        return false;
    }
    isChanged = false;
    return true;
}

}  // namespace engine
