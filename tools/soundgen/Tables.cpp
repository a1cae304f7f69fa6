/*
 * Joins the XML text files of each language, which lie spread over several folders, into one table
 * per language, and turns the tables into jobs that write them. Each file is parsed into a Part,
 * which checks it and knows its lines, and is added to the Joining of its language; Finish then
 * puts the whole together. A malformed file or a key given twice stops the join with an exception
 * that names file and line.
 */
#include "Tables.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "Workbench.h"

namespace soundgen {

namespace {

namespace fs = std::filesystem;

/// One language's part of one folder, read whole so that a node's offset tells its line.
class Part {
public:
    // Reads through the member, as the parameter has been moved from by then; this needs the path
    // to be declared before the bytes. The parser works on its own copy, so the bytes stay as read
    // for counting lines.
    Part(fs::path file, std::string code) : file(std::move(file)), bytes(ReadFile(this->file)) {
        const pugi::xml_parse_result result = document.load_buffer(bytes.data(), bytes.size());
        if (!result) throw std::runtime_error(fmt::format("{}: {}", Where(result.offset), result.description()));
        const pugi::xml_node root = document.document_element();
        if (std::string_view(root.name()) != "language" || root.attribute("id").value() != code) {
            throw std::runtime_error(fmt::format("{}: the root must be <language id=\"{}\">", Where(root), code));
        }
    }

    pugi::xml_node Root() const { return document.document_element(); }
    std::string Where(pugi::xml_node node) const { return Where(node.offset_debug()); }

private:
    std::string Where(std::ptrdiff_t offset) const {
        const auto end = bytes.begin() + std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(bytes));
        return fmt::format("{}:{}", file.string(), 1 + std::count(bytes.begin(), end, '\n'));
    }

    fs::path file;
    std::string bytes;
    pugi::xml_document document;
};

/// A table being joined: its categories in the order in which they first come, each entry written as it stood.
class Joining {
public:
    explicit Joining(std::string code) { table.code = std::move(code); }

    void Add(const Part& part) {
        static const pugi::xpath_query TEXT("string(.)");
        for (const pugi::xml_node category : part.Root().children()) {
            // Passes over comments and loose text, which don't reach the joined table.
            if (category.type() != pugi::node_element) continue;
            // Holds for this category only, since adding another may move the lists.
            std::vector<std::string>& entries = EntriesOf(category.name());
            for (const pugi::xml_node entry : category.children()) {
                if (entry.type() != pugi::node_element) continue;
                const std::string key = fmt::format("{}.{}", category.name(), entry.name());
                // A key that is there already keeps its first place, which the message then names.
                const auto [known, isNew] = places.emplace(key, part.Where(entry));
                if (!isNew) {
                    throw std::runtime_error(
                        fmt::format("{}: {} is given in {} already", part.Where(entry), key, known->second));
                }
                std::ostringstream written;
                entry.print(written, "", pugi::format_raw);
                entries.push_back(fmt::format("    {}\n", written.str()));
                table.lines.push_back({key, TEXT.evaluate_string(entry)});
            }
        }
    }

    // Moves the table out, so it can be called once, on a Joining that is being given up.
    Table Finish() && {
        std::string xml = fmt::format(
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
            "<!-- Joined by the build from content/texts/. -->\n<language id=\"{}\">\n",
            table.code);
        for (const auto& [name, entries] : categories) {
            xml += fmt::format("  <{0}>\n{1}  </{0}>\n", name, fmt::join(entries, ""));
        }
        table.xml = std::move(xml) + "</language>\n";
        return std::move(table);
    }

private:
    // A linear search through a list, since a map would lose the order of first appearance.
    std::vector<std::string>& EntriesOf(const std::string& category) {
        const auto found =
            std::ranges::find(categories, category, &std::pair<std::string, std::vector<std::string>>::first);
        if (found != categories.end()) return found->second;
        return categories.emplace_back(category, std::vector<std::string>()).second;
    }

    Table table;
    std::vector<std::pair<std::string, std::vector<std::string>>> categories;
    std::map<std::string, std::string> places;  // where each key is given
};

}  // namespace

std::vector<fs::path> TextParts(const fs::path& folder) {
    std::vector<fs::path> parts;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_directory()) parts.push_back(entry.path());
    }
    // The file system lists folders in no set order; sorting keeps the joined text the same from
    // run to run.
    std::ranges::sort(parts);
    return parts;
}

std::vector<Table> JoinTables(const fs::path& folder) {
    std::map<std::string, Joining> joinings;  // by language code
    for (const fs::path& part : TextParts(folder)) {
        for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(part), {})) {
            if (file.extension() != ".xml") continue;
            const std::string code = file.stem().string();
            // Creates the Joining at the first file of a language. The Part lasts for this
            // statement alone, so Add has to copy what it keeps.
            joinings.try_emplace(code, code).first->second.Add(Part(file, code));
        }
    }
    std::vector<Table> tables;
    for (auto& [code, joining] : joinings) tables.push_back(std::move(joining).Finish());
    return tables;
}

std::vector<Job> TableJobs(const std::vector<Table>& tables) {
    std::vector<Job> jobs;
    for (const Table& table : tables) {
        // The finished text doubles as the recipe, so the table counts as changed just when its
        // text does.
        jobs.push_back(
            {fmt::format("Assets/Loca/loca_{}.xml", table.code), table.xml, [xml = table.xml](const Workbench& bench) {
                 const fs::path file = bench.Path("table.xml");
                 // The temporary stream is closed at the end of this statement, before the path is
                 // handed on.
                 std::ofstream(file, std::ios::binary) << xml;
                 return file;
             }});
    }
    return jobs;
}

}  // namespace soundgen
