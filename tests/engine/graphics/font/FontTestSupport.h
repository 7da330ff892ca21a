/*
 * Helpers for the font tests. They open the two face files from the build's data tree, print and
 * compare integer boxes, and make a transparent 32-bit canvas. They also measure where ink landed
 * by scanning each pixel's alpha byte, which lets a test check the bounds of rendered text and how
 * many pixels it covered.
 */
#pragma once

#include "engine/core/math/Box2.h"
#include "engine/graphics/font/Face.h"
#include "engine/graphics/image/Image.h"
#include "engine/platform/os/DirectoryID.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

// The game's faces as the build copies them into the data tree.
inline std::string Font_Path(const std::string& file)
{
    return std::string(FARHOPS_BUILD_DIR) + "/data-src/fonts/" + file;
}

// Cherry Bomb (titles) carries a kerning table; Quicksand (body) does not.
inline std::shared_ptr<Face> Title_Face(float ascent_factor = 1.0f)
{
    // The face is opened by absolute path, so only FARHOPS_BUILD_DIR decides where the data tree
    // is; ascent_factor is passed through unchanged.
    return Face::Create(Font_Path("cherry_bomb.otf"), ABSOLUTE_DIRECTORY, 0, ascent_factor);
}

inline std::shared_ptr<Face> Body_Face()
{
    return Face::Create(Font_Path("quicksand_bold.ttf"), ABSOLUTE_DIRECTORY);
}

inline std::ostream& operator<<(std::ostream& os, const Box2i& b)
{
    return os << "(" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
}

inline bool Same_Box(const Box2i& a, const Box2i& b)
{
    // This is an exact match on all four edges, meant for EXPECT_TRUE since Box2i has no
    // comparison of its own here.
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

// A transparent 32-bit image.
inline Image Clear_Image(int width, int height)
{
    Image image(static_cast<unsigned>(width), static_cast<unsigned>(height), 32);
    image.Clear(Color(0.0f, 0.0f, 0.0f, 0.0f));
    return image;
}

// The box of the pixels whose alpha is above `threshold` (0..255).
inline Box2i Ink_Box(const Overlay& image, int threshold = 0)
{
    // The box starts inverted, with x1 above x2, so the first inked pixel sets every edge. If no
    // pixel is above the threshold, this inverted box comes back unchanged.
    Box2i box(1 << 30, 1 << 30, -(1 << 30), -(1 << 30));
    for (int y = 0; y < static_cast<int>(image.Get_Height()); ++y)
        for (int x = 0; x < static_cast<int>(image.Get_Width()); ++x)
            if (image.Get_Row(y)[x * 4 + 3] > threshold) {
                box.x1 = std::min(box.x1, x);
                box.y1 = std::min(box.y1, y);
                box.x2 = std::max(box.x2, x + 1);
                box.y2 = std::max(box.y2, y + 1);
            }
    return box;
}

inline int Ink_Count(const Overlay& image, int threshold = 0)
{
    int count = 0;
    for (int y = 0; y < static_cast<int>(image.Get_Height()); ++y)
        for (int x = 0; x < static_cast<int>(image.Get_Width()); ++x)
            count += image.Get_Row(y)[x * 4 + 3] > threshold ? 1 : 0;
    return count;
}
