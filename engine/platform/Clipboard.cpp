#include "engine/core/TextConversion.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/SdlVideo.h"

#include <SDL.h>

// The clipboard holds UTF-8 on this side of SDL; the game's texts are 16-bit
// units, characters beyond U+FFFF as surrogate pairs both ways.
namespace Platform {

bool Copy_To_Clipboard(const std::u16string& text)
{
    return Ensure_Video() && SDL_SetClipboardText(Utf16_To_Utf8(text).c_str()) == 0;
}

std::u16string Get_Clipboard_Text()
{
    if (!Ensure_Video() || !SDL_HasClipboardText())
        return {};
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::u16string result = Utf8_To_Utf16(text);
    SDL_free(text);
    return result;
}

} // namespace Platform
