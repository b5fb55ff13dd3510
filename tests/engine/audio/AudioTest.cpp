/*
 * Plays sounds through the engine's frame loop and checks timing, volume and clip parsing by state
 * alone, with nothing to hear. Clips come from bundled names, from bytes built here, or as silence
 * of a chosen length; an AudioSource starts them, and the mixer behind Audio ends them as
 * RunFrames moves time on. Audio is shared by the whole process, so the fixture resets it before
 * and after each test, or one test's pause or volume would reach the next.
 */
#include <gtest/gtest.h>

#include "HeadlessGame.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Node.h"

using namespace engine;

namespace {

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override { Audio::Reset(); }
    void TearDown() override { Audio::Reset(); }
    testsupport::HeadlessGame game;
    // Adding 0.5 rounds to the nearest frame at 60 per second, so 0.45 s gives 27 and a product a
    // hair below a whole number does not lose a frame.
    int Frames(double seconds) { return int(seconds * 60 + 0.5); }
};

// A minimal Ogg stream: the identification page and one audio page whose granule is the length.
std::vector<uint8_t> OggBytes(uint32_t rate, uint8_t channels, uint64_t samples) {
    std::vector<uint8_t> out;
    // The single length byte limits a body to 255 bytes. The header before the body takes 28
    // bytes.
    auto page = [&](uint64_t granule, const std::vector<uint8_t>& body) {
        const char* caps = "OggS";
        out.insert(out.end(), caps, caps + 4);
        out.push_back(0);
        out.push_back(0);
        // Ogg stores the granule with its low byte first.
        for (int i = 0; i < 8; ++i) out.push_back(uint8_t(granule >> (8 * i)));
        for (int i = 0; i < 12; ++i) out.push_back(0);  // serial, sequence, checksum
        out.push_back(1);
        out.push_back(uint8_t(body.size()));
        out.insert(out.end(), body.begin(), body.end());
    };
    std::vector<uint8_t> id = {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, channels};
    for (int i = 0; i < 4; ++i) id.push_back(uint8_t(rate >> (8 * i)));
    // Pads to the 30 bytes of a Vorbis identification header; the fields after the rate stay zero.
    id.resize(30, 0);
    page(0, id);
    page(samples, std::vector<uint8_t>(20, 0));
    return out;
}

}  // namespace

TEST_F(AudioTest, ClipsKnowTheirLength) {
    auto click = AudioClip::Find("click");
    ASSERT_TRUE(click);
    EXPECT_NEAR(click->length(), 0.08, 1e-3);
    EXPECT_EQ(click->frequency(), 22050);
    auto menu = AudioClip::Find("menu_music");
    ASSERT_TRUE(menu);
    EXPECT_NEAR(menu->length(), 8.0, 1e-3);
    EXPECT_EQ(AudioClip::Find("click"), click) << "loaded once";

    // 72000 samples at 48000 per second make 1.5 s.
    auto ogg = AudioClip::FromBytes("tune", OggBytes(48000, 2, 48000 * 3 / 2));
    ASSERT_TRUE(ogg);
    EXPECT_NEAR(ogg->length(), 1.5, 1e-9);
    EXPECT_EQ(ogg->channels(), 2);

    // This is a copy, so the clip that Find shares keeps its full bytes.
    auto truncated = click->bytes();
    truncated.resize(truncated.size() / 2);
    auto half = AudioClip::FromBytes("half", truncated);
    ASSERT_TRUE(half);
    EXPECT_LT(half->length(), click->length());

    EXPECT_FALSE(AudioClip::FromBytes("junk", {'R', 'I', 'F', 'F', 0, 0}));
    auto badOgg = OggBytes(48000, 2, 10);
    // Leaves the 28-byte page header and 12 bytes of the body: the channel count is still there,
    // but the sample rate is cut off.
    badOgg.resize(40);
    EXPECT_FALSE(AudioClip::FromBytes("cut", badOgg));
    EXPECT_FALSE(AudioClip::Find("no_such_clip"));
    EXPECT_TRUE(game.Logged("[Audio] junk is neither WAV nor Ogg Vorbis"));
}

TEST_F(AudioTest, NullMixerKeepsClipLengthTimingLoopsAndPause) {
    Node* n = Node::Create("music");
    auto* src = n->AddComponent<AudioSource>();
    src->SetClip(AudioClip::Silent("one", 1.0));
    src->Play();
    EXPECT_TRUE(src->isPlaying());
    game.RunFrames(Frames(0.5));
    Audio::SetPaused(true);
    game.RunFrames(Frames(5));
    EXPECT_TRUE(src->isPlaying()) << "the pause holds the clip";
    Audio::SetPaused(false);
    // Played so far: 0.5 + 0.45 = 0.95 s of a 1 s clip, as the 5 s of pause do not count. The next
    // 0.1 s passes the end.
    game.RunFrames(Frames(0.45));
    EXPECT_TRUE(src->isPlaying());
    game.RunFrames(Frames(0.1));
    EXPECT_FALSE(src->isPlaying()) << "ends once its length has played";

    src->SetLoop(true);
    src->Play();
    // Long enough to pass the clip's end three times.
    game.RunFrames(Frames(3.3));
    EXPECT_TRUE(src->isPlaying());
    src->Stop();
    EXPECT_FALSE(src->isPlaying());

    // A clip started during the pause begins at the resume.
    src->SetLoop(false);
    Audio::SetPaused(true);
    src->Play();
    game.RunFrames(Frames(2));
    Audio::SetPaused(false);
    // Had the 2 s of pause counted, the clip would already be over here.
    game.RunFrames(Frames(0.9));
    EXPECT_TRUE(src->isPlaying());
    game.RunFrames(Frames(0.2));
    EXPECT_FALSE(src->isPlaying());
}

TEST_F(AudioTest, OneShotsPlayOverTheClipAndStopEndsThemAll) {
    Node* n = Node::Create("sounds");
    auto* src = n->AddComponent<AudioSource>();
    // The cast is unchecked, so this test relies on the null mixer being the one in use after the
    // reset.
    auto& mixer = static_cast<NullMixer&>(Audio::mixer());
    src->SetVolume(0.5f);
    src->PlayOneShot(AudioClip::Silent("click", 0.1), 0.2f);
    src->PlayOneShot(AudioClip::Silent("win", 1.0));
    EXPECT_FALSE(src->isPlaying()) << "one-shots are not the clip";
    EXPECT_TRUE(src->anyOneShotPlaying());
    EXPECT_EQ(mixer.voiceCount(), 2u);
    // The source's volume and the one-shot's own scale multiply: 0.5 * 0.2 = 0.1.
    EXPECT_FLOAT_EQ(mixer.VolumeOf(1), 0.1f);
    game.RunFrames(Frames(0.2));
    // The 0.1 s click has ended and the 1 s sound still runs.
    EXPECT_EQ(mixer.voiceCount(), 1u);
    src->Stop();
    EXPECT_FALSE(src->anyOneShotPlaying());

    src->SetClip(AudioClip::Silent("music", 10));
    src->Play();
    src->PlayOneShot(AudioClip::Silent("win", 1.0));
    n->SetActive(false);
    EXPECT_EQ(mixer.voiceCount(), 0u) << "disabling the source stops its sounds";
    src->Play();  // a source without a clip or after a restart is harmless
    Audio::SetVolume(2.0f);
    // Volume is capped at 1, and the mixer receives the capped value.
    EXPECT_FLOAT_EQ(Audio::Volume(), 1.0f);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 1.0f);
    Audio::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(mixer.masterVolume(), 0.25f);
}

TEST_F(AudioTest, AMissingSoundDeviceFallsBackToTheNullMixer) {
    setenv("SDL_AUDIODRIVER", "velmo-no-such-driver", 1);
    EXPECT_FALSE(Audio::OpenDevice());
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_STREQ(Audio::mixer().name(), "null");
    EXPECT_TRUE(game.Logged("[Audio] No sound device"));
}
