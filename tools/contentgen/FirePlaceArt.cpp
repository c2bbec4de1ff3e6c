#include "Content.h"

namespace gen {

int WriteFirePlaceContent(const std::string& root) {
    (void)root;
    return 0;
}

}  // namespace gen
