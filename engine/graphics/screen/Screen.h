#pragma once

#include "engine/core/Clock.h"
#include "engine/core/console/ConsoleVariable.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/graphics/screen/FrameStatistics.h"
#include "engine/graphics/screen/PrimitiveBatch.h"
#include "engine/graphics/screen/ScreenSettings.h"
#include "engine/graphics/screen/ScreenSwitchVariable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Image;
class Texture;
class Transform;

// Colour A at the top of a picture and colour B at its bottom: the palette
// pair that tints gates, airplanes, flags and the cursor. `top` and `bottom`
// are the picture's top and bottom edges in the coordinates of the vertex
// positions (before the transform), so a clipped part of the picture keeps
// the colours it has in the whole.
struct TwoColorGradient
{
    Color top_color;
    Color bottom_color;
    float top;
    float bottom;

    // The colour at height `y`, clamped to the two ends.
    Color At(float y) const;
};

// The game's one window and the renderer that draws into it: platform-neutral
// state, the display settings as console variables ("Screen.FullScreen" ...),
// frame statistics and an immediate-mode drawing interface of triangles with
// a transform, a colour and an optional texture. A platform window class
// derives from it, and a renderer from that.
//
// The game draws into a frame of the screen's size (800 x 600) whatever the
// window's size; every coordinate the game sees is in that frame.
class Mixer;

class Screen
{
public:
    virtual ~Screen();
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // ---- The renderer interface --------------------------------------------

    // Releases the device, every device texture (their memory copies stay)
    // and the context.
    virtual void Destroy() = 0;
    // Creates the device for the current settings, restores every texture of
    // the texture list and shows the window.
    virtual void Setup() = 0;
    // Once per frame: advances the clock and pumps the window's messages.
    // False when the game must end.
    virtual bool Update() = 0;
    // Shows the frame and counts it for Get_FPS.
    virtual void Present() = 0;
    // Waits until everything sent to the renderer has been drawn (frame
    // timing in benchmarks).
    virtual void Finish() {}
    virtual void Set_Title(const std::u16string& title) = 0;
    // The window icon from an image file among the resources.
    virtual void Set_Icon(const std::string& resource) = 0;
    // Shows, raises and focuses the window.
    virtual void Show_Window() = 0;
    // Whether this frame may be drawn: not while minimised, nor in full
    // screen without focus.
    virtual bool Begin_Frame() = 0;
    // Sends whatever is still batched.
    virtual void End_Frame() = 0;
    // A system cursor shape by id: 0 arrow, 1 hand, 2 cross, 3 four-way move,
    // 4 diagonal resize, 5 horizontal resize, 6 vertical resize, 7 text beam;
    // any other id gives the arrow.
    virtual void Set_Cursor(int cursor_id) = 0;
    // The pointer in frame pixels.
    virtual Vector2i Get_Cursor_Position() = 0;
    virtual void Set_Cursor_Position(const Vector2i& position) = 0;
    // Blocks until something happens while the window has no focus.
    virtual void Wait_If_Inactive() = 0;
    // Restricts drawing to the rectangle (frame pixels) and maps the world
    // point (offset_x, offset_y) to its top-left corner.
    virtual void Set_ViewPort(int x, int y, int w, int h, int offset_x, int offset_y) = 0;
    // Back to the whole frame.
    virtual void Set_ViewPort() = 0;
    // Fills the whole frame, whatever the viewport.
    virtual void Clear(const Color& color) = 0;
    // A one-pixel line between pixel centres: (10, 20) to (30, 20) lights
    // pixels 10 to 29 of row 20.
    virtual void Draw_Line(float x1, float y1, float x2, float y2, const Color& color, bool additive) = 0;
    // A filled rectangle, drawn as a four-vertex fan through Draw_Primitive;
    // blended when the colour is not opaque or when additive.
    void Draw_Box(float x1, float y1, float x2, float y2, const Color& color, bool additive);
    // The frame as it is now, as a new 24-bit image, top row first.
    virtual std::unique_ptr<Image> Get_Image() = 0;
    // Untextured triangles. Positions are mapped by the transform's matrix;
    // the colours (optional) are multiplied by the transform's colour.
    // `primitive_type` is a PrimitiveType; without `indices` the vertices are
    // taken in order. Blending is on when additive (source added to the
    // frame, the colour first multiplied by its alpha) or when the transform
    // carries TRANSPARENCY (source alpha over one minus source alpha).
    virtual void Draw_Primitive(const Transform& transform, const Vector2f* positions, const Color* colors,
                                int vertex_count, const uint16_t* indices, int index_count, int primitive_type,
                                bool additive) = 0;
    // The same with a texture (coordinates in 0..1 of the texture); blending
    // is also on for a texture with alpha. Fewer than 3 vertices draw nothing.
    virtual void Draw_Textured_Primitive(const Transform& transform, const Vector2f* positions,
                                         const Vector2f* texture_coordinates, const Color* colors, int vertex_count,
                                         const uint16_t* indices, int index_count, Texture* texture,
                                         int primitive_type, bool additive) = 0;
    // A texture of at least width x height texels with `mipmap_levels`
    // levels below the first; filter 0 point, 1 bilinear, 2 trilinear. It
    // joins the texture list until destroyed.
    virtual std::unique_ptr<Texture> Create_Texture(int width, int height, int mipmap_levels, bool repeat,
                                                    bool compressed, bool alpha, int filter) = 0;

    // The two-colour drawing: textured triangles modulated by a vertical
    // gradient, each vertex taking the gradient's colour at its height. Every
    // picture drawn with a palette pair goes through here. Blended also when
    // either colour is not opaque.
    void Draw_Two_Color_Primitive(const Transform& transform, const Vector2f* positions,
                                  const Vector2f* texture_coordinates, int vertex_count, const uint16_t* indices,
                                  int index_count, Texture* texture, int primitive_type, bool additive,
                                  const TwoColorGradient& gradient);

    // ---- Settings ---------------------------------------------------------

    const std::u16string& Get_Name() const { return mName; }
    const std::u16string& Get_Title() const { return mTitle; }
    int Get_Width() const { return mWidth; }
    int Get_Height() const { return mHeight; }
    int Get_Bpp() const { return mBpp; }
    // The id the game asked for, whichever renderer it ended on.
    int Get_Renderer() const { return mRenderer; }
    // The window's size when not full screen, in the window system's
    // coordinates: what it opened with, or what the player last made it.
    // Switching back from full screen returns to it.
    Vector2i Get_Windowed_Size() const { return mWindowedSize; }

    // Goes through Destroy and Setup; textures survive through their memory
    // copies. Logs "Screen::Set_FullScreen".
    void Set_FullScreen(bool value);
    bool Get_FullScreen() const { return mFullScreen.value; }
    void Toggle_FullScreen() { Set_FullScreen(!Get_FullScreen()); }
    void Set_Vertical_Sync(bool value);
    bool Get_Vertical_Sync() const { return mVSync.value; }
    void Set_Tripple_Buffer(bool value) { mTripleBuffer = value; }
    bool Get_Tripple_Buffer() const { return mTripleBuffer; }
    void Set_Mipmapping(bool value) { mMipMapping.value = value; }
    bool Get_Mipmapping() const { return mMipMapping.value; }
    void Set_LinearFiltering(bool value) { mLinearFilter.value = value; }
    bool Get_LinearFiltering() const { return mLinearFilter.value; }
    void Set_TrilinearFiltering(bool value) { mTrilinearFilter.value = value; }
    bool Get_TrilinearFiltering() const { return mTrilinearFilter.value; }
    void Set_AntiLag(bool value) { mAntiLag.value = value; }
    bool Get_AntiLag() const { return mAntiLag.value; }
    void Set_TextureCompression(bool value) { mTextureCompression.value = value; }
    bool Get_TextureCompression() const { return mTextureCompression.value; }

    int Get_Max_Width_For_Texture() const { return mMaxTextureWidth; }
    int Get_Max_Height_For_Texture() const { return mMaxTextureHeight; }
    int Get_Max_Texture_Aspect_Ratio() const { return mMaxTextureAspectRatio; }

    // ---- Window state ---------------------------------------------------------

    bool Has_Focus() const { return mHasFocus; }
    bool Is_Iconic() const { return mIsIconic; }
    // Asks the game to end at the next Update.
    void Close() { mQuitRequested = true; }
    bool Is_Quit_Requested() const { return mQuitRequested; }
    // The window's close box only sets the close attempt; Update reports the
    // end when closing is also allowed.
    void Set_Close_Attempt(bool value) { mCloseAttempt = value; }
    bool Get_Close_Attempt() const { return mCloseAttempt; }
    void Set_Allow_Close(bool value) { mAllowClose = value; }
    bool Get_Allow_Close() const { return mAllowClose; }
    void Set_Show_Cursor(bool value) { mShowCursor = value; }
    bool Get_Show_Cursor() const { return mShowCursor; }
    int Get_Cursor() const { return mCursorId; }
    // While the game loads its start-up resources, closing the window quits
    // at once instead of asking.
    void Set_Loading_In_Progress(bool value) { mLoadingInProgress = value; }
    bool Is_Loading_In_Progress() const { return mLoadingInProgress; }
    // The screenshot key (F10) was struck since the last call.
    bool Take_Screenshot_Request();

    float Get_FPS() const { return mStatistics.Get_FPS(); }
    Clock& Get_Clock() { return mClock; }

    // ---- Screenshots ------------------------------------------------------------

    // Captures the frame into the next free "Shot%04d.png" (or ".jpg") of the
    // pictures folder, claiming the name so that two shots never share it.
    // The sound mixer; null until the window exists and after it is gone.
    // The window owns it (it pumps the mixer with its messages).
    Mixer* Get_Mixer() const { return mMixer; }

    // False when all of Shot0000 to Shot0999 exist or the save fails.
    bool Take_Screen_Shot(bool in_png_format, int quality);
    // Captures the frame into `filename` in the pictures folder.
    bool Take_Screen_Shot(const std::string& filename, int quality);

protected:
    explicit Screen(const ScreenSettings& settings);

    // The device's limits and abilities, set by the renderer when created.
    void Set_Texture_Limits(int max_width, int max_height, int max_aspect_ratio);
    // Whether the pointer is over the window (the full-screen switch puts it
    // back where it was only then).
    virtual bool Is_Cursor_In_Window() = 0;
    // Makes the vertical-sync setting take effect on the live device.
    virtual void Apply_Vertical_Sync() = 0;

    // Every live texture, so that a new device can restore them all.
    const std::vector<Texture*>& Get_Textures() const { return mTextures; }
    // The renderer releases every device texture before it loses its device
    // and the textures leave the screen when it goes.
    void Detach_Textures();
    // The window hands over the mixer it opens with itself, and null when
    // it closes it.
    void Set_Mixer(Mixer* mixer) { mMixer = mixer; }

    std::u16string mTitle;
    int mBpp;
    Vector2i mWindowedSize;
    bool mHasFocus = false;
    bool mIsIconic = false;
    bool mCloseAttempt = false;
    bool mQuitRequested = false;
    bool mShowCursor = true;
    int mCursorId = 0;
    bool mScreenshotRequested = false;
    FrameStatistics mStatistics;
    Clock mClock;

    ScreenSwitchVariable mFullScreen;
    ScreenSwitchVariable mVSync;
    ConsoleVariable<bool> mLinearFilter;
    ConsoleVariable<bool> mTrilinearFilter;
    ConsoleVariable<bool> mMipMapping;
    ConsoleVariable<bool> mAntiLag;
    ConsoleVariable<bool> mTextureCompression;

private:
    friend class Texture;
    Mixer* mMixer = nullptr;
    void Add_Texture(Texture* texture);
    void Remove_Texture(Texture* texture);

    std::u16string mName;
    int mWidth;
    int mHeight;
    int mRenderer;
    bool mTripleBuffer;
    bool mAllowClose = true;
    bool mLoadingInProgress = false;
    int mMaxTextureWidth = 0;
    int mMaxTextureHeight = 0;
    int mMaxTextureAspectRatio = 0;
    std::vector<Texture*> mTextures;
};
