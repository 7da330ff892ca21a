/*
 * Checks the freeze that the dialog manager puts on a running airport level, using the
 * AirportLevel fixture with the manager wired to its airport. The fixture's destructor clears the
 * manager, so no dialog outlives the test.
 */
#include "game/airport/LevelFixture.h"
#include "game/dialogs/Dialog.h"
#include "game/dialogs/S_DialogsManager.h"

#include <gtest/gtest.h>

namespace {

// A dialog with no overrides.
class QuietDialog : public Dialog
{
};

// The dialogs over a level in progress: the manager freezes the airport.
class DialogsOverLevel : public AirportLevel
{
protected:
    DialogsOverLevel() { dialogs.Set_Airport(&airport); }
    ~DialogsOverLevel() override { dialogs.Clear(); }

    S_DialogsManager& dialogs = *S_DialogsManager::Get_Instance();
};

} // namespace

TEST_F(DialogsOverLevel, ALevelStaysFrozenWhileAnyDialogIsShownAndGoesOnAfterTheLast)
{
    QuietDialog none_yet;
    none_yet.Show();
    // Before Arrival and Launch there is no level, so showing a dialog does not freeze anything.
    EXPECT_FALSE(airport.Is_Frozen()) << "no level yet";
    none_yet.Close();

    Arrival(1.0f);
    Launch(60.0f);
    QuietDialog first;
    QuietDialog second;
    first.Show();
    // The freeze starts at Show, without waiting for a frame.
    EXPECT_TRUE(airport.Is_Frozen());
    second.Show();
    // Showing first again while second is on top adds no second freeze.
    first.Show();
    first.Close();
    EXPECT_TRUE(airport.Is_Frozen()) << "the second is still shown";
    second.Close();
    EXPECT_FALSE(airport.Is_Frozen()) << "one freeze for all the dialogs, undone with the last";
}
