/*
 * Builds clips in three ways: from a bare length, as silence of a given shape, or by decoding WAV
 * bytes to interleaved 16-bit samples. ReadWav walks the chunks first, then checks the format as a
 * whole, and only then allocates and converts. LoadClip is the entry the asset system is given: it
 * picks a route by file extension and stamps the clip with its asset path. Failures surface as
 * exceptions, never as a null clip.
 */
#include "engine/audio/AudioClip.h"

#include <bit>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Assets.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Make(std::string name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    // Written so that a negative length and a NaN both become 0.
    c->length = seconds > 0.0f ? seconds : 0.0f;
    return c;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    // The shape is checked before anything is allocated; zero samples are allowed and give an
    // empty clip of length 0.
    if (samples < 0 || channels <= 0 || frequency <= 0)
        throw std::invalid_argument("AudioClip::Create: bad shape for \"" + name + "\"");
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->samples = samples;
    c->channels = channels;
    c->frequency = frequency;
    // Divided in double and narrowed once: 22050 frames at 44100 per second give 0.5 s, whatever
    // the channel count.
    c->length = static_cast<float>(static_cast<double>(samples) / frequency);
    c->pcm.assign(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0);
    return c;
}

namespace {

// The top byte is widened to unsigned before its shift, because shifting it as an int could reach
// the sign bit.
uint32_t U32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }
uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

void Convert8(const uint8_t* src, int16_t* dst, size_t n) {
    // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    for (size_t i = 0; i < n; ++i) dst[i] = static_cast<int16_t>((src[i] - 128) * 256);
}
void Convert16(const uint8_t* src, int16_t* dst, size_t n) {
    // Little-endian on disk; memcpy keeps this free of alignment faults.
    std::memcpy(dst, src, n * 2);
    if constexpr (std::endian::native == std::endian::big)
        for (size_t i = 0; i < n; ++i) dst[i] = static_cast<int16_t>(U16(src + 2 * i));
}

}  // namespace

// Decodes a whole file held in memory. Unknown chunks are skipped, and the walk ends at the first
// data chunk, so the format chunk has to come before it. Every fault throws WavError with the
// clip's name in the text.
std::shared_ptr<AudioClip> AudioClip::ReadWav(const std::vector<uint8_t>& bytes, std::string name) {
    auto fail = [&](const std::string& why) -> WavError { return WavError("WAV \"" + name + "\": " + why); };
    const size_t size = bytes.size();
    const uint8_t* b = bytes.data();
    if (size < 12 || std::memcmp(b, "RIFF", 4) != 0 || std::memcmp(b + 8, "WAVE", 4) != 0)
        throw fail("not a RIFF/WAVE file");

    bool haveFmt = false;
    uint16_t format = 0, channels = 0, bits = 0, blockAlign = 0;
    uint32_t rate = 0;
    const uint8_t* data = nullptr;
    size_t dataSize = 0;
    size_t pos = 12;
    // A chunk header takes 8 bytes; with fewer left there is nothing more to read. The condition
    // also keeps the subtraction for avail from wrapping around.
    while (pos + 8 <= size) {
        const uint8_t* ck = b + pos;
        size_t ckSize = U32(ck + 4);
        size_t body = pos + 8;
        size_t avail = size - body;
        if (std::memcmp(ck, "fmt ", 4) == 0) {
            // Both the declared size and the bytes really present must cover the fields read
            // below.
            if (ckSize < 16 || avail < 16) throw fail("format chunk too short");
            format = U16(b + body);
            channels = U16(b + body + 2);
            rate = U32(b + body + 4);
            blockAlign = U16(b + body + 12);
            bits = U16(b + body + 14);
            // WAVE_FORMAT_EXTENSIBLE: the sub-format's first two bytes hold the real tag.
            if (format == 0xFFFE) {
                if (ckSize < 40 || avail < 40) throw fail("extensible format chunk too short");
                format = U16(b + body + 24);
            }
            haveFmt = true;
        } else if (std::memcmp(ck, "data", 4) == 0) {
            data = b + body;
            // Streaming writers leave the size open; take what the file holds.
            dataSize = ckSize < avail ? ckSize : avail;
            break;
        }
        // Leaving here keeps pos inside the file when a chunk claims more than is left.
        if (ckSize > avail) break;
        // Chunks are padded to an even length, so a body of 5 bytes is followed by the next header
        // 6 bytes on.
        pos = body + ckSize + (ckSize & 1);
    }
    if (!haveFmt) throw fail("no format chunk");
    if (!data) throw fail("no data chunk");
    if (format != 1) throw fail("only PCM is supported (format tag " + std::to_string(format) + ")");
    if (bits != 8 && bits != 16) throw fail("only 8- and 16-bit samples are supported, not " + std::to_string(bits));
    if (channels == 0) throw fail("no channels");
    if (rate == 0) throw fail("sample rate 0");
    const size_t bytesPerSample = bits / 8;
    // Ties the three header fields together: 16-bit stereo must say 4. It also means blockAlign is
    // not zero in the division below.
    if (blockAlign != channels * bytesPerSample) throw fail("block size does not match the channels");

    // A cut-off last frame is dropped: 10 bytes of 16-bit stereo give 2 frames.
    size_t frames = dataSize / blockAlign;
    auto c = std::make_shared<AudioClip>();
    c->name = std::move(name);
    c->channels = channels;
    c->frequency = static_cast<int>(rate);
    c->samples = static_cast<int>(frames);
    c->length = static_cast<float>(static_cast<double>(frames) / rate);
    size_t n = frames * channels;
    c->pcm.resize(n);
    if (bits == 8) Convert8(data, c->pcm.data(), n);
    else Convert16(data, c->pcm.data(), n);
    return c;
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw WavError("cannot open sound file " + path);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The clip is named after the file without folder or extension, so "sounds/hit.wav" becomes
    // "hit".
    return ReadWav(bytes, std::filesystem::path(path).stem().string());
}

void AudioClip::Reflect(TypeInfo<AudioClip>& t) {
    t.Field<std::string>("name", &AudioClip::name);
    t.Field("length", &AudioClip::length);
}

ENGINE_REGISTER_TYPE(AudioClip, "AudioClip")

namespace {
// .wav files are read; a .json stub gives a clip with a name and a length,
// for sounds the content has no recording of.
std::shared_ptr<void> LoadClip(const std::string& full, const std::string& assetPath) {
    std::filesystem::path p(full);
    std::string ext = p.extension().string();
    // Lower-cased so that ".WAV" is recognised too; the cast to unsigned char is needed because
    // tolower is undefined for negative values.
    for (auto& ch : ext) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    std::shared_ptr<AudioClip> clip;
    if (ext == ".wav") {
        clip = AudioClip::LoadWav(full);
    } else if (ext == ".json") {
        std::ifstream in(full);
        if (!in) throw std::runtime_error("cannot open sound stub " + assetPath);
        // Parsing with exceptions turned off yields a discarded value on bad JSON, which the next
        // check reports together with a missing length.
        Json j = Json::parse(in, nullptr, false);
        if (j.is_discarded() || !j.is_object() || !j.contains("length") || !j["length"].is_number())
            throw std::runtime_error("sound stub " + assetPath + " needs a numeric \"length\"");
        std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>()
                                                                       : p.stem().string();
        clip = AudioClip::Make(name, j["length"].get<float>());
    } else {
        throw std::runtime_error("unsupported sound format: " + assetPath);
    }
    clip->assetPath = assetPath;
    return clip;
}

// Initialising this constant is what registers the loader; the comma expression turns the call
// into a bool.
[[maybe_unused]] const bool registeredLoader =
    (Assets::RegisterLoader(std::type_index(typeid(AudioClip)), LoadClip), true);
}  // namespace

}  // namespace engine
