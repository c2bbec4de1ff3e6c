#pragma once
#include <string>

namespace gen {
// Each writes its files into `dir` and returns how many could not be written.
int WritePictures(const std::string& dir);
int WriteSounds(const std::string& dir);
}  // namespace gen
