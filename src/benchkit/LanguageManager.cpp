/*
 * Answers with the device's own language on Android and with English on every other platform.
 */
#include "benchkit/LanguageManager.h"

namespace Benchkit {

using namespace engine;

SystemLanguage LanguageManager::GetSystemLanguage() {
    const Device& device = Global<Device>();
    return device.platform == Platform::Android ? device.language : SystemLanguage::English;
}

}  // namespace Benchkit
