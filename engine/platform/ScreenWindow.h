#pragma once

#include "engine/core/math/Box2.h"
#include "engine/graphics/screen/Screen.h"
#include "engine/platform/PointerMapping.h"

#include <array>
#include <memory>

class Mixer;
struct SDL_Window;
struct SDL_Cursor;
struct SDL_WindowEvent;
struct SDL_KeyboardEvent;

// The screen's window on SDL: creating and placing it, its title, icon and
// cursors, the window's messages (focus, minimised, close box) and the
// OpenGL context a renderer draws with. The renderer derives from it.
//
// The player may resize and maximise the window; full screen takes the
// desktop as it is. Either way the renderer shows the frame letterboxed in
// the size the window system really gave, read back after every switch, at
// every size message and once a frame, never the size asked for (a window
// system may refuse it). Pointer positions are converted to frame pixels
// both ways by the same size. The keyboard, mouse and focus messages it
// pumps go on to the input source.
class ScreenWindow : public Screen
{
public:
    ~ScreenWindow() override;

    bool Update() override;
    void Set_Title(const std::u16string& title) override;
    void Set_Icon(const std::string& resource) override;
    void Show_Window() override;
    void Set_Cursor(int cursor_id) override;
    Vector2i Get_Cursor_Position() override;
    void Set_Cursor_Position(const Vector2i& position) override;
    void Wait_If_Inactive() override;

protected:
    // Creates the window, hidden until the renderer's Setup shows it.
    // Throws Nimbo::Exception when SDL's video or the window cannot start.
    explicit ScreenWindow(const ScreenSettings& settings);

    bool Is_Cursor_In_Window() override;

    // Places the window for the full-screen flag: the desktop, or the
    // windowed size placed a third of the way down the desktop. A full
    // screen the desktop refuses leaves a window and clears the flag.
    void Apply_Window_Mode();

    // The OpenGL context of the window, made current. Throws
    // Nimbo::Exception "OpenGL::SDL_GL_CreateContext: REASON" (or
    // "OpenGL::SDL_GL_MakeCurrent: REASON").
    void Create_GL_Context();
    void Delete_GL_Context();
    bool Has_GL_Context() const { return mContext != nullptr; }
    // Null when the driver has no such entry point.
    void* Get_GL_Proc_Address(const char* name) const;
    bool Is_GL_Extension_Supported(const char* name) const;
    // 1: wait for the vertical retrace; 0: do not. False when the driver
    // cannot do it.
    bool Set_Swap_Interval(int interval);
    void Swap_Buffers();

    // The window's size in pixels as the renderer draws it, and where the
    // frame lands on it, as last read from the window system.
    Vector2i Get_Drawable_Size() const { return mSize.pixels; }
    Box2i Get_Frame_Letterbox() const;

    // The window's size: in the window system's coordinates (those of the
    // pointer's positions) and in pixels (those the renderer draws).
    struct WindowSize
    {
        Vector2i points;
        Vector2i pixels;
        bool operator==(const WindowSize&) const = default;
    };
    // Asks the window system for the size it has given the window now.
    virtual WindowSize Read_Window_Size() const;

private:
    // Reads the size again; while the window is an ordinary one (not full
    // screen, maximised or minimised) it is also the windowed size to return to.
    void Refresh_Window_Size();
    void Pump_Messages();
    void Handle_Window_Event(const SDL_WindowEvent& event);
    void Handle_Key_Down(const SDL_KeyboardEvent& event);
    // The system cursor shows when the game wants it or the pointer is
    // outside the window; SDL is told only when that changes.
    void Update_Cursor_Visibility();
    // The sound output opens with the window and closes first.
    void Init_Audio(int device_kind);
    void Destroy_Audio();
    // The pointer in the window's coordinates, wherever it is.
    Vector2f Get_Pointer_In_Window() const;
    // How window coordinates map to frame pixels right now.
    PointerMapping Get_Pointer_Mapping() const;

    SDL_Window* mWindow = nullptr;
    WindowSize mSize;
    void* mContext = nullptr;
    std::array<SDL_Cursor*, 8> mCursors{};
    bool mCursorShown = true;
    std::unique_ptr<Mixer> mMixer;
};
