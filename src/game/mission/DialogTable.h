#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace com::brantov::vorlune {

/// A mission's dialogs, in the order in which they were added.
class DialogTable {
public:
    struct Entry {
        std::string id;
        std::vector<std::string> lines;  ///< each key names a subtitle and a voice clip
    };

    /// A second dialog of the same id is a logged error, and the first one stays.
    void Add(Entry entry);
    void Remove(std::string_view id);
    const Entry* Find(std::string_view id) const;
    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

}  // namespace com::brantov::vorlune
