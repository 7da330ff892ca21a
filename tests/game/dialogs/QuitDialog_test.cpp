/*
 * Tests the quit question through the DialogTest fixture: which text each Show picks from the
 * seeded C random source, how YES, NO and Escape end it, whether the game is asked to quit, and
 * how it holds back a dialog shown after it.
 */
#include "DialogTestKit.h"

#include "engine/core/math/Random.h"
#include "engine/input/ScanCode.h"
#include "game/dialogs/QuitDialog.h"
#include "game/shell/GameMain.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

TEST_F(DialogTest, TheQuitQuestionDrawsItsTextFromTheGamesRandomSourceEachTimeItOpens)
{
    QuitDialog quit;
    std::set<int> seen;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        // The same draw a seeded run of the game makes.
        std::srand(seed);
        // Reseeding with the same value before Show makes the dialog's draw repeat this one. Forty
        // seeds are expected to bring up each of the four texts.
        const int expected = Random_Int() % QuitDialog::kTextCount;
        std::srand(seed);
        quit.Show();
        ASSERT_EQ(quit.Get_Text_Number(), expected) << "seed " << seed;
        seen.insert(quit.Get_Text_Number());
        quit.Close();
        // Waits out the closing so the next Show starts from a closed dialog.
        Run(0.4f);
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(DialogTest, TheQuitQuestionAnsweredNoLetsTheGameGoOnAndYesQuits)
{
    const S_GameMain& game = *S_GameMain::Get_Instance();
    ASSERT_FALSE(game.Is_Quit_Requested());
    QuitDialog quit;
    Show_Open(quit);
    const std::optional<DialogControl> no = dialogs.Find_Control("NO");
    const std::optional<DialogControl> yes = dialogs.Find_Control("YES");
    ASSERT_TRUE(no && yes);
    EXPECT_LT(yes->centre.x, no->centre.x) << "YES on the left";

    Click_Control("NO");
    Run(0.4f);
    EXPECT_FALSE(dialogs.Is_Shown());
    EXPECT_FALSE(game.Is_Quit_Requested());

    Show_Open(quit);
    Strike(SCAN_ESCAPE);
    Run(0.4f);
    EXPECT_FALSE(dialogs.Is_Shown()) << "Escape answers no";
    EXPECT_FALSE(game.Is_Quit_Requested());

    Show_Open(quit);
    Click_Control("YES");
    EXPECT_TRUE(game.Is_Quit_Requested());
}

TEST_F(DialogTest, TheQuitQuestionShowsOnceAndKeepsOtherDialogsWaitingUntilItIsAnswered)
{
    QuitDialog quit;
    Show_Open(quit);
    const int text = quit.Get_Text_Number();
    // Shows again until the text changes or 20 tries pass. An unchanged text after that means a
    // repeated Show drew nothing.
    for (int i = 0; i < 20 && quit.Get_Text_Number() == text; ++i)
        quit.Show();
    EXPECT_EQ(quit.Get_Text_Number(), text) << "a second Show while it is up draws no new text";
    EXPECT_EQ(quit.Get_State(), Dialog::Open_State);

    PlainDialog later;
    later.Show();
    Run(0.4f);
    // The later dialog stays closed and the question stays on top until NO; then the later one
    // opens.
    EXPECT_EQ(dialogs.Get_Top(), &quit);
    EXPECT_EQ(later.Get_State(), Dialog::Closed_State) << "it waits behind the question";

    Click_Control("NO");
    Run(0.4f);
    EXPECT_EQ(dialogs.Get_Top(), &later);
    EXPECT_EQ(later.Get_State(), Dialog::Open_State);
}
