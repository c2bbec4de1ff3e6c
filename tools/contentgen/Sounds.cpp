// The first level's sounds: 16-bit mono PCM at 44.1 kHz, synthesised.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "Canvas.h"
#include "Content.h"

namespace gen {
// Synthesises six short sounds and saves each as a WAV file. WriteSounds walks a table of file
// names and generator functions. A generator calls Synth, which asks a function for one sample at
// a time, and the result is then finished at its ends by MakeLoop, FadeTail or a fade of its own.
// WriteWav turns the float samples into bytes. Noise, filter and phase state lives in variables
// captured by reference, so samples have to be produced once each and in time order.
bool WriteWav(const std::string& path, const std::vector<float>& s) {
    std::vector<uint8_t> b;
    b.reserve(44 + s.size() * 2);
    // WAV numbers are little-endian, so the low byte goes first whatever the host's byte order.
    auto u32 = [&](uint32_t v) { for (int i = 0; i < 4; i++) b.push_back(uint8_t(v >> (8 * i))); };
    auto u16 = [&](uint16_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); };
    auto tag = [&](const char* t) { for (int i = 0; i < 4; i++) b.push_back(uint8_t(t[i])); };
    uint32_t data = uint32_t(s.size() * 2);
    // The RIFF size leaves out its own eight leading bytes: the 44-byte header minus 8 gives 36,
    // plus the samples.
    tag("RIFF"); u32(36 + data); tag("WAVE");
    // In order: chunk length 16, format 1 (PCM), one channel, sample rate, bytes per second, bytes
    // per frame, bits per sample. Changing the sample width or channel count means changing the
    // last three together.
    tag("fmt "); u32(16); u16(1); u16(1); u32(kRate); u32(kRate * 2); u16(2); u16(16);
    tag("data"); u32(data);
    // Clamping comes before scaling, because a peak of 1.2 would give 39321, which does not fit in
    // 16 bits.
    for (float v : s) u16(uint16_t(int16_t(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f))));
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // fclose runs first so the file is closed even after a short write, and its result counts
    // because buffered bytes may only reach the disk here.
    return std::fclose(f) == 0 && ok;
}

namespace {

std::vector<float> Synth(float seconds, const std::function<float(float, int)>& fn) {
    std::vector<float> s(size_t(seconds * float(kRate)));
    // Calls fn in ascending order, which the stateful generators depend on.
    for (size_t i = 0; i < s.size(); i++) s[i] = fn(float(i) / float(kRate), int(i));
    return s;
}

// Loops are seamless: the tail is cross-faded into the head.
void MakeLoop(std::vector<float>& s, float fadeSeconds) {
    size_t n = size_t(fadeSeconds * float(kRate));
    // The buffer must be longer than the fade, or this unsigned subtraction wraps. At 44.1 kHz,
    // 1.6 s with a 0.1 s fade leaves 66150 samples, or 1.5 s.
    size_t len = s.size() - n;
    for (size_t i = 0; i < n; i++) {
        float t = float(i) / float(n);
        // At i = 0 the head becomes s[len], the sample that originally followed the new last one,
        // so the wrap is continuous.
        s[i] = s[i] * t + s[len + i] * (1 - t);
    }
    s.resize(len);
}

// One-shots end on a short fade so they stop without a click of their own.
std::vector<float> FadeTail(std::vector<float> s) {
    // 220 samples are about 5 ms at 44.1 kHz; the minimum covers shorter buffers, and an empty one
    // skips the loop.
    size_t n = std::min<size_t>(s.size(), 220);
    for (size_t i = 0; i < n; i++) s[s.size() - 1 - i] *= float(i) / float(n);
    return s;
}

std::vector<float> Click() {
    return FadeTail(Synth(0.06f, [](float t, int) {
        float env = std::exp(-t * 90.0f);
        return 0.6f * env * (std::sin(2 * kPi * 1800 * t) * 0.7f + std::sin(2 * kPi * 3100 * t) * 0.3f);
    }));
}

std::vector<float> Scrub() {
    NoiseGen n{0x5C0Bu};
    BandPass bp;
    auto s = Synth(1.6f, [&](float t, int) {
        // Strokes back and forth about four times a second.
        float stroke = 0.55f + 0.45f * std::fabs(std::sin(2 * kPi * 2.0f * t));
        // The pitch swings at 2 Hz while the loudness peaks four times a second, so alternate
        // strokes sound high (2300 Hz) and low (500 Hz).
        float freq = 1400.0f + 900.0f * std::sin(2 * kPi * 2.0f * t);
        return 0.5f * stroke * bp.Step(n.Next(), freq, 1.4f);
    });
    MakeLoop(s, 0.1f);
    return s;
}

std::vector<float> Spray() {
    NoiseGen n{0x5A7Au};
    BandPass hiss, gurgle;
    auto s = Synth(1.6f, [&](float t, int) {
        // One noise value feeds both filters; a second Next call would give them unrelated noise.
        float w = n.Next();
        float flutter = 0.85f + 0.15f * std::sin(2 * kPi * 11.0f * t);
        return 0.35f * flutter * hiss.Step(w, 5200.0f, 0.8f) + 0.12f * gurgle.Step(w, 600.0f, 3.0f);
    });
    MakeLoop(s, 0.1f);
    return s;
}

std::vector<float> Pop() {
    float phase = 0;
    return FadeTail(Synth(0.14f, [&](float t, int) {
        float freq = 300.0f + 1400.0f * std::exp(-t * 40.0f);  // quick upward-sounding blip
        // The phase is summed step by step because the frequency changes, from 1700 Hz at the
        // start to about 490 Hz after 0.05 s.
        phase += 2 * kPi * freq / float(kRate);
        float env = std::min(1.0f, t * 2000.0f) * std::exp(-t * 32.0f);
        return 0.7f * env * std::sin(phase);
    }));
}

// len only sets when the note is cut off, 0.4 s after its nominal end; the decay rate is the same
// for every note.
float Note(float t, float start, float len, float freq) {
    float u = t - start;
    if (u < 0 || u > len + 0.4f) return 0;
    float env = std::min(1.0f, u * 200.0f) * std::exp(-u * 4.0f);
    return env * (std::sin(2 * kPi * freq * u) + 0.25f * std::sin(4 * kPi * freq * u) + 0.1f * std::sin(6 * kPi * freq * u));
}

std::vector<float> Success() {
    // Rising major arpeggio, then the octave held.
    const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
    return FadeTail(Synth(1.3f, [&](float t, int) {
        float v = 0;
        for (int i = 0; i < 4; i++) v += Note(t, float(i) * 0.11f, i == 3 ? 0.8f : 0.2f, notes[i]);
        return 0.3f * v;
    }));
}

std::vector<float> Music() {
    // Four bars of a soft four-chord loop with a plucked melody, 96 bpm.
    const float beat = 60.0f / 96.0f;
    const float chords[4][3] = {{261.63f, 329.63f, 392.0f}, {220.0f, 261.63f, 329.63f},
                                {174.61f, 220.0f, 261.63f}, {196.0f, 246.94f, 293.66f}};
    const float melody[16] = {659.25f, 783.99f, 659.25f, 587.33f, 523.25f, 587.33f, 659.25f, 523.25f,
                              440.0f, 523.25f, 587.33f, 523.25f, 493.88f, 587.33f, 783.99f, 587.33f};
    const float length = 16 * beat;
    auto s = Synth(length, [&](float t, int) {
        float v = 0;
        int bar = int(t / (4 * beat)) % 4;
        float inBar = std::fmod(t, 4 * beat);
        // Halving the frequency plays the chord an octave below the table. Each bar starts at full
        // level and settles towards 0.6 of it.
        for (float f : chords[bar]) v += 0.08f * std::sin(2 * kPi * f * 0.5f * t) * (0.6f + 0.4f * std::exp(-inBar * 1.5f));
        // At t = 3 s the bar is 1 and the step is 4, so the second chord sounds under melody[4].
        int step = int(t / beat);
        float u = std::fmod(t, beat);
        v += 0.16f * Note(u, 0, 0.3f, melody[step % 16]);
        return v;
    });
    // Fade the very ends a touch so the loop point does not click.
    for (size_t i = 0; i < 400; i++) {
        float k = float(i) / 400.0f;
        s[i] *= k;
        s[s.size() - 1 - i] *= k;
    }
    return s;
}

}  // namespace

int WriteSounds(const std::string& dir) {
    struct Job {
        const char* file;
        std::vector<float> (*make)();
    };
    const Job jobs[] = {{"click.wav", Click},      {"scrub_loop.wav", Scrub}, {"spray_loop.wav", Spray},
                        {"pop.wav", Pop},          {"success.wav", Success},  {"music_loop.wav", Music}};
    int failures = 0;
    for (const Job& j : jobs) {
        std::string path = dir + "/" + j.file;
        // A failed file is counted and the rest are still tried. The directory has to exist
        // already, since fopen does not create it.
        if (!WriteWav(path, j.make())) {
            std::fprintf(stderr, "contentgen: cannot write %s\n", path.c_str());
            failures++;
        }
    }
    return failures;
}

}  // namespace gen
