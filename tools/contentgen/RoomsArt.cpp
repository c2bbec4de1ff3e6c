#include "Content.h"

namespace gen {

int WriteRoomsContent(const std::string& root) {
    (void)root;
    return 0;
}

}  // namespace gen
