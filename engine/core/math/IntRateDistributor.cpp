#include "engine/core/math/IntRateDistributor.h"

#include <algorithm>
#include <cassert>
#include <iterator>

void IntRateDistributor::push(int value, float weight)
{
    if (!(weight > 0.0f))
        return;
    mEntries.push_back({mTotal, value});
    mTotal += weight;
}

void IntRateDistributor::clear()
{
    mEntries.clear();
    mTotal = 0.0f;
}

int IntRateDistributor::get(float r) const
{
    assert(!mEntries.empty());
    const float x = mTotal * r;
    // The first entry starting at or beyond x; the one before it owns x.
    const auto after = std::partition_point(mEntries.begin(), mEntries.end(),
                                            [x](const Entry& e) { return e.start < x; });
    return after == mEntries.begin() ? mEntries.front().value : std::prev(after)->value;
}
