#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "Canvas.h"

namespace gen {

constexpr int kRate = 44100;   // sounds: 16-bit mono PCM at this rate

// Fixed-seed white noise, -1…1.
struct NoiseGen {
    uint32_t state;
    float Next() {
        state = state * 1664525u + 1013904223u;
        return float(state >> 8) / float(1u << 23) - 1.0f;
    }
};

// Two-pole resonant band-pass (state-variable filter).
struct BandPass {
    float low = 0, band = 0;
    float Step(float in, float freq, float q) {
        float f = 2.0f * std::sin(kPi * freq / float(kRate));
        low += f * band;
        float high = in - low - band / q;
        band += f * high;
        return band;
    }
};

// Writes `samples` (-1…1) as a WAV file; false when it cannot be written.
bool WriteWav(const std::string& path, const std::vector<float>& samples);

// One picture to draw and save.
struct PictureJob {
    std::string file;   // relative to the folder given to DrawAll
    int w, h;
    std::function<void(Canvas&)> draw;
};
// Draws each job on a clear canvas and saves it under `dir` (creating
// sub-folders); returns how many could not be written.
int DrawAll(const std::string& dir, const std::vector<PictureJob>& jobs);

// Each area writes its files under the content folder's art/ and sounds/
// and returns how many could not be written.
int WritePictures(const std::string& dir);   // shell and first level: art/
int WriteSounds(const std::string& dir);     // shell and first level: sounds/
int WriteRoomsContent(const std::string& root);       // level rooms: art/rooms/
int WriteFirePlaceContent(const std::string& root);   // art/fireplace/, sounds/fireplace/
int WriteSofaContent(const std::string& root);        // art/sofa/, sounds/sofa/
int WriteWindowContent(const std::string& root);      // art/window/, sounds/window/
int WriteWallRugContent(const std::string& root);     // art/wall/, art/rug/, sounds/wall/, sounds/rug/
int WritePoolContent(const std::string& root);        // art/pool/

}  // namespace gen
