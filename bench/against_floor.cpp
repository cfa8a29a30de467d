/*
 * Median of a copied list: the element at index size/2 after a partial sort, so four values give
 * the third smallest; an empty list gives 0.
 */
#include "bench/against_floor.h"

#include <algorithm>

namespace qel::bench {

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

}  // namespace qel::bench
