/*
 * Samples frame rate and memory and draws them as text over the game, followed by the latest
 * logged lines. OnStart settles whether Sample runs from OnUpdate or from a timed routine, never
 * both. Drawing happens every frame from the stored values, so between samples the numbers stand
 * still.
 */
#include "game/shell/overlays/MasterDebugger.h"

#include <numeric>

#include "engine/core/Format.h"
#include "engine/device/Device.h"
#include "engine/ui/Ui.h"

namespace com::brantov::vorlune {
namespace {

constexpr std::size_t MAX_LINES = 15;
constexpr std::size_t MAX_SAMPLES = 600;
constexpr std::size_t RATE_LENGTH = 5;
constexpr int VIEW_WIDTH = 500;
constexpr std::string_view INFO_TEMPLATE =
    "FPS:_______________{0}\nAVG FPS:___________{1}\nGCMemory:__________{2}\nGCMemoryReserved:__{3}\n"
    "MAX GC Memory:_____{4}\nReserved Memory:___{5}\nGFX Memory:________{6}\nMAX GFX Memory:____{7}\n";

// Rounds up: one byte counts as 1, and 1048577 bytes as 2.
std::int64_t Megabytes(std::int64_t bytes) {
    constexpr std::int64_t MEGABYTE = 1 << 20;
    return (bytes + MEGABYTE - 1) / MEGABYTE;
}

// Cuts instead of rounding, to keep the column narrow: 143.2571 becomes 143.2.
std::string RateText(float rate) {
    return Format("{0:0.####}", rate).substr(0, RATE_LENGTH);
}

}  // namespace

REGISTER_COMPONENT(MasterDebugger);

void MasterDebugger::Describe(Schema<MasterDebugger>& schema) {
    schema.Field("UpdateInterval", &MasterDebugger::UpdateInterval);
    schema.Field("ShowDebugs", &MasterDebugger::ShowDebugs);
    schema.Field("RunInUpdate", &MasterDebugger::RunInUpdate);
    schema.Method("Log", &MasterDebugger::Log);
}

void MasterDebugger::Log(const std::string& text) {
    AddLine(text);
    // The text goes in as an argument, so braces in it are not taken for placeholders.
    engine::Log::Info("{0}", text);
}

std::string MasterDebugger::InfoText() const {
    std::string text = Format(INFO_TEMPLATE, RateText(m_FPS), RateText(m_AvgFPS), GCMemory, GCMemoryReserved,
                              MaxGCMemory, TotalReservedMemory, GFXMemory, MaxGFXMemory);
    for (const std::string& line : m_Lines) text.append(line).append("\n");
    return text;
}

void MasterDebugger::OnCreate() {
    // A later copy removes its whole object before it can replace the first.
    if (Instance()) return Object().Destroy();
    BecomeInstance();
    Object().KeepAlive();
    const glm::ivec2 screen = Global<Device>().screenSize;
    const glm::ivec2 corner(screen.x / 2, 0);
    // Integer arithmetic: a 1920 by 1080 screen gives a box from (960, 0) to (1460, 172), and a
    // font size of 32.
    viewRect = {corner, corner + glm::ivec2(VIEW_WIDTH, screen.y * 16 / 100)};
    fontSize = std::floor(static_cast<float>(screen.y) * 3 / 100);
}

void MasterDebugger::OnStart() {
    // RunInUpdate, if already set, overrides a slower interval.
    if (UpdateInterval == UPDATE::UPDATE) RunInUpdate = true;
    if (!RunInUpdate && ShowDebugs) StartRoutine(SampleEvery(UpdateInterval == UPDATE::SECOND ? 1 : 0.1f));
}

void MasterDebugger::OnUpdate() {
    if (RunInUpdate && ShowDebugs) Sample();
}

void MasterDebugger::OnLateUpdate() {
    if (ShowDebugs) Global<Ui>().DebugLabel(viewRect, InfoText(), fontSize, {1, 0, 0, 1});
}

Routine MasterDebugger::SampleEvery(float realSeconds) {
    while (true) {
        co_await RealSeconds(realSeconds);
        Sample();
    }
}

void MasterDebugger::Sample() {
    // A frame without duration has no rate and would divide by zero.
    if (Time::UnscaledDelta() <= 0) return;
    m_FPS = 1 / Time::UnscaledDelta();
    if (m_QFPS.size() == MAX_SAMPLES) m_QFPS.pop_front();
    m_QFPS.push_back(m_FPS);
    // The mean of up to 600 sampled rates, which spans about ten seconds at 60 samples a second
    // but ten minutes at one. Summing in double limits rounding error.
    m_AvgFPS = static_cast<float>(std::reduce(m_QFPS.begin(), m_QFPS.end(), 0.0) / static_cast<double>(m_QFPS.size()));

    const MemoryUse memory = MemoryUse::Measure();
    GCMemory = Megabytes(memory.heapInUse);
    GCMemoryReserved = Megabytes(memory.heapReserved);
    TotalReservedMemory = Megabytes(memory.resident);
    GFXMemory = Megabytes(Global<Device>().graphicsMemory);
    // Peaks among the samples only; a spike between two of them goes unseen.
    MaxGCMemory = std::max(MaxGCMemory, GCMemory);
    MaxGFXMemory = std::max(MaxGFXMemory, GFXMemory);
}

void MasterDebugger::AddLine(const std::string& line) {
    if (m_Lines.size() == MAX_LINES) m_Lines.pop_front();
    m_Lines.push_back(line);
}

}  // namespace com::brantov::vorlune
