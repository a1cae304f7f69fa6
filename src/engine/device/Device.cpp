/*
 * Implements what the game asks of the machine: the language of a locale, the text of the
 * on-screen keyboard, focus, quitting and memory use. The keyboard's text is edited in whole UTF-8
 * characters, and Type enforces the limit by way of Length and Backspace. A change of focus
 * reaches the listeners first and the stored preferences after them.
 */
#include "engine/device/Device.h"

#include <fstream>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "engine/core/Strings.h"
#include "engine/device/Preferences.h"

namespace engine {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    // The first match wins, so the zh codes with a region must stand before plain zh.
    static constexpr std::pair<std::string_view, SystemLanguage> CODES[] = {{"zh_CN", ChineseSimplified},
                                                                            {"zh_TW", ChineseTraditional},
                                                                            {"zh_HK", ChineseTraditional},
                                                                            {"zh", Chinese},
                                                                            {"ar", Arabic},
                                                                            {"cs", Czech},
                                                                            {"da", Danish},
                                                                            {"nl", Dutch},
                                                                            {"en", English},
                                                                            {"fi", Finnish},
                                                                            {"fr", French},
                                                                            {"de", German},
                                                                            {"el", Greek},
                                                                            {"hu", Hungarian},
                                                                            {"id", Indonesian},
                                                                            {"it", Italian},
                                                                            {"ja", Japanese},
                                                                            {"ko", Korean},
                                                                            {"nb", Norwegian},
                                                                            {"pl", Polish},
                                                                            {"pt", Portuguese},
                                                                            {"ro", Romanian},
                                                                            {"ru", Russian},
                                                                            {"es", Spanish},
                                                                            {"sv", Swedish},
                                                                            {"th", Thai},
                                                                            {"tr", Turkish},
                                                                            {"uk", Ukrainian},
                                                                            {"vi", Vietnamese}};
    for (const auto& [code, language] : CODES) {
        if (!locale.starts_with(code)) continue;
        // The code must not run on into another letter: "de_AT.UTF-8" is German as '_' follows,
        // but "fil" is not Finnish. The size is compared first because a bare "de" has no next
        // character to look at.
        if (locale.size() == code.size() || !std::isalpha(static_cast<unsigned char>(locale[code.size()]))) {
            return language;
        }
    }
    return Unknown;
}

void TextKeyboard::Open(std::string initialText, int limit) {
    status = Status::Visible;
    text = std::move(initialText);
    characterLimit = limit;
}

void TextKeyboard::Type(std::string_view utf8) {
    if (status != Status::Visible) return;
    // Everything is appended and then cut from the end: with a limit of 5, "abcd" and "xyz" leave
    // "abcdx".
    text += utf8;
    while (characterLimit > 0 && Length() > characterLimit) Backspace();
}

void TextKeyboard::Backspace() {
    if (status != Status::Visible) return;
    while (!text.empty() && !BeginsCharacter(text.back())) text.pop_back();
    // The continuation bytes are gone by now, so this removes the character's first byte. For E2
    // 82 AC the loop drops AC and 82, and this line E2.
    if (!text.empty()) text.pop_back();
}

int TextKeyboard::Length() const {
    return CountCharacters(text);
}

void Device::SetFocus(bool focused) {
    // The new state is stored before the event, so listeners already see it in `hasFocus`. A
    // repeated report ends here.
    if (std::exchange(hasFocus, focused) == focused) return;
    onFocusChanged.Raise(focused);
    // Comes after the listeners, so that values they set on losing focus are saved as well.
    if (!focused) Global<Preferences>().Flush();
}

void Device::Quit(int code) {
    // The first call decides: Quit(1) followed by Quit(0) ends with 1. A code of 0 counts as set
    // too, since the optional then holds a value.
    if (!exitCode) exitCode = code;
}

MemoryUse MemoryUse::Measure() {
    MemoryUse use;
#ifdef __GLIBC__
    // glibc counts blocks that it maps directly in `hblkhd`, outside `arena` and `uordblks`, so
    // they are added to both sums. With other C libraries the two heap fields stay 0.
    const struct mallinfo2 heap = mallinfo2();
    use.heapInUse = static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
    use.heapReserved = static_cast<std::int64_t>(heap.arena + heap.hblkhd);
#endif
    std::int64_t pages = 0;
    std::int64_t residentPages = 0;
    // The file counts in pages, and its second number is the resident part; the first is read only
    // to get past it. Both stay 0 if the file can't be read.
    std::ifstream("/proc/self/statm") >> pages >> residentPages;
    use.resident = residentPages * sysconf(_SC_PAGESIZE);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports this peak in kilobytes.
    use.peakResident = std::int64_t{usage.ru_maxrss} * 1024;
    return use;
}

}  // namespace engine
