#pragma once

#include "engine/device/Device.h"

namespace Benchkit {

class LanguageManager {
public:
    /// Of the platforms that the kit knows, only the phone can tell; the others answer English.
    static engine::SystemLanguage GetSystemLanguage();
};

}  // namespace Benchkit
