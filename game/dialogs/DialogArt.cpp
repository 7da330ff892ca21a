/*
 * Looks up dialog art and text by id each time it is asked: surfaces and fonts through the game's
 * resource manager, text through the language manager.
 */
#include "game/dialogs/DialogArt.h"

#include "engine/core/language/S_LanguageManager.h"
#include "engine/resource/ResourceManager.h"
#include "game/services/GameServices.h"

namespace DialogArt {

Surface* Find_Surface(const std::string& id)
{
    return GameServices::Get().Get_Resources().Find_Surface(id);
}

CachedFontTT* Find_Font(const std::string& id)
{
    return GameServices::Get().Get_Resources().Find_CachedFontTT(id);
}

std::u16string Text(const std::string& id)
{
    if (const std::u16string* text = S_LanguageManager::Get_Instance()->Query(id))
        return *text;
    // With no translation, each char of the id is widened to one char16_t.
    return std::u16string(id.begin(), id.end());
}

} // namespace DialogArt
