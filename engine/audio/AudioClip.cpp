/*
 * Turns WAV or Ogg Vorbis bytes into clips, reading only enough of the container to learn
 * channels, rate and length. Load passes a file's bytes to FromBytes, which tries ParseWav, then
 * ParseOgg, and keeps the bytes undecoded. Find adds a cache by name on top of Load.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>
#include <map>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Resources.h"

namespace engine {

namespace {
// Little-endian on any host: 44 AC 00 00 gives 44100. The read is unchecked, so the caller must
// know that four bytes exist from i.
uint32_t U32(const std::vector<uint8_t>& b, size_t i) {
    return uint32_t(b[i]) | uint32_t(b[i + 1]) << 8 | uint32_t(b[i + 2]) << 16 | uint32_t(b[i + 3]) << 24;
}
uint16_t U16(const std::vector<uint8_t>& b, size_t i) { return uint16_t(b[i] | b[i + 1] << 8); }
uint64_t U64(const std::vector<uint8_t>& b, size_t i) { return uint64_t(U32(b, i)) | uint64_t(U32(b, i + 4)) << 32; }
bool Tag(const std::vector<uint8_t>& b, size_t i, const char* tag, size_t n = 4) {
    return i + n <= b.size() && std::memcmp(b.data() + i, tag, n) == 0;
}

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> c;
    return c;
}
}  // namespace

bool AudioClip::ParseWav(const std::vector<uint8_t>& b, AudioClip& out) {
    if (!Tag(b, 0, "RIFF") || !Tag(b, 8, "WAVE")) return false;
    uint32_t byteRate = 0;
    bool fmt = false;
    for (size_t i = 12; i + 8 <= b.size();) {
        const uint32_t size = U32(b, i + 4);
        const size_t body = i + 8;
        if (Tag(b, i, "fmt ") && body + 16 <= b.size()) {
            out.channels_ = U16(b, body + 2);
            out.frequency_ = int(U32(b, body + 4));
            byteRate = U32(b, body + 8);
            fmt = true;
        } else if (Tag(b, i, "data")) {
            // The format chunk must come first, since the length is the data size divided by its
            // byte rate.
            if (!fmt || byteRate == 0 || out.channels_ == 0) return false;
            // A truncated file plays what it has.
            const uint64_t have = std::min<uint64_t>(size, b.size() - body);
            // At 176400 bytes per second, 88200 bytes last 0.5 s.
            out.length_ = double(have) / double(byteRate);
            return true;
        }
        // Chunks are padded to an even size: a 5-byte body is followed by one filler byte.
        i = body + size + (size & 1);
    }
    return false;
}

// The length is the last page's sample position over the rate of the identification header.
bool AudioClip::ParseOgg(const std::vector<uint8_t>& b, AudioClip& out) {
    if (!Tag(b, 0, "OggS") || b.size() < 27) return false;
    uint64_t lastGranule = 0;
    bool header = false;
    for (size_t i = 0; i + 27 <= b.size();) {
        if (!Tag(b, i, "OggS")) return false;
        const size_t segments = b[i + 26];
        if (i + 27 + segments > b.size()) return false;
        size_t body = 0;
        // The page's size is the sum of its segment table: entries 255, 255 and 10 make a 520-byte
        // body, starting 30 bytes into the page.
        for (size_t s = 0; s < segments; ++s) body += b[i + 27 + s];
        const size_t data = i + 27 + segments;
        if (data + body > b.size()) return false;
        if (!header) {
            if (body < 30 || !Tag(b, data, "\x01vorbis", 7)) return false;
            out.channels_ = b[data + 11];
            out.frequency_ = int(U32(b, data + 12));
            header = true;
        }
        const uint64_t g = U64(b, i + 6);
        // All ones marks a page on which no packet ends, so it has no position and the previous
        // one stands. A last position of 441000 at 44100 Hz gives 10 s.
        if (g != ~uint64_t(0)) lastGranule = g;
        i = data + body;
    }
    if (!header || out.frequency_ <= 0 || out.channels_ == 0) return false;
    out.length_ = double(lastGranule) / double(out.frequency_);
    return true;
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(const std::string& name, std::vector<uint8_t> bytes) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = name;
    // A failed parser may leave fields set, but the clip is then dropped.
    if (!ParseWav(bytes, *clip) && !ParseOgg(bytes, *clip)) {
        Log::Error("[Audio] " + name + " is neither WAV nor Ogg Vorbis");
        return nullptr;
    }
    clip->bytes_ = std::move(bytes);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    auto bytes = Files::ReadBytes(path);
    if (!bytes) {
        Log::Error("[Audio] Cannot read " + path);
        return nullptr;
    }
    std::string name = Files::FileName(path);
    if (auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return FromBytes(name, std::move(*bytes));
}

std::shared_ptr<AudioClip> AudioClip::Find(const std::string& name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    std::shared_ptr<AudioClip> clip;
    for (const char* ext : {".ogg", ".wav"}) {
        const std::string rel = "audio/" + name + ext;
        if (Resources::Exists(rel)) {
            clip = Load(Resources::Path(rel));
            // The first file that exists decides: if the .ogg cannot be parsed, the .wav is not
            // tried.
            break;
        }
    }
    if (!clip) Log::Warning("[Audio] No clip \"" + name + "\" in assets/audio");
    // Failures are cached as null too, so a missing name is searched for and logged once until
    // ClearCache.
    cache[name] = clip;
    return clip;
}

// It has no bytes, so SdlMixer refuses to play it; NullMixer needs only the length.
std::shared_ptr<AudioClip> AudioClip::Silent(const std::string& name, double seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name_ = name;
    clip->length_ = seconds;
    clip->frequency_ = 44100;
    clip->channels_ = 1;
    return clip;
}

void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace engine
