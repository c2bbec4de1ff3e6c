/*
 * Checks the WAV reader against files built in memory, and then asset loading against files on
 * disk. A small builder appends chunks to a byte vector and wraps them in a RIFF header at the
 * end, so a test can also write a chunk by hand where it must be malformed. The good cases compare
 * decoded samples and lengths; the bad ones compare error text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/core/Assets.h"
#include "engine/testing/Harness.h"

using engine::AudioClip;

namespace {

// Builds RIFF files byte by byte, so each test states exactly what is on disk.
struct Wav {
    std::vector<uint8_t> b;
    // Copies exactly four characters, so the tag must have at least that many.
    void Tag(const char* t) { b.insert(b.end(), t, t + 4); }
    void U16(uint16_t v) { b.push_back(v & 0xFF), b.push_back(v >> 8); }
    // RIFF numbers are little-endian: the low half goes first, and U16 puts the low byte first.
    void U32(uint32_t v) { U16(v & 0xFFFF), U16(static_cast<uint16_t>(v >> 16)); }
    void Fmt(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits) {
        Tag("fmt ");
        U32(16);
        U16(format);
        U16(channels);
        U32(rate);
        // Bytes per second, then bytes per frame across all channels. For 8000 Hz, 2 channels and
        // 16 bits these are 32000 and 4.
        U32(rate * channels * bits / 8);
        U16(static_cast<uint16_t>(channels * bits / 8));
        U16(bits);
    }
    void Chunk(const char* tag, const std::vector<uint8_t>& body) {
        Tag(tag);
        // The size field counts the body without its pad byte. A body of 3 bytes is stored as size
        // 3 followed by 4 bytes, which keeps the next chunk at an even offset.
        U32(static_cast<uint32_t>(body.size()));
        b.insert(b.end(), body.begin(), body.end());
        if (body.size() & 1) b.push_back(0);
    }
    // Builds the header in a separate Wav and leaves this one unchanged. The RIFF size covers the
    // chunks plus the four bytes of the WAVE tag.
    std::vector<uint8_t> Done() const {
        std::vector<uint8_t> out;
        Wav w;
        w.Tag("RIFF");
        w.U32(static_cast<uint32_t>(b.size() + 4));
        w.Tag("WAVE");
        out = w.b;
        out.insert(out.end(), b.begin(), b.end());
        return out;
    }
};

// The cast to unsigned keeps the two's complement bits, so -100 becomes 0xFF9C and is stored as 9C
// FF.
std::vector<uint8_t> Le16(std::initializer_list<int16_t> v) {
    std::vector<uint8_t> out;
    for (int16_t s : v) {
        auto u = static_cast<uint16_t>(s);
        out.push_back(u & 0xFF);
        out.push_back(u >> 8);
    }
    return out;
}

TEST(Wav, Reads16BitStereoPastOtherChunks) {
    Wav w;
    w.Chunk("LIST", {1, 2, 3});   // odd size: a pad byte follows
    w.Fmt(1, 2, 8000, 16);
    w.Chunk("data", Le16({100, -100, 32767, -32768, 0, 1, 5, -5}));
    auto clip = AudioClip::ReadWav(w.Done(), "beep");
    EXPECT_EQ(clip->name, "beep");
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 8000);
    // Samples are counted per channel: eight values over two channels make 4.
    EXPECT_EQ(clip->samples, 4);
    EXPECT_FLOAT_EQ(clip->length, 4.0f / 8000.0f);
    EXPECT_EQ(clip->pcm, (std::vector<int16_t>{100, -100, 32767, -32768, 0, 1, 5, -5}));
    // SampleAt indexes the interleaved values, not the frames. Index 3 is -32768, which scales to
    // -1.
    EXPECT_FLOAT_EQ(clip->SampleAt(3), -1.0f);
}

TEST(Wav, Reads8BitAsSignedSixteen) {
    Wav w;
    w.Fmt(1, 1, 11025, 8);
    w.Chunk("data", {128, 255, 0, 64});
    auto clip = AudioClip::ReadWav(w.Done(), "tick");
    EXPECT_EQ(clip->samples, 4);
    // 8-bit WAV is unsigned with silence at 128, so each value becomes (v - 128) * 256: 64 gives
    // -16384.
    EXPECT_EQ(clip->pcm, (std::vector<int16_t>{0, 127 * 256, -32768, -64 * 256}));
}

TEST(Wav, DataSizeLeftOpenTakesWhatTheFileHolds) {
    Wav w;
    w.Fmt(1, 1, 100, 16);
    // Written by hand because Chunk would store the true size. Six bytes of samples and one stray
    // byte follow, enough for three whole 2-byte frames.
    w.Tag("data");
    w.U32(0xFFFFFFFFu);
    auto body = Le16({1, 2, 3});
    w.b.insert(w.b.end(), body.begin(), body.end());
    w.b.push_back(9);   // half a frame is dropped
    auto clip = AudioClip::ReadWav(w.Done(), "stream");
    EXPECT_EQ(clip->samples, 3);
    EXPECT_FLOAT_EQ(clip->length, 0.03f);
}

struct BadCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
};

// Only WavError is caught, so another exception type fails the test too. The 32-bit float row
// expects the PCM message, which means the format is checked before the bit depth.
TEST(Wav, RejectsWhatItCannotRead) {
    auto fmtOnly = [](uint16_t format, uint16_t bits) {
        Wav w;
        w.Fmt(format, 1, 8000, bits);
        w.Chunk("data", {0, 0, 0, 0, 0, 0});
        return w.Done();
    };
    Wav noData;
    noData.Fmt(1, 1, 8000, 16);
    Wav noFmt;
    noFmt.Chunk("data", {0, 0});
    std::vector<BadCase> cases = {
        {"not riff", {'O', 'g', 'g', 'S', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}, "not a RIFF/WAVE file"},
        {"too short", {'R', 'I', 'F', 'F'}, "not a RIFF/WAVE file"},
        {"24-bit", fmtOnly(1, 24), "only 8- and 16-bit"},
        {"float", fmtOnly(3, 32), "only PCM"},
        {"no data", noData.Done(), "no data chunk"},
        {"no fmt", noFmt.Done(), "no format chunk"},
    };
    for (auto& c : cases) {
        try {
            AudioClip::ReadWav(c.bytes, "bad");
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const engine::WavError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(Wav, LoadsThroughTheAssetCacheFromWavAndStub) {
    engine::testing::Harness h;
    auto dir = std::filesystem::path(h.dataDir());
    Wav w;
    w.Fmt(1, 1, 4, 16);
    w.Chunk("data", Le16({1, 2, 3, 4, 5, 6}));
    auto bytes = w.Done();
    {
        // Each stream is a temporary that closes at the end of its statement, so the files are
        // complete before anything loads them.
        std::ofstream(dir / "door.wav", std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                              static_cast<std::streamsize>(bytes.size()));
        std::ofstream(dir / "rain.json") << R"({"length": 2.5})";
        std::ofstream(dir / "song.ogg") << "x";
    }
    auto door = engine::Assets::Load<AudioClip>((dir / "door.wav").string());
    EXPECT_EQ(door->name, "door");
    // Six samples at 4 Hz last 1.5 s.
    EXPECT_FLOAT_EQ(door->length, 1.5f);
    EXPECT_EQ(door, engine::Assets::Load<AudioClip>((dir / "door.wav").string()));   // shared

    auto rain = engine::Assets::Load<AudioClip>((dir / "rain.json").string());
    EXPECT_EQ(rain->name, "rain");
    EXPECT_FLOAT_EQ(rain->length, 2.5f);
    // The JSON stub supplies a length but no samples.
    EXPECT_TRUE(rain->pcm.empty());

    EXPECT_THROW(engine::Assets::Load<AudioClip>((dir / "song.ogg").string()), std::runtime_error);
    EXPECT_THROW(engine::Assets::Load<AudioClip>((dir / "missing.wav").string()), std::runtime_error);
}

}  // namespace
