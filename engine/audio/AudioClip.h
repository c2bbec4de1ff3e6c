#pragma once
// A sound: its name, length and, when it was read from a WAV file, its
// samples as interleaved 16-bit PCM.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Reflect.h"

namespace engine {

class AudioClip : public Asset {
public:
    float length = 0.0f;      // seconds
    int samples = 0;          // frames (one sample per channel each)
    int channels = 0;
    int frequency = 0;        // frames per second
    std::vector<int16_t> pcm; // interleaved; empty for clips made without data

    // A clip with a length and no samples (tests, placeholders).
    static std::shared_ptr<AudioClip> Make(std::string name, float seconds);
    // A silent clip of the given shape; length follows from samples / frequency.
    static std::shared_ptr<AudioClip> Create(std::string name, int samples, int channels, int frequency);

    // Reads a RIFF/WAVE file of 8- or 16-bit PCM. Throws WavError naming the fault.
    static std::shared_ptr<AudioClip> ReadWav(const std::vector<uint8_t>& bytes, std::string name);
    static std::shared_ptr<AudioClip> LoadWav(const std::string& path);

    // Sample `i` of the interleaved data as -1…1.
    float SampleAt(size_t i) const { return pcm[i] * (1.0f / 32768.0f); }

    static void Reflect(TypeInfo<AudioClip>& t);
};

class WavError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
