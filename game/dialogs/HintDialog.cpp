/*
 * Show logs the picture and text ids it receives and does nothing else.
 */
#include "game/dialogs/HintDialog.h"

#include "engine/core/Log.h"

void HintDialog::Show(const std::string& picture_id, const std::string& text_id)
{
    Log::Get().Printf("HintDialog: hint %s, %s\n", picture_id.c_str(), text_id.c_str());
}
