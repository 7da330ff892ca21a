#pragma once

#include <vector>

// Weighted random choice of an integer: each value is picked with a chance
// proportional to its weight. The caller supplies the random fraction, so a
// choice can be replayed.
class IntRateDistributor
{
public:
    // Weights of zero or less are ignored, so a table may list values that
    // are switched off.
    void push(int value, float weight);

    float total() const { return mTotal; }
    bool empty() const { return mEntries.empty(); }
    void clear();

    // r is a fraction in [0, 1). Must not be called on an empty distributor.
    int get(float r) const;

private:
    // Kept in this order: the archive stores them so.
    struct Entry
    {
        float start; // sum of the weights before this entry
        int value;
    };

    std::vector<Entry> mEntries;
    float mTotal = 0.0f;
};
