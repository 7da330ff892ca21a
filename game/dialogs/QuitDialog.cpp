/*
 * Builds and shows the quit question: a back box, YES and NO buttons, and one of kTextCount texts
 * picked at random. The screen's close box is allowed while the question is up and disallowed
 * again by Close.
 */
#include "game/dialogs/QuitDialog.h"

#include "engine/core/language/S_LanguageManager.h"
#include "engine/core/math/Box2.h"
#include "engine/core/math/Random.h"
#include "engine/graphics/font/TextAlign.h"
#include "engine/graphics/screen/Screen.h"
#include "game/dialogs/DialogArt.h"
#include "game/dialogs/S_DialogsManager.h"
#include "game/dialogs/widgets/BackBox.h"
#include "game/dialogs/widgets/Button.h"
#include "game/dialogs/widgets/CloseButton.h"
#include "game/dialogs/widgets/TextBox.h"
#include "game/services/GameServices.h"

#include <string>

namespace {

constexpr int kButtonWidth = 200;

void Allow_Close(bool allow)
{
    if (Screen* screen = GameServices::Get().Get_Screen())
        screen->Set_Allow_Close(allow);
}

} // namespace

void QuitDialog::Show()
{
    // Returning before Build keeps a shown dialog's widgets and text; otherwise Build would clear
    // them and draw a new text even though Dialog::Show then does nothing.
    if (S_DialogsManager::Get_Instance()->Contains(*this))
        return;
    Build();
    // A second click on the close box while the question is up ends the
    // game at once.
    Allow_Close(true);
    GameServices::Get().Play_Effect("SOUNDS.QUIT_CONFIRMATION");
    Dialog::Show();
}

void QuitDialog::Build()
{
    Clear();
    Add_New<BackBox>(0.0f, 0.0f, kWidth, kHeight);
    // Positions are offsets from the dialog's origin: YES at x -120 and NO at x +120, both at y
    // 80, each kButtonWidth wide.
    Button& yes = Add_New<Button>(-120.0f, 80.0f, "YES", kButtonWidth);
    // NO is a CloseButton, so it closes the dialog through Close and lets go of the close box; YES
    // only requests the quit.
    yes.Set_Action([] { GameServices::Get().Request_Quit(); });
    Add_New<CloseButton>(120.0f, 80.0f, "NO", kButtonWidth);
    // The game's random source, so a seeded run draws the same text.
    mTextNumber = Random_Int() % kTextCount;
    const std::string text_id = "QUIT_DIALOG.TEXT_" + std::to_string(mTextNumber);
    // The text is justified only when the language allows it, else left-aligned.
    const HAlign halign = Justified_Or_Left(S_LanguageManager::Get_Instance()->Get_AllowJustifying());
    Add_New<TextBox>(Box2i(-230, -90, 230, 60), DialogArt::Text(text_id), DialogArt::kWhiteFont, halign, V_TOP);
}

void QuitDialog::Close()
{
    Allow_Close(false);
    Dialog::Close();
}
