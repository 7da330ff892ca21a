#pragma once

#include "engine/core/archive/Archive.h"

#include <array>

// What an airplane still has to go through before it may leave, in the order
// a visit to the airport runs. Places consult these to decide whether they
// can take an airplane now.
enum class Need
{
    Landed,
    Unloaded,
    Repaired,
    Fueled,
    Washed,
    LuggageLoaded,
    Loaded,
    Launched,
};

// The need hint that explains a missing need: Landed is 1, Launched is 8.
constexpr int Hint_Code_Of(Need need)
{
    return static_cast<int>(need) + 1;
}

// The eight need flags of one airplane. The four service flags (Repaired,
// Fueled, Washed, LuggageLoaded) start set when the schedule does not ask for
// that service.
class NeedFlags
{
public:
    bool Has(Need need) const { return mFlags[static_cast<size_t>(need)]; }
    void Set(Need need, bool done = true) { mFlags[static_cast<size_t>(need)] = done; }

    void Serialize(Archive& archive)
    {
        for (bool& flag : mFlags)
            (archive & flag);
    }

    bool operator==(const NeedFlags&) const = default;

private:
    std::array<bool, 8> mFlags{};
};
