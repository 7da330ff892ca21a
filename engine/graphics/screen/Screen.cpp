/*
 * Implements the platform-neutral part of Screen: the display console variables, the two-colour
 * gradient, box drawing through Draw_Primitive, and screenshots saved under claimed names. It also
 * holds the full-screen switch, which tears the device down and sets it up again around the
 * texture list. That list, filled by Add_Texture and Remove_Texture, is what Set_FullScreen and
 * the destructor walk.
 */
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/file/File.h"
#include "engine/core/math/Transform.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/graphics/screen/Texture.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/platform/os/NewFile.h"

#include <algorithm>
#include <cstdio>

Color TwoColorGradient::At(float y) const
{
    const float span = bottom - top;
    // A zero span gives t = 0, the top colour. With top 0 and bottom 100, y = 25 gives t = 0.25, a
    // quarter of the way from top_color to bottom_color.
    float t = span != 0.0f ? (y - top) / span : 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    return top_color + (bottom_color - top_color) * Color(t, t, t, t);
}

Screen::Screen(const ScreenSettings& settings)
    : mTitle(settings.title),
      mBpp(settings.bpp),
      mClock(S_System::Get_Instance()->Prefers_Performance_Counter()),
      mFullScreen(settings.name + u".FullScreen", settings.fullscreen, [this](bool value) { Set_FullScreen(value); },
                  u"Switched to Fullscreen mode"),
      mVSync(settings.name + u".VSync", settings.vsync, [this](bool value) { Set_Vertical_Sync(value); }),
      mLinearFilter(settings.name + u".LinearFilter", true),
      mTrilinearFilter(settings.name + u".TrilinearFilter", true),
      mMipMapping(settings.name + u".MipMapping", true),
      mAntiLag(settings.name + u".AntiLag", true),
      mTextureCompression(settings.name + u".TextureCompression", true),
      mName(settings.name),
      mWidth(settings.width),
      mHeight(settings.height),
      mRenderer(settings.renderer),
      mTripleBuffer(settings.triple_buffer)
{
}

Screen::~Screen()
{
    // Each texture still in the list is detached before the screen is gone.
    Detach_Textures();
}

void Screen::Draw_Box(float x1, float y1, float x2, float y2, const Color& color, bool additive)
{
    const Vector2f corners[4] = {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}};
    Transform transform;
    transform.Modulate_Color(color);
    Draw_Primitive(transform, corners, nullptr, 4, nullptr, 0, TRIANGLE_FAN, additive);
}

void Screen::Draw_Two_Color_Primitive(const Transform& transform, const Vector2f* positions,
                                      const Vector2f* texture_coordinates, int vertex_count, const uint16_t* indices,
                                      int index_count, Texture* texture, int primitive_type, bool additive,
                                      const TwoColorGradient& gradient)
{
    if (vertex_count <= 0 || !positions)
        return;
    std::vector<Color> colors(vertex_count);
    for (int i = 0; i < vertex_count; ++i)
        colors[i] = gradient.At(positions[i].y);
    // Blending is added on a copy, so the caller's transform is unchanged.
    if (gradient.top_color.a < 1.0f || gradient.bottom_color.a < 1.0f) {
        Transform blended = transform;
        blended.Get_Type() |= Transform::TRANSPARENCY;
        Draw_Textured_Primitive(blended, positions, texture_coordinates, colors.data(), vertex_count, indices,
                                index_count, texture, primitive_type, additive);
        return;
    }
    Draw_Textured_Primitive(transform, positions, texture_coordinates, colors.data(), vertex_count, indices,
                            index_count, texture, primitive_type, additive);
}

void Screen::Set_FullScreen(bool value)
{
    Log::Get().Print("Screen::Set_FullScreen\n");
    if (value == mFullScreen.value)
        return;
    // The cursor is kept in frame pixels. When windowed with the pointer outside the window, the
    // frame centre is used instead.
    const Vector2i cursor = Get_FullScreen() || Is_Cursor_In_Window() ? Get_Cursor_Position()
                                                                      : Vector2i(mWidth / 2, mHeight / 2);
    // Textures that keep their pixels on the device only hold them in
    // memory across the switch.
    for (Texture* texture : mTextures)
        texture->Save_Device_Pixels();
    // The order matters: pixels are saved before the device goes, restored by Setup, and the saved
    // copies are released only after that.
    Destroy();
    mFullScreen.value = value;
    Setup();
    for (Texture* texture : mTextures)
        texture->Forget_Saved_Pixels();
    Set_Cursor_Position(cursor);
}

void Screen::Set_Vertical_Sync(bool value)
{
    mVSync.value = value;
    Apply_Vertical_Sync();
}

bool Screen::Take_Screenshot_Request()
{
    // Reads and clears the flag, so one key press gives one shot.
    const bool requested = mScreenshotRequested;
    mScreenshotRequested = false;
    return requested;
}

bool Screen::Take_Screen_Shot(bool in_png_format, int quality)
{
    const std::string folder = Get_Directory(USER_IMAGES_DIRECTORY);
    // Tries Shot0000 up to Shot0999; only the first name that can be claimed is tried for the
    // save.
    for (int i = 0; i < 1000; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Shot%04d.%s", i, in_png_format ? "png" : "jpg");
        // Creating the name is the test: a name another shot (or another
        // copy of the game) took in the meantime is never overwritten.
        if (!Platform::Claim_New_File(folder + name))
            continue;
        // Only the bare name is passed, because the save resolves it in the pictures folder
        // itself.
        if (Take_Screen_Shot(std::string(name), quality))
            return true;
        // No empty picture left behind to puzzle the player.
        std::remove((folder + name).c_str());
        // A failed save ends the search rather than trying the next name.
        return false;
    }
    return false;
}

bool Screen::Take_Screen_Shot(const std::string& filename, int quality)
{
    std::unique_ptr<Image> image = Get_Image();
    // Get_Image may return null; then nothing is saved and the result is false.
    const bool saved = image && image->Save(filename, USER_IMAGES_DIRECTORY, quality);
    Log::Get().Printf("Screen::Take_Screen_Shot -> %s: %s\n", filename.c_str(), saved ? "saved" : "failed");
    return saved;
}

void Screen::Set_Texture_Limits(int max_width, int max_height, int max_aspect_ratio)
{
    mMaxTextureWidth = max_width;
    mMaxTextureHeight = max_height;
    mMaxTextureAspectRatio = max_aspect_ratio;
}

void Screen::Add_Texture(Texture* texture)
{
    mTextures.push_back(texture);
}

void Screen::Remove_Texture(Texture* texture)
{
    // Removes every occurrence of the pointer.
    std::erase(mTextures, texture);
}

void Screen::Detach_Textures()
{
    for (Texture* texture : mTextures)
        texture->Detach();
    mTextures.clear();
}
