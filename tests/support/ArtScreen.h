#pragma once

#include "engine/core/math/Color.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

class Image;
class PlanesColorPalette;
class Screen;

// A headless screen with the game's resource list read from the rendered
// data tree of the build and the given groups loaded, for tests that draw
// with the real art and look at the pixels. When the data is not built or no
// screen opens, Is_Open() is false and the test skips.
class ArtScreen
{
public:
    ArtScreen(int width, int height, std::initializer_list<const char*> groups);
    ~ArtScreen();
    ArtScreen(const ArtScreen&) = delete;
    ArtScreen& operator=(const ArtScreen&) = delete;

    bool Is_Open() const { return mScreen != nullptr; }
    // Why it did not open.
    const std::string& Get_Reason() const { return mReason; }
    // One frame cleared to `ground`, drawn by `draw`, read back.
    std::unique_ptr<Image> Frame(const Color& ground, const std::function<void()>& draw);

    // Palette 0 of the game's base colour script: its first nine pairs.
    static void Paint_Base_Colours(PlanesColorPalette& palette);
    static const std::string& Rendered_Data();

private:
    std::unique_ptr<Screen> mScreen;
    std::string mReason;
};
