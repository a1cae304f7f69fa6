/*
 * Reads just enough of an Ogg Vorbis file to know its length, channels and rate, and keeps the
 * packed bytes for later. Load walks the page headers and refuses what is cut short or out of
 * range. Decode then unpacks everything through libsndfile, into a buffer sized by the numbers
 * that Load found. A silent clip has no bytes and decodes to zeros.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <filesystem>
#include <optional>

#include <fmt/core.h>
#include <sndfile.h>

namespace engine {

namespace {

// An Ogg page: "OggS", a granule position (the frames so far), and a table of segment sizes before the data.
constexpr std::size_t PAGE_FLAGS = 5;
constexpr std::size_t PAGE_GRANULE = 6;
constexpr std::size_t PAGE_SEGMENTS = 26;
constexpr std::size_t PAGE_HEADER_SIZE = 27;
constexpr unsigned LAST_PAGE_FLAG = 4;

// The first packet, alone on the first page.
constexpr std::size_t VORBIS_START = PAGE_HEADER_SIZE + 1;
// The first page has a single segment, hence a table of one byte, and its packet starts at 28.
// That puts the channel count at 39 and the rate at 40.
constexpr std::size_t VORBIS_CHANNELS = VORBIS_START + 11;
constexpr std::size_t VORBIS_RATE = VORBIS_START + 12;

constexpr int MAX_SAMPLE_RATE = 192000;
constexpr std::int64_t MAX_SECONDS = 3600;

// The caller makes sure that the range lies within the bytes. The cast to unsigned char keeps
// bytes from 0x80 up from being sign-extended: 44 AC 00 00 gives 0xAC44, which is 44100.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) value |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    return value;
}

/// Hops from page to page. Empty for a file that is cut short or is no Ogg stream.
std::optional<std::int64_t> CountFrames(std::string_view bytes) {
    while (bytes.size() >= PAGE_HEADER_SIZE && bytes.starts_with("OggS")) {
        const std::string_view sizes = bytes.substr(PAGE_HEADER_SIZE, LittleEndian(bytes, PAGE_SEGMENTS, 1));
        // Header, table and the sum of the table: three segments of 255, 255 and 10 bytes make a
        // page of 27 + 3 + 520 = 550.
        std::size_t pageSize = PAGE_HEADER_SIZE + LittleEndian(bytes, PAGE_SEGMENTS, 1);
        for (const char size : sizes) pageSize += static_cast<unsigned char>(size);
        // This also catches a table that is itself cut short, because the page size counts all the
        // entries it should have.
        if (pageSize > bytes.size()) break;
        // The granule position of the last page is the length of the whole stream. Load turns down
        // a value that comes out negative.
        if (LittleEndian(bytes, PAGE_FLAGS, 1) & LAST_PAGE_FLAG) return LittleEndian(bytes, PAGE_GRANULE, 8);
        bytes.remove_prefix(pageSize);
    }
    return std::nullopt;
}

/// Lets libsndfile read from memory.
struct MemoryFile {
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
    static sf_count_t Length(void* self) { return std::ssize(Of(self).bytes); }
    static sf_count_t Tell(void* self) { return Of(self).position; }

    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Length(self);
        // Keeping the position between zero and the length means that Read never works out a
        // negative count.
        return Of(self).position = std::clamp<sf_count_t>(base + offset, 0, Length(self));
    }

    static sf_count_t Read(void* target, sf_count_t wanted, void* self) {
        const sf_count_t count = std::min(wanted, Length(self) - Tell(self));
        std::memcpy(target, Of(self).bytes.data() + Tell(self), count);
        Of(self).position += count;
        return count;
    }

    std::string_view bytes;
    sf_count_t position = 0;
};

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(AssetFile file) {
    const std::string_view bytes = file.bytes;
    const std::optional<std::int64_t> frames = CountFrames(bytes);
    // The size test comes first because substr throws when its start lies beyond the end.
    const bool isVorbis = bytes.size() >= VORBIS_RATE + 4 && bytes.substr(VORBIS_START).starts_with("\1vorbis");
    if (!frames || !isVorbis) throw ContentError(fmt::format("{} is no whole Ogg Vorbis file", file.address));

    auto clip = std::make_shared<AudioClip>();
    clip->frames = *frames;
    clip->channels = static_cast<int>(LittleEndian(bytes, VORBIS_CHANNELS, 1));
    clip->sampleRate = static_cast<int>(LittleEndian(bytes, VORBIS_RATE, 4));
    // A rate too large for an int has turned negative by now and fails here. The rate is checked
    // before the frames, whose limit depends on it: at 44100 an hour is 158,760,000 frames.
    if (clip->channels < 1 || clip->channels > 2 || clip->sampleRate < 1 || clip->sampleRate > MAX_SAMPLE_RATE ||
        clip->frames < 1 || clip->frames > MAX_SECONDS * clip->sampleRate) {
        throw ContentError(fmt::format("{} is no mono or stereo sound of a usable rate and length", file.address));
    }
    clip->name = std::filesystem::path(file.address).stem().string();
    // The moves come last, as the view above points into the file's bytes and the faults and the
    // name need its address.
    clip->address = std::move(file.address);
    clip->bytes = std::move(file.bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Silence(std::string name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    // At the default rate of 16000, half a second is 8000 frames. At least one frame is kept, so
    // the length is never zero.
    clip->frames = std::max(RoundToInt(seconds * static_cast<float>(clip->sampleRate)), 1);
    return clip;
}

std::vector<std::int16_t> AudioClip::Decode() const {
    std::vector<std::int16_t> samples(frames * channels);
    if (bytes.empty()) return samples;

    // The read position belongs to this call, so several threads can decode the same clip at once.
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{MemoryFile::Length, MemoryFile::Seek, MemoryFile::Read, nullptr, MemoryFile::Tell};
    SF_INFO info{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open_virtual(&io, SFM_READ, &info, &memory), sf_close);

    // Read as floats, since libsndfile's own conversion wraps a peak above full scale around.
    std::array<float, 4096> block;
    std::size_t filled = 0;
    while (file && filled < samples.size()) {
        // Counted in single samples, not frames. The block size is even, so a full block never
        // splits a stereo pair.
        const sf_count_t count =
            sf_read_float(file.get(), block.data(), std::min(block.size(), samples.size() - filled));
        if (count <= 0) break;
        for (const float value : std::span(block).first(count)) {
            // A peak of 1.2 becomes 32767 and -1 becomes -32767.
            samples[filled++] = static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * INT16_MAX);
        }
    }
    // Reached too when the file could not be opened, since the loop is then skipped with nothing
    // filled.
    if (filled < samples.size()) throw ContentError(fmt::format("{} is damaged and can't be played", address));
    return samples;
}

}  // namespace engine
