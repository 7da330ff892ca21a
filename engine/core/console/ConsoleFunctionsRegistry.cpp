/*
 * Keeps console names in a map ordered by ASCII case-folded comparison. Because of that ordering,
 * Find, Add and Remove ignore case, and the browse methods walk names in folded order, wrapping at
 * both ends.
 */
#include "engine/core/console/ConsoleFunctionsRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/console/ConsoleFunction.h"

#include <algorithm>

namespace {

char16_t Fold(char16_t c)
{
    // Only A to Z fold. Every other unit, including non-ASCII letters, compares by its code value.
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

} // namespace

bool CaseInsensitiveLess::operator()(const std::u16string& a, const std::u16string& b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char16_t x, char16_t y) { return Fold(x) < Fold(y); });
}

void S_ConsoleFunctionsRegistry::Solve_Dependencies()
{
    Log::Get().Print("S_ConsoleFunctionsRegistry::Solve_Dependencies()\n");
    Prepare_Holder();
}

S_ConsoleFunctionsRegistry::S_ConsoleFunctionsRegistry()
{
    Log::Get().Print("Instantiated -> S_ConsoleFunctionsRegistry\n");
}

S_ConsoleFunctionsRegistry::~S_ConsoleFunctionsRegistry()
{
    Log::Get().Print("Destroyed -> S_ConsoleFunctionsRegistry\n");
}

void S_ConsoleFunctionsRegistry::Add(ConsoleFunction* function)
{
    mFunctions.insert_or_assign(function->Get_Name(), function);
}

void S_ConsoleFunctionsRegistry::Remove(ConsoleFunction* function)
{
    auto found = mFunctions.find(function->Get_Name());
    // Comparing the pointer keeps the destruction of a replaced function from removing the newer
    // one under the same name.
    if (found != mFunctions.end() && found->second == function)
        mFunctions.erase(found);
}

ConsoleFunction* S_ConsoleFunctionsRegistry::Find(const std::u16string& name) const
{
    auto found = mFunctions.find(name);
    return found == mFunctions.end() ? nullptr : found->second;
}

std::u16string S_ConsoleFunctionsRegistry::Previous_Name(const std::u16string& name) const
{
    if (mFunctions.empty())
        return u"";
    // With "fov", "gamma" and "volume": Previous("") and Previous("fov") give "volume", and
    // Previous("gamma") gives "fov". A name not in the map gives the greatest name below it.
    auto position = name.empty() ? mFunctions.end() : mFunctions.lower_bound(name);
    if (position == mFunctions.begin())
        position = mFunctions.end();
    return std::prev(position)->first;
}

std::u16string S_ConsoleFunctionsRegistry::Next_Name(const std::u16string& name) const
{
    if (mFunctions.empty())
        return u"";
    // Next("volume") wraps to "fov", and Next("") also gives "fov".
    auto position = name.empty() ? mFunctions.end() : mFunctions.upper_bound(name);
    if (position == mFunctions.end())
        position = mFunctions.begin();
    return position->first;
}
