/*
 * Runs outside programs in a temporary folder and passes sound through them as files. Process and
 * Encode write a WAV there and have sox make another file from it; both go through Run, which
 * collects a program's output in a log, to return it or to put it in the error. The file names are
 * fixed, so a later call overwrites the files of an earlier one.
 */
#include "Workbench.h"

#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace soundgen {

namespace {

/// sox clips between its effects, so they get this much room.
constexpr float PEAK_INTO_EFFECTS = 0.25f;

}  // namespace

std::vector<std::string> SplitWords(const std::string& text) {
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return bytes.str();
}

Workbench::Workbench() {
    std::string pattern = std::filesystem::temp_directory_path() / "soundgen-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so pattern holds the real folder afterwards.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Can't make a folder like " + pattern);
    folder = pattern;
}

Workbench::~Workbench() {
    std::error_code ignored;
    // The error code keeps remove_all from throwing out of a destructor.
    std::filesystem::remove_all(folder, ignored);
}

std::string Workbench::Run(const std::vector<std::string>& command) const {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);

    const std::filesystem::path log = Path("log.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    // The actions run in order, so stderr joins the log that stdout was just opened on.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int fault = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (fault) throw std::runtime_error(fmt::format("Can't run {}; scripts/setup installs it", command[0]));

    int status = 0;
    // A program killed by a signal also leaves a status other than 0.
    if (waitpid(child, &status, 0) != child || status != 0) {
        throw std::runtime_error(fmt::format("'{}' failed:\n{}", fmt::join(command, " "), ReadFile(log)));
    }
    return ReadFile(log);
}

Sound Workbench::Process(Sound sound, const std::string& effects) const {
    const float peak = sound.Peak();
    if (effects.empty() || peak == 0) return sound;
    // A peak of 0.5 is halved to 0.25, which leaves the effects a factor of four before they clip.
    // Silence has already returned, as it would divide by zero.
    for (float& sample : sound.samples) sample *= PEAK_INTO_EFFECTS / peak;
    sound.WriteWav(Path("dry.wav"));
    std::vector<std::string> command{"sox", "-R", Path("dry.wav"), Path("wet.wav")};
    for (std::string& word : SplitWords(effects)) command.push_back(std::move(word));
    Run(command);
    return Sound::Read(Path("wet.wav"));
}

std::filesystem::path Workbench::Encode(const Sound& sound, int quality) const {
    sound.WriteWav(Path("done.wav"));
    Run({"sox", "-R", "-D", Path("done.wav"), "-C", std::to_string(quality), Path("done.ogg")});
    return Path("done.ogg");
}

}  // namespace soundgen
