#pragma once

#include "game/dialogs/Dialog.h"

// Asks whether the player really wants to quit, when the window's close box
// is clicked: YES ends the game, NO (or Escape) goes back to it. While it is
// up a second click on the close box quits at once, and no other dialog may
// cover it.
class QuitDialog : public Dialog
{
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 200;
    static constexpr int kTextCount = 4;

    // Builds the dialog with one of its four texts, drawn afresh each time,
    // and shows it; nothing while it is shown already.
    void Show() override;
    // Also lets go of the close box.
    void Close() override;
    bool Accepts_Cover() const override { return false; }

    // Which of the texts "QUIT_DIALOG.TEXT_0" to "_3" the last Show drew.
    int Get_Text_Number() const { return mTextNumber; }

private:
    void Build();

    int mTextNumber = 0;
};
