/*
 * Keeps a pair of Color values, A and B, for each airplane colour. Every getter and the setter go
 * through Checked, which throws for a colour outside 0..Colour_Count-1.
 */
#include "game/actors/PlanesColorPalette.h"

#include "engine/core/Exception.h"
#include "engine/core/archive/ArchiveMath.h"

#include <string>

PlanesColorPalette::PlanesColorPalette()
{
    // Colours never set read as opaque white.
    mA.fill(Color(1, 1, 1, 1));
    mB.fill(Color(1, 1, 1, 1));
}

int PlanesColorPalette::Checked(int colour)
{
    if (colour < 0 || colour >= Colour_Count)
        throw Nimbo::Exception("Airplane colour out of range: " + std::to_string(colour));
    return colour;
}

const Color& PlanesColorPalette::Get_ColorA(int colour) const
{
    return mA[static_cast<size_t>(Checked(colour))];
}

const Color& PlanesColorPalette::Get_ColorB(int colour) const
{
    return mB[static_cast<size_t>(Checked(colour))];
}

void PlanesColorPalette::Set_Color(int colour, const Color& a, const Color& b)
{
    const size_t index = static_cast<size_t>(Checked(colour));
    mA[index] = a;
    mB[index] = b;
}

void PlanesColorPalette::Serialize(Archive& archive)
{
    // All A colours are stored, then all B colours. The array sizes fix the count, so no count is
    // stored.
    for (Color& colour : mA)
        (archive & colour);
    for (Color& colour : mB)
        (archive & colour);
}
