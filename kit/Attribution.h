#pragma once
// The ad-revenue attribution client: revenue records, kept in `tracked`.
#include <string>
#include <vector>

namespace kit {

struct AdRevenue {
    std::string source;
    double amount = 0;
    std::string currency;
};

class Attribution {
public:
    void Track(const AdRevenue& revenue) { tracked.push_back(revenue); }
    std::vector<AdRevenue> tracked;
};

}  // namespace kit
