// The four airplane colour sets, filled once after the airport's scripts are
// built. Each airplane colour is a pair: colour A lights the top of the
// airplane's neutral grey livery layer and colour B shades its bottom.
// Colour 0 (NULL) is a plain white-silver livery, colour 8 (BLACK) a dark one.
//
// Set 0 is for everybody. Sets 1 to 3 are for players who confuse colours:
// 1 protanopia (weak red), 2 deuteranopia (weak green), 3 tritanopia (weak
// blue). Each was tuned by simulating the colour deficiency (Machado, Oliveira
// and Fernandes 2009) and spreading the nine A colours as far apart in CIELAB
// as that deficiency allows, keeping each near its usual hue:
//
//     closest pair of A colours (CIELAB distance), set 0 -> own set
//     protanopia    6 (blue / violet)   -> 33
//     deuteranopia  7 (blue / violet)   -> 40
//     tritanopia   12 (orange / pink)   -> 30
//
// So the red-green sets lean on lightness and the yellow-blue axis (a pale
// green, a crimson pink), and the tritanopia set on the red-cyan axis.

void Set_Base_Palette_Pair(int palette, PlaneColor colour, int top, int bottom)
{
    sAirport.Set_Palette_Color(palette, colour, RGB8(top), RGB8(bottom));
}

void Set_Base_Planes_Colors()
{
    // Set 0: the usual colours.
    Set_Base_Palette_Pair(0, PLANE_COLOR_NULL,   0xF4F6F8, 0xAEB8C4);
    Set_Base_Palette_Pair(0, PLANE_COLOR_BLUE,   0x4FA3F7, 0x1C60A3);
    Set_Base_Palette_Pair(0, PLANE_COLOR_ORANGE, 0xFFA23F, 0xA85E0F);
    Set_Base_Palette_Pair(0, PLANE_COLOR_GREEN,  0x7FD84C, 0x478F1E);
    Set_Base_Palette_Pair(0, PLANE_COLOR_CYAN,   0x62E4F0, 0x2B959E);
    Set_Base_Palette_Pair(0, PLANE_COLOR_PINK,   0xFF8CC8, 0xA8477A);
    Set_Base_Palette_Pair(0, PLANE_COLOR_YELLOW, 0xFFE45A, 0xA89223);
    Set_Base_Palette_Pair(0, PLANE_COLOR_VIOLET, 0xB887F2, 0x6F45A0);
    Set_Base_Palette_Pair(0, PLANE_COLOR_BLACK,  0x585C6C, 0x1E2028);

    // Set 1: protanopia. Sky blue, red-orange, mint cyan and salmon pink keep
    // apart by lightness; violet leans to blue-purple.
    Set_Base_Palette_Pair(1, PLANE_COLOR_NULL,   0xF4F6F8, 0xAEB8C4);
    Set_Base_Palette_Pair(1, PLANE_COLOR_BLUE,   0x81BFF9, 0x4074A4);
    Set_Base_Palette_Pair(1, PLANE_COLOR_ORANGE, 0xE83417, 0x991500);
    Set_Base_Palette_Pair(1, PLANE_COLOR_GREEN,  0x73D14D, 0x3E8A1F);
    Set_Base_Palette_Pair(1, PLANE_COLOR_CYAN,   0x37FFB1, 0x0AA86A);
    Set_Base_Palette_Pair(1, PLANE_COLOR_PINK,   0xFF8E90, 0xA8494A);
    Set_Base_Palette_Pair(1, PLANE_COLOR_YELLOW, 0xFCFF29, 0xA6A800);
    Set_Base_Palette_Pair(1, PLANE_COLOR_VIOLET, 0x9A66FF, 0x562CA8);
    Set_Base_Palette_Pair(1, PLANE_COLOR_BLACK,  0x585C6C, 0x1E2028);

    // Set 2: deuteranopia. A deep blue against a light sky cyan, a pale green,
    // a crimson pink and a dark purple.
    Set_Base_Palette_Pair(2, PLANE_COLOR_NULL,   0xF4F6F8, 0xAEB8C4);
    Set_Base_Palette_Pair(2, PLANE_COLOR_BLUE,   0x1B3DF1, 0x00199F);
    Set_Base_Palette_Pair(2, PLANE_COLOR_ORANGE, 0xFF3B19, 0xA81900);
    Set_Base_Palette_Pair(2, PLANE_COLOR_GREEN,  0xC8FF97, 0x79A84F);
    Set_Base_Palette_Pair(2, PLANE_COLOR_CYAN,   0x86C5FC, 0x4378A6);
    Set_Base_Palette_Pair(2, PLANE_COLOR_PINK,   0xB8233E, 0x790419);
    Set_Base_Palette_Pair(2, PLANE_COLOR_YELLOW, 0xFFFE1B, 0xA8A800);
    Set_Base_Palette_Pair(2, PLANE_COLOR_VIOLET, 0x9813BE, 0x62007D);
    Set_Base_Palette_Pair(2, PLANE_COLOR_BLACK,  0x585C6C, 0x1E2028);

    // Set 3: tritanopia. Red-orange against a light turquoise cyan, an olive
    // green and a golden yellow kept apart from the white.
    Set_Base_Palette_Pair(3, PLANE_COLOR_NULL,   0xF4F6F8, 0xAEB8C4);
    Set_Base_Palette_Pair(3, PLANE_COLOR_BLUE,   0x458CEB, 0x164F9B);
    Set_Base_Palette_Pair(3, PLANE_COLOR_ORANGE, 0xFF4130, 0xA81205);
    Set_Base_Palette_Pair(3, PLANE_COLOR_GREEN,  0x90B836, 0x597911);
    Set_Base_Palette_Pair(3, PLANE_COLOR_CYAN,   0x55EAD8, 0x229A8C);
    Set_Base_Palette_Pair(3, PLANE_COLOR_PINK,   0xF473B7, 0xA1376F);
    Set_Base_Palette_Pair(3, PLANE_COLOR_YELLOW, 0xE6CC18, 0x988500);
    Set_Base_Palette_Pair(3, PLANE_COLOR_VIOLET, 0xB172DF, 0x6D3893);
    Set_Base_Palette_Pair(3, PLANE_COLOR_BLACK,  0x585C6C, 0x1E2028);
}
