#include "engine/audio/Mixer.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"
#include "engine/core/file/File.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/screen/FrameLayout.h"
#include "engine/input/Input.h"
#include "engine/platform/AudioPlatform.h"
#include "engine/platform/ScreenWindow.h"
#include "engine/platform/SdlInputSource.h"
#include "engine/platform/X11WindowSize.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/platform/os/SdlVideo.h"

#include <SDL.h>

#if defined(__SANITIZE_ADDRESS__)
#define FARHOPS_LEAK_CHECKER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(leak_sanitizer)
#define FARHOPS_LEAK_CHECKER 1
#endif
#endif
#ifdef FARHOPS_LEAK_CHECKER
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// The OpenGL driver is loaded once and kept for the rest of the process,
// instead of with every window: switching to full screen and back, or a
// test opening many screens, would otherwise load and start it each time,
// and Mesa never frees what its globals hold, so each unloading would lose
// that memory. SDL's record of the loaded driver outlives the video
// shutdown on purpose; the leak checker of sanitizer builds is told so.
void Keep_GL_Driver_Loaded()
{
    static const bool loaded = [] {
#ifdef FARHOPS_LEAK_CHECKER
        __lsan::ScopedDisabler kept_for_the_process;
#endif
        return SDL_GL_LoadLibrary(nullptr) == 0;
    }();
    (void)loaded;
}

// Cursor ids of the game in order: arrow, hand, cross, four-way move,
// diagonal resize, horizontal resize, vertical resize, text beam.
constexpr SDL_SystemCursor kSystemCursors[8] = {
    SDL_SYSTEM_CURSOR_ARROW,    SDL_SYSTEM_CURSOR_HAND,   SDL_SYSTEM_CURSOR_CROSSHAIR, SDL_SYSTEM_CURSOR_SIZEALL,
    SDL_SYSTEM_CURSOR_SIZENWSE, SDL_SYSTEM_CURSOR_SIZEWE, SDL_SYSTEM_CURSOR_SIZENS,    SDL_SYSTEM_CURSOR_IBEAM,
};

SDL_Rect Usable_Desktop()
{
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0)
        SDL_GetDisplayBounds(0, &bounds);
    return bounds;
}

// The size asked for, else the frame times the scale asked for, else the
// frame times the largest scale that fits comfortably.
Vector2i Opening_Window_Size(const ScreenSettings& settings)
{
    if (settings.window_width > 0 && settings.window_height > 0)
        return {settings.window_width, settings.window_height};
    int scale = settings.window_scale;
    if (scale <= 0) {
        const SDL_Rect desktop = Usable_Desktop();
        scale = FrameLayout::Default_Window_Scale(desktop.w, desktop.h, settings.width, settings.height);
    }
    return {settings.width * scale, settings.height * scale};
}

bool Is_Size_Message(const SDL_Event& event)
{
    return event.type == SDL_WINDOWEVENT &&
           (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || event.window.event == SDL_WINDOWEVENT_RESIZED);
}

} // namespace

ScreenWindow::ScreenWindow(const ScreenSettings& settings) : Screen(settings)
{
    Log::Get().Print("ScreenWindow::ScreenWindow()\n");
    if (!Platform::Ensure_Video())
        throw Nimbo::Exception(std::string("SDL_InitSubSystem: ") + SDL_GetError());
    mWindowedSize = Opening_Window_Size(settings);
    // The close box only asks (Get_Close_Attempt); the game decides.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");

    // The frame lives in a framebuffer object, so the window needs colour
    // only: no depth, no stencil.
    const int channel_bits = mBpp == 16 ? 5 : 8;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, channel_bits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, mBpp == 16 ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, channel_bits);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, mBpp == 16 ? 0 : 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    Keep_GL_Driver_Loaded();
    mWindow = SDL_CreateWindow(Utf16_To_Utf8(mTitle).c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                               mWindowedSize.x, mWindowedSize.y,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!mWindow)
        throw Nimbo::Exception(std::string("SDL_CreateWindow: ") + SDL_GetError());
    const Vector2i smallest = FrameLayout::Minimum_Window_Size(Get_Width(), Get_Height());
    SDL_SetWindowMinimumSize(mWindow, smallest.x, smallest.y);
    Set_Cursor(0);
    // The input service reads the messages this window pumps.
    S_Input::Get_Instance()->Set_Window_Source(&Platform::Get_SDL_Input_Source());
    Init_Audio(settings.audio_device);
}

void ScreenWindow::Init_Audio(int device_kind)
{
    Log::Get().Print("Screen Init_Audio\n");
    mMixer = std::make_unique<Mixer>(device_kind, Platform::Get_Sdl_Audio_Outputs());
    Set_Mixer(mMixer.get());
}

void ScreenWindow::Destroy_Audio()
{
    if (!mMixer)
        return;
    Log::Get().Print("Screen Destroy_Audio\n");
    Set_Mixer(nullptr);
    mMixer.reset();
}

ScreenWindow::~ScreenWindow()
{
    Log::Get().Print("ScreenWindow::~ScreenWindow()\n");
    Destroy_Audio();
    if (!mCursorShown)
        SDL_ShowCursor(SDL_ENABLE);
    Delete_GL_Context();
    Log::Get().Print("Destroying the Window\n");
    SDL_DestroyWindow(mWindow);
    for (SDL_Cursor* cursor : mCursors)
        if (cursor)
            SDL_FreeCursor(cursor);
}

bool ScreenWindow::Update()
{
    mClock.Tick();
    mStatistics.Add_Time(mClock.Get_Elapsed());
    // A window manager may grant a switch some frames later without a
    // message SDL passes on: it sent one already, for the size it asked for.
    Refresh_Window_Size();
    Update_Cursor_Visibility();
    Pump_Messages();
    if (Mixer* mixer = Get_Mixer()) {
        // Silent without focus, but the music keeps its place. A failure on
        // the sound thread is raised again here, on the game's thread.
        mixer->Set_Output_Silenced(!mHasFocus);
        mixer->Update();
    }
    return !(mQuitRequested || (mCloseAttempt && Get_Allow_Close()));
}

void ScreenWindow::Pump_Messages()
{
    // Keys, text, the mouse and the focus also go to the input source, which
    // holds them for the input service.
    SdlInputSource& input = Platform::Get_SDL_Input_Source();
    PointerMapping mapping = Get_Pointer_Mapping();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // The pointer's messages after a resize are in the new size.
        if (Is_Size_Message(event)) {
            Refresh_Window_Size();
            mapping = Get_Pointer_Mapping();
        }
        input.Feed(event, mapping);
        switch (event.type) {
        case SDL_QUIT: // the desktop's quit request, Ctrl+C, SIGTERM
            mQuitRequested = true;
            break;
        case SDL_WINDOWEVENT:
            Handle_Window_Event(event.window);
            break;
        case SDL_KEYDOWN:
            Handle_Key_Down(event.key);
            break;
        default:
            break;
        }
    }
}

void ScreenWindow::Handle_Window_Event(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        mHasFocus = true;
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        mHasFocus = false;
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        mIsIconic = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        mIsIconic = false;
        break;
    case SDL_WINDOWEVENT_CLOSE:
        mCloseAttempt = true;
        break;
    default:
        break;
    }
}

void ScreenWindow::Handle_Key_Down(const SDL_KeyboardEvent& event)
{
    if (event.repeat)
        return;
    const SDL_Keycode key = event.keysym.sym;
    if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.keysym.mod & KMOD_ALT))
        Toggle_FullScreen();
    else if (key == SDLK_F10)
        mScreenshotRequested = true;
}

void ScreenWindow::Update_Cursor_Visibility()
{
    const bool show = mShowCursor || !Is_Cursor_In_Window();
    if (show == mCursorShown)
        return;
    SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
    mCursorShown = show;
}

void ScreenWindow::Set_Title(const std::u16string& title)
{
    mTitle = title;
    SDL_SetWindowTitle(mWindow, Utf16_To_Utf8(title).c_str());
}

void ScreenWindow::Set_Icon(const std::string& resource)
{
    Image icon;
    if (!icon.Load(resource, RESOURCES_DIRECTORY)) {
        Log::Get().Printf("Icon not found: %s\n", resource.c_str());
        return;
    }
    const Uint32 format = icon.Get_Bpp() == 32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.Get_Pixels(), icon.Get_Width(), icon.Get_Height(),
                                                              icon.Get_Bpp(), icon.Get_Pitch(), format);
    if (!surface)
        return;
    SDL_SetWindowIcon(mWindow, surface);
    SDL_FreeSurface(surface);
}

void ScreenWindow::Show_Window()
{
    SDL_ShowWindow(mWindow);
    SDL_RaiseWindow(mWindow);
    mHasFocus = true;
    mIsIconic = false;
    // The window system may not say so itself (and the offscreen one never does).
    Platform::Get_SDL_Input_Source().Add(InputEvent::Of(InputEvent::Type::FOCUS_GAINED));
}

void ScreenWindow::Set_Cursor(int cursor_id)
{
    const int index = cursor_id >= 0 && cursor_id < static_cast<int>(mCursors.size()) ? cursor_id : 0;
    mCursorId = index;
    if (!mCursors[index])
        mCursors[index] = SDL_CreateSystemCursor(kSystemCursors[index]);
    if (mCursors[index])
        SDL_SetCursor(mCursors[index]);
}

Vector2f ScreenWindow::Get_Pointer_In_Window() const
{
    int x = 0, y = 0;
    if (SDL_GetMouseFocus() == mWindow) {
        SDL_GetMouseState(&x, &y);
        return {static_cast<float>(x), static_cast<float>(y)};
    }
    int window_x = 0, window_y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    SDL_GetWindowPosition(mWindow, &window_x, &window_y);
    return {static_cast<float>(x - window_x), static_cast<float>(y - window_y)};
}

PointerMapping ScreenWindow::Get_Pointer_Mapping() const
{
    PointerMapping mapping;
    mapping.window_size = mSize.points;
    mapping.drawable_size = mSize.pixels;
    mapping.letterbox = Get_Frame_Letterbox();
    mapping.frame_width = Get_Width();
    mapping.frame_height = Get_Height();
    return mapping;
}

Vector2i ScreenWindow::Get_Cursor_Position()
{
    return Get_Pointer_Mapping().To_Frame(Get_Pointer_In_Window());
}

void ScreenWindow::Set_Cursor_Position(const Vector2i& position)
{
    const Vector2f point = Get_Pointer_Mapping().To_Window(position);
    SDL_WarpMouseInWindow(mWindow, static_cast<int>(point.x), static_cast<int>(point.y));
}

bool ScreenWindow::Is_Cursor_In_Window()
{
    return SDL_GetMouseFocus() == mWindow;
}

void ScreenWindow::Wait_If_Inactive()
{
    // A bounded wait: a message that SDL does not queue (a signal turned
    // into a quit request) is seen at the next round.
    if (!mHasFocus)
        SDL_WaitEventTimeout(nullptr, 100);
}

void ScreenWindow::Apply_Window_Mode()
{
    Log::Get().Print("ScreenWindow Setup\n");
    // Keys and buttons held across the switch would never see their release.
    Platform::Get_SDL_Input_Source().Add(InputEvent::Of(InputEvent::Type::MODE_SWITCHED));
    if (Get_FullScreen()) {
        if (SDL_SetWindowFullscreen(mWindow, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
            Log::Get().Print(" > full screen\n");
            Refresh_Window_Size();
            return;
        }
        Log::Get().Printf("Failed to init fullscreen (%s), switching to windowed\n", SDL_GetError());
        mFullScreen.value = false;
    }
    SDL_SetWindowFullscreen(mWindow, 0);
    const Vector2i size = mWindowedSize;
    SDL_SetWindowSize(mWindow, size.x, size.y);
    Log::Get().Printf(" > windowed: %d x %d\n", size.x, size.y);
    const SDL_Rect desktop = Usable_Desktop();
    SDL_SetWindowPosition(mWindow, desktop.x + std::max(0, (desktop.w - size.x) / 2),
                          desktop.y + std::max(0, (desktop.h - size.y) / 3));
    Refresh_Window_Size();
}

ScreenWindow::WindowSize ScreenWindow::Read_Window_Size() const
{
    WindowSize size;
    SDL_GetWindowSize(mWindow, &size.points.x, &size.points.y);
    SDL_GL_GetDrawableSize(mWindow, &size.pixels.x, &size.pixels.y);
    // X's coordinates are its pixels; SDL may be telling the size it asked for.
    if (const std::optional<Vector2i> real = Platform::X11_Window_Size(mWindow))
        size.points = size.pixels = *real;
    return size;
}

void ScreenWindow::Refresh_Window_Size()
{
    const WindowSize size = Read_Window_Size();
    if (size == mSize)
        return;
    mSize = size;
    Log::Get().Printf(" > window size: %d x %d (%d x %d pixels)\n", size.points.x, size.points.y, size.pixels.x,
                      size.pixels.y);
    const Uint32 not_ordinary = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED;
    if (!Get_FullScreen() && !(SDL_GetWindowFlags(mWindow) & not_ordinary) && size.points.x > 0 && size.points.y > 0)
        mWindowedSize = size.points;
}

void ScreenWindow::Create_GL_Context()
{
    mContext = SDL_GL_CreateContext(mWindow);
    if (!mContext)
        throw Nimbo::Exception(std::string("OpenGL::SDL_GL_CreateContext: ") + SDL_GetError());
    if (SDL_GL_MakeCurrent(mWindow, mContext) != 0) {
        std::string reason = SDL_GetError();
        Delete_GL_Context();
        throw Nimbo::Exception("OpenGL::SDL_GL_MakeCurrent: " + reason);
    }
}

void ScreenWindow::Delete_GL_Context()
{
    if (!mContext)
        return;
    SDL_GL_MakeCurrent(mWindow, nullptr);
    SDL_GL_DeleteContext(mContext);
    mContext = nullptr;
}

void* ScreenWindow::Get_GL_Proc_Address(const char* name) const
{
    return SDL_GL_GetProcAddress(name);
}

bool ScreenWindow::Is_GL_Extension_Supported(const char* name) const
{
    return SDL_GL_ExtensionSupported(name) == SDL_TRUE;
}

bool ScreenWindow::Set_Swap_Interval(int interval)
{
    return SDL_GL_SetSwapInterval(interval) == 0;
}

void ScreenWindow::Swap_Buffers()
{
    SDL_GL_SwapWindow(mWindow);
}

Box2i ScreenWindow::Get_Frame_Letterbox() const
{
    return FrameLayout::Letterbox(mSize.pixels.x, mSize.pixels.y, Get_Width(), Get_Height());
}
