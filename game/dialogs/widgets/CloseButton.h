#pragma once

#include "game/dialogs/widgets/Button.h"

// The button that closes its dialog; Escape presses it too. An action given
// to Set_Action runs after the dialog was asked to close.
class CloseButton : public Button
{
public:
    using Button::Button;

    void Update(float seconds) override;
    void Action() override;
};
