#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "game/Prelude.h"

namespace com::brantov::vorlune {

/// An overlay with frame rate, memory and the last lines given to it. It stays for the whole run, and the first wins.
class MasterDebugger final : public Component, public Singleton<MasterDebugger> {
public:
    /// How often it samples.
    enum class UPDATE { UPDATE, TENTH_SECOND, SECOND };

    static void Describe(Schema<MasterDebugger>& schema);

    /// To the overlay and to the log.
    void Log(const std::string& text);
    /// What it shows.
    std::string InfoText() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    Routine SampleEvery(float realSeconds);
    void Sample();
    void AddLine(const std::string& line);

    UPDATE UpdateInterval = UPDATE::UPDATE;
    bool ShowDebugs = false;
    bool RunInUpdate = false;

    float m_FPS = 0.00001f;
    float m_AvgFPS = 0.00001f;
    std::deque<float> m_QFPS;
    std::deque<std::string> m_Lines;
    Rect viewRect;
    float fontSize = 0;

    // In megabytes.
    std::int64_t GCMemory = 0;
    std::int64_t GCMemoryReserved = 0;
    std::int64_t MaxGCMemory = 0;
    std::int64_t TotalReservedMemory = 0;
    std::int64_t GFXMemory = 0;
    std::int64_t MaxGFXMemory = 0;
};

}  // namespace com::brantov::vorlune
