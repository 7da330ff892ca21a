#pragma once

#include "game/dialogs/CreditsRoller.h"
#include "game/dialogs/Dialog.h"

// The credits from the main menu: a title, and the roll of the language's
// credits text under it, which the player may drag; Close (or Escape) ends it.
class CreditsDialog : public Dialog
{
public:
    static constexpr int kWidth = 500;
    static constexpr int kHeight = 460;

    // Builds the dialog and starts the roll from its top; nothing while the
    // dialog is on screen.
    void Show() override;
    // The roll moves and draws with the dialog, after its widgets.
    void Update(float seconds) override;
    void Draw() override;

    const CreditsRoller& Get_Roller() const { return mRoller; }

private:
    void Build();

    CreditsRoller mRoller;
};
