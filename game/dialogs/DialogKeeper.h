#pragma once

#include "engine/core/object/Object.h"
#include "game/dialogs/Dialog.h"

#include <memory>
#include <utility>

// Keeps a dialog made at start-up in the root scene container, which owns
// the scenes and dialogs. The dialogs manager updates and draws the dialog
// while it is shown, so the keeper does nothing of its own each frame.
class DialogKeeper : public Object
{
public:
    explicit DialogKeeper(std::unique_ptr<Dialog> dialog) : mDialog(std::move(dialog)) {}

    const char* Get_Class_Name() const override { return "DialogKeeper"; }
    bool Update(float) override { return true; }
    void Draw() override {}
    using Object::Draw;

private:
    std::unique_ptr<Dialog> mDialog;
};
