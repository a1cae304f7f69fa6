/*
 * Turns command-line arguments into rendered pictures and saves them as one image. Parse fills a
 * Request, first as text through CLI11 and then as numbers, and Run hands its settings to a
 * Studio, has it shoot either the scenes or the prefabs, and lays the collected pictures out on a
 * ContactSheet. Errors logged on the way are counted and decide the exit code, while exceptions
 * that reach main end the program there.
 */
#include <sstream>

#include <CLI/CLI.hpp>

#include "ContactSheet.h"
#include "Studio.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace viewer {
namespace {

using namespace engine;

// After Parse, exactly one of scenes and prefabs is non-empty, and Run relies on that to choose
// what to shoot.
struct Request {
    std::vector<std::string> scenes;
    std::vector<std::string> prefabs;
    std::string output = "view.png";
    int columns = 0;
    Settings settings;
};

/// Exactly N numbers, with any one character between them.
template <std::size_t N>
std::array<float, N> Numbers(const std::string& text) {
    std::istringstream stream(text);
    std::array<float, N> numbers{};
    for (std::size_t i = 0; i < N; ++i) {
        // Skips the separator whatever it is, so "1,2,3:0,1,0" reads as six numbers. With too few
        // numbers the stream has already ended here, and the skip itself sets the fail state.
        if (i > 0) stream.ignore();
        stream >> numbers[i];
    }
    // The last number must run up to the end of the text, so "1,2,3," is refused for N = 3, as is
    // trailing space.
    if (stream.fail() || !stream.eof()) throw CLI::ValidationError(fmt::format("Expected {} numbers in {}", N, text));
    return numbers;
}

void Parse(CLI::App& app, Request& request, int argc, char** argv) {
    Settings& settings = request.settings;
    std::vector<std::string> views;
    std::vector<std::string> angles;
    std::string from;
    std::string to = "0,1,0";
    std::string size;
    app.add_option("scenes", request.scenes, "Addresses of scenes, loaded together");
    app.add_option("--prefab", request.prefabs, "A prefab, a folder of them, or {prefab: name, with: {...}}");
    app.add_option("-o,--output", request.output, "The PNG, or JPEG for .jpg, to write")->capture_default_str();
    app.add_option("--from", from, "The camera's place: x,y,z");
    app.add_option("--to", to, "What it looks at: x,y,z");
    app.add_option("--view", views, "One of several views: x,y,z:x,y,z");
    app.add_option("--angle", angles, "A framed view: yaw,pitch, where yaw 0 looks from +z");
    app.add_option("--zoom", settings.zoom, "Moves a framed view closer")->check(CLI::PositiveNumber);
    app.add_option("--fov", settings.fieldOfView, "Vertical, in degrees")->check(CLI::Range(1, 179));
    app.add_option("--hour", settings.hour, "In place of the sky's own time of day");
    app.add_option("--size", size, "Of one picture: WxH");
    app.add_option("--columns", request.columns, "Of the contact sheet");
    app.add_option("--time", settings.secondsBefore, "Seconds to run first");
    app.add_option("--frames", settings.frames, "Pictures over time")->check(CLI::PositiveNumber);
    app.add_option("--every", settings.secondsBetween, "Seconds between them");
    app.add_option("--draws", settings.timedDraws, "Reports the fastest of so many")->check(CLI::PositiveNumber);
    app.add_flag("--debug-lines", settings.showsDebugLines, "Shows them");
    // Writes through the references bound above, so every check and conversion below has to come
    // after it.
    app.parse(argc, argv);
    // Equal means both lists are empty or both are filled, and either is refused.
    if (request.scenes.empty() == request.prefabs.empty()) throw CLI::ValidationError("Name either scenes or prefabs");

    // Becomes the first view, in the same form as --view: from 1,2,3 with the default target gives
    // "1,2,3:0,1,0".
    if (!from.empty()) views.insert(views.begin(), from + ":" + to);
    for (const std::string& view : views) {
        const auto n = Numbers<6>(view);
        settings.views.push_back({{n[0], n[1], n[2]}, {n[3], n[4], n[5]}});
    }
    for (const std::string& angle : angles) settings.angles.emplace_back(Numbers<2>(angle)[0], Numbers<2>(angle)[1]);
    if (size.empty()) {
        const bool isSheet = !request.prefabs.empty() || views.size() > 1 || settings.frames > 1;
        size = isSheet ? "640x400" : "1280x720";
    }
    // Number extraction may take x as part of a hexadecimal number, so it becomes a comma first:
    // "640x400" is read as 640 and 400.
    std::ranges::replace(size, 'x', ',');
    // Limits each side by itself, without keeping the shape: 8000x10 becomes 4096x16.
    settings.size = glm::clamp(Vec2(Numbers<2>(size)[0], Numbers<2>(size)[1]), 16.0f, 4096.0f);
}

/// The prefabs in the folder of that name, or else the name itself.
std::vector<std::string> PrefabsOf(const std::string& name) {
    constexpr std::string_view FOLDER = "prefabs/";
    std::vector<std::string> names;
    // An inline {...} description is never looked up, and a prefab file wins over a folder of the
    // same name.
    if (!name.starts_with('{') && !Global<Content>().Exists(fmt::format("{}{}.yaml", FOLDER, name))) {
        for (const std::string& address : Global<Content>().List(fmt::format("{}{}", FOLDER, name))) {
            // Drops the leading folder and the extension: prefabs/trees/oak.yaml becomes
            // trees/oak.
            names.push_back(address.substr(FOLDER.size(), address.rfind('.') - FOLDER.size()));
        }
    }
    return names.empty() ? std::vector{name} : names;
}

int Run(const Request& request) {
    int errors = 0;
    // Set up before the Studio, so errors logged during its construction count too.
    const LogListener listener([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
    Log::SetPrintLevel(LogLevel::Warning);
    Studio studio(request.settings);
    if (!request.scenes.empty()) Guarded([&] { studio.ShootScenes(request.scenes); });
    for (const std::string& name : request.prefabs) {
        for (const std::string& prefab : PrefabsOf(name)) Guarded([&] { studio.ShootPrefab(prefab); });
    }
    // With no pictures, no output is written. A sheet is still saved after logged errors, though
    // the exit code is then 1.
    if (!studio.Pictures().empty()) ContactSheet(studio.Pictures(), request.columns).Save(request.output);
    return errors == 0 ? 0 : 1;
}

}  // namespace
}  // namespace viewer

// The app lives outside the try block because the first handler needs it. That handler must
// precede the general one, as ParseError is itself a std::exception; it also takes the
// ValidationErrors thrown by Parse, and requests for help.
int main(int argc, char** argv) {
    CLI::App app("Draws scenes and prefabs into a PNG, without a window.");
    try {
        viewer::Request request;
        viewer::Parse(app, request, argc, argv);
        return viewer::Run(request);
    } catch (const CLI::ParseError& fault) {
        return app.exit(fault);
    } catch (const std::exception& fault) {
        fmt::print(stderr, "{}\n", fault.what());
        return 1;
    }
}
