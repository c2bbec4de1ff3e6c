#include "Content.h"

namespace gen {

int WriteSofaContent(const std::string& root) {
    (void)root;
    return 0;
}

}  // namespace gen
