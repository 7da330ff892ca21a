#pragma once

#include "engine/core/archive/Archive.h"
#include "engine/core/math/Color.h"

#include <array>

// The colours airplanes are painted in: for each airplane colour index
// (0..8) a pair, colour A at the top of a tinted picture blending into
// colour B at its bottom. The stage scripts fill the palettes; the airport
// keeps four of them and copies the player's choice into its main one.
class PlanesColorPalette
{
public:
    static constexpr int Colour_Count = 9;

    // White throughout until a script paints it.
    PlanesColorPalette();

    // Throw Nimbo::Exception for an index outside 0..8: the indices come from
    // scripts and level files.
    const Color& Get_ColorA(int colour) const;
    const Color& Get_ColorB(int colour) const;
    void Set_Color(int colour, const Color& a, const Color& b);

    // Colours A, then colours B.
    void Serialize(Archive& archive);

private:
    static int Checked(int colour);

    std::array<Color, Colour_Count> mA{};
    std::array<Color, Colour_Count> mB{};
};
