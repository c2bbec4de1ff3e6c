#include "Content.h"

namespace gen {

int WriteWallRugContent(const std::string& root) {
    (void)root;
    return 0;
}

}  // namespace gen
