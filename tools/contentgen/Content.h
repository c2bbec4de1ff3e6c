#pragma once
#include <string>
#include <vector>

#include "Canvas.h"

namespace gen {

constexpr int kRate = 44100;   // sounds: 16-bit mono PCM at this rate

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

}  // namespace gen
