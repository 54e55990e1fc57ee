#pragma once

#include <algorithm>
#include <vector>

// The middle value, or the mean of the middle two; `none` when there are no values.
inline double median(std::vector<double> values, double none = 0)
{
    if (values.empty())
        return none;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
