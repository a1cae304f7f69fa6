#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Numbers by key that outlive the run, reached as Global<Preferences>().
///
/// The file is replaced whole or not at all, so a kill at any moment leaves the old values or the new. It is written
/// on Flush, on losing focus and when the Engine ends. Until Open is called the values live in memory only.
class Preferences {
public:
    /// A damaged file is set aside, and the store starts empty.
    void Open(std::filesystem::path path);

    bool HasKey(std::string_view key) const { return values.contains(key); }
    /// A stored value that is not a number of that kind gives the fallback, and a logged warning.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);

    /// False, with a logged error, when the file could not be written; the old one then stays.
    bool Flush();

private:
    template <class Number>
    Number Get(std::string_view key, Number fallback, std::string_view kind) const;
    void Set(std::string_view key, std::string text);
    std::string Name() const;
    bool Parse(std::string_view text);
    void SetAside();

    std::filesystem::path file;
    std::map<std::string, std::string, std::less<>> values;
    bool isChanged = false;
};

}  // namespace engine
