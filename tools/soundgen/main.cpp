// soundgen CONTENT OUTPUT: makes the game's language tables, sounds and voices. The build runs it; see docs/sound.md.

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
#include <map>
#include <set>
#include <thread>

#include <fmt/format.h>
#include <unistd.h>
#include <yaml-cpp/exceptions.h>

#include "Recipes.h"
#include "Tables.h"
#include "Voices.h"

namespace soundgen {

namespace {

namespace fs = std::filesystem;

/// What is in the output folder: the hash of each file's recipe, by address.
using Manifest = std::map<std::string, std::string>;

constexpr std::string_view MANIFEST_NAME = "sounds.manifest";
constexpr std::string_view TEXTS_FOLDER = "texts";

std::vector<Job> CollectJobs(const fs::path& content) {
    std::vector<Job> jobs;
    // A YAML fault knows its line but not its file, so the name is added here.
    const auto add = [&jobs](const fs::path& file, const auto& read) {
        try {
            for (Job& job : read(file)) jobs.push_back(std::move(job));
        } catch (const YAML::Exception& fault) {
            throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), fault.mark.line + 1, fault.msg));
        }
    };
    // A directory is listed in no fixed order; the set sorts the files, so the jobs come in the
    // same order each time.
    for (const fs::path& file : std::set<fs::path>(fs::directory_iterator(content / "sounds"), {})) {
        if (file.extension() == ".yaml") add(file, ReadRecipes);
    }
    const std::vector<Table> tables = JoinTables(content / TEXTS_FOLDER);
    std::ranges::move(TableJobs(tables), std::back_inserter(jobs));
    add(content / "voices.yaml",
        [&](const fs::path& file) { return ReadVoices(file, content / TEXTS_FOLDER, tables); });
    return jobs;
}

// A missing file reads as an empty manifest, and then everything is made anew. Entries are split
// at white space, so an address must not contain any.
Manifest ReadManifest(const fs::path& file) {
    Manifest manifest;
    std::ifstream lines(file);
    for (std::string hash, address; lines >> hash >> address;) manifest[address] = hash;
    return manifest;
}

void WriteManifest(const fs::path& file, const Manifest& manifest) {
    std::ofstream lines(file);
    for (const auto& [address, hash] : manifest) lines << hash << ' ' << address << '\n';
}

/// Another build may be reading or writing the same file, and must never see half of it.
void Publish(const fs::path& from, const fs::path& to) {
    // The partial file lies beside its target because a rename replaces a file in one step only
    // within a file system. The thread's id keeps writers that run at the same time apart.
    const fs::path partial = fmt::format("{}.{}.part", to.string(), gettid());
    fs::create_directories(to.parent_path());
    fs::copy_file(from, partial, fs::copy_options::overwrite_existing);
    fs::rename(partial, to);
}

void Produce(const Job& job, const std::string& hash, const fs::path& output, const Workbench& bench) {
    const char* cache = std::getenv("VORLUNE_SOUND_CACHE");
    if (!cache || !*cache) return Publish(job.make(bench), output / job.address);
    // Named by the recipe's hash and not by the address, so that a recipe made once is only copied
    // from then on, even for another address or output folder.
    const fs::path cached = fs::path(cache) / (hash + fs::path(job.address).extension().string());
    if (!fs::exists(cached)) Publish(job.make(bench), cached);
    Publish(cached, output / job.address);
}

void ProduceAll(const std::vector<Job>& jobs, const Manifest& hashes, const fs::path& output) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each worker has its own workbench, since the fixed file names in one would clash between
        // threads.
        const Workbench bench;
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            const Job& job = jobs[index];
            try {
                Produce(job, hashes.at(job.address), output, bench);
            } catch (const std::exception& fault) {
                // Leaves no index for the other workers, so they stop after the job they are at.
                next = jobs.size();
                throw std::runtime_error(fmt::format("{}: {}", job.address, fault.what()));
            }
        }
    };
    // hardware_concurrency may return 0. The futures are declared after next and work, so if get
    // throws, their destructors wait for the remaining workers while both still exist.
    std::vector<std::future<void>> workers(std::max(std::thread::hardware_concurrency(), 1u));
    for (std::future<void>& worker : workers) worker = std::async(std::launch::async, work);
    for (std::future<void>& worker : workers) worker.get();
}

void Generate(const fs::path& content, const fs::path& output) {
    std::vector<Job> jobs = CollectJobs(content);
    Manifest wanted;
    for (const Job& job : jobs) {
        // The version's hash is the seed for the recipe's, so a new version is meant to change the
        // hashes and have everything made again.
        const std::string hash = fmt::format("{:016x}", Hash(job.recipe, Hash(SOUNDGEN_VERSION)));
        if (!wanted.emplace(job.address, hash).second) throw std::runtime_error("Two recipes make " + job.address);
    }

    Manifest present = ReadManifest(output / MANIFEST_NAME);
    std::erase_if(present, [&](const auto& entry) {
        const auto& [address, hash] = entry;
        // An entry stays if it is still wanted, has the same hash and its file exists. If a recipe
        // has changed, its old file goes here and its job stays in the list below. contains must
        // be asked first, as wanted[address] would add a missing entry.
        const bool isCurrent = wanted.contains(address) && wanted[address] == hash && fs::exists(output / address);
        if (!isCurrent) fs::remove(output / address);
        return !isCurrent;
    });
    std::erase_if(jobs, [&](const Job& job) { return present.contains(job.address); });

    // A listed file is either right or missing, so a run that is cut short can be taken up again.
    fs::create_directories(output);
    // Also catches files that the old manifest didn't list. Once the new one is written, they
    // would pass for current under a hash they weren't made from.
    for (const Job& job : jobs) fs::remove(output / job.address);
    WriteManifest(output / MANIFEST_NAME, wanted);
    if (!jobs.empty()) ProduceAll(jobs, wanted, output);
}

}  // namespace

}  // namespace soundgen

int main(int argc, char** argv) {
    try {
        if (argc != 3) throw std::runtime_error("Usage: soundgen CONTENT OUTPUT");
        soundgen::Generate(argv[1], argv[2]);
        return EXIT_SUCCESS;
    } catch (const std::exception& fault) {
        // Faults from the workers arrive here too, since get throws them again on the main thread.
        fmt::print(stderr, "soundgen: error: {}\n", fault.what());
        return EXIT_FAILURE;
    }
}
