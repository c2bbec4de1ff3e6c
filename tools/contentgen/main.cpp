// contentgen <content folder>: writes art/*.png and sounds/*.wav under it.
// The output is the same bytes on every run.
#include <cstdio>
#include <filesystem>

#include "Content.h"

// Makes the two output folders, runs each gen writer in turn and folds their failure counts into
// the exit code: 0 for success, 1 for a failed write, 2 for wrong usage.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: contentgen <content folder>\n");
        return 2;
    }
    std::filesystem::path root = argv[1];
    std::error_code ec;
    // Folders left from an earlier run are not an error, so reruns work.
    std::filesystem::create_directories(root / "art", ec);
    std::filesystem::create_directories(root / "sounds", ec);
    const std::string r = root.string();
    int failures = gen::WritePictures((root / "art").string()) + gen::WriteSounds((root / "sounds").string());
    // These take the content root, not a subfolder. Operands of + have no fixed evaluation order,
    // so no writer may rely on another's output.
    failures += gen::WriteRoomsContent(r) + gen::WriteFirePlaceContent(r) + gen::WriteSofaContent(r) +
                gen::WriteWindowContent(r) + gen::WriteWallRugContent(r) + gen::WritePoolContent(r);
    std::printf("contentgen: wrote %s/art and %s/sounds%s\n", root.string().c_str(), root.string().c_str(),
                failures ? " with failures" : "");
    return failures ? 1 : 0;
}
