#pragma once
// A sound file (WAV or Ogg Vorbis) with its length. The bytes stay in memory; a mixer decodes
// them when it first plays the clip and keeps what it made in the clip.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // Reads and checks a WAV or Ogg Vorbis file; null (and logged) when it is neither.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // The same from bytes in memory; name is what the clip is called.
    static std::shared_ptr<AudioClip> FromBytes(const std::string& name, std::vector<uint8_t> bytes);
    // A clip by name from assets/audio (<name>.ogg, then <name>.wav), loaded once.
    static std::shared_ptr<AudioClip> Find(const std::string& name);
    // A clip with only its timing, for tests of what plays when.
    static std::shared_ptr<AudioClip> Silent(const std::string& name, double seconds);
    static void ClearCache();

    const std::string& name() const { return name_; }
    double length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

    // The mixer's decoded form of this clip.
    std::shared_ptr<void> mixerData;

private:
    static bool ParseWav(const std::vector<uint8_t>& b, AudioClip& out);
    static bool ParseOgg(const std::vector<uint8_t>& b, AudioClip& out);

    std::string name_;
    double length_ = 0;
    int frequency_ = 0;
    int channels_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
