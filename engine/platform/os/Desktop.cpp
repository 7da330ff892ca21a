/*
 * Wraps SDL's desktop services: the screen saver switch, modal message boxes and the double-click
 * time. Message boxes go through a replaceable pair of handlers held in one static; the defaults
 * show SDL boxes and fall back to stderr.
 */
#include "engine/platform/os/Os.h"
#include "engine/platform/os/SdlVideo.h"

#include <SDL.h>

#include <charconv>
#include <cstdio>
#include <string>

namespace Platform {
namespace {

void Show_Message(const std::string& text, const std::string& caption)
{
    // Without a display (or with the offscreen driver) SDL cannot show a box:
    // the player still gets the message on the terminal.
    if (!Ensure_Video() || SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(), nullptr) != 0)
        std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
}

bool Show_Question(const std::string& text, const std::string& caption)
{
    // Escape picks No (id 0) and Return picks Yes (id 1); only id 1 counts as yes.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
    };
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, nullptr, caption.c_str(), text.c_str(), 2, buttons, nullptr};
    int pressed = 0;
    if (!Ensure_Video() || SDL_ShowMessageBox(&box, &pressed) != 0) {
        std::fprintf(stderr, "%s: %s (answered no: no display)\n", caption.c_str(), text.c_str());
        return false;
    }
    return pressed == 1;
}

MessageBoxHandlers& Handlers()
{
    // Built on first use, so Set_Message_Box_Handlers can run before any box, and its swap is what
    // Message_Box and Ask_Yes_No then call.
    static MessageBoxHandlers handlers{Show_Message, Show_Question};
    return handlers;
}

} // namespace

bool Is_Screen_Saver_Enabled()
{
    // False also when video cannot start.
    return Ensure_Video() && SDL_IsScreenSaverEnabled();
}

void Set_Screen_Saver_Enabled(bool enabled)
{
    if (!Ensure_Video())
        return;
    if (enabled)
        SDL_EnableScreenSaver();
    else
        SDL_DisableScreenSaver();
}

MessageBoxHandlers Set_Message_Box_Handlers(MessageBoxHandlers handlers)
{
    MessageBoxHandlers previous = Handlers();
    Handlers() = std::move(handlers);
    return previous;
}

void Message_Box(const std::string& text, const std::string& caption)
{
    Handlers().message(text, caption);
}

bool Ask_Yes_No(const std::string& text, const std::string& caption)
{
    return Handlers().ask_yes_no(text, caption);
}

float Get_Double_Click_Time()
{
    const char* hint = SDL_GetHint(SDL_HINT_MOUSE_DOUBLE_CLICK_TIME);
    int milliseconds = 0;
    if (hint) {
        std::string text = hint;
        // The hint holds milliseconds: "500" gives 0.5 s; text that is not a positive number falls
        // through to 0.4.
        auto result = std::from_chars(text.data(), text.data() + text.size(), milliseconds);
        if (result.ec == std::errc() && milliseconds > 0)
            return static_cast<float>(milliseconds) / 1000.0f;
    }
    return 0.4f;
}

} // namespace Platform
