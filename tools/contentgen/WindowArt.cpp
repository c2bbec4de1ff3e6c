#include "Content.h"

namespace gen {

int WriteWindowContent(const std::string& root) {
    (void)root;
    return 0;
}

}  // namespace gen
