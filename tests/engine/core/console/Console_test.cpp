/*
 * Exercises the console's line handling. Executing a line echoes it to the output, then sets or
 * prints a variable, runs a command or answers with an error, and names match regardless of case.
 * The fixture's members register three variables and two commands whose handlers record into
 * fixture fields. The registry they land in is the one instance reached through
 * S_ConsoleFunctionsRegistry::Get_Instance. Further tests cover bool parsing, history, cursor
 * editing, browsing the registered names, and one name registered twice.
 */
#include "engine/core/console/Console.h"
#include "engine/core/console/ConsoleCommand.h"
#include "engine/core/console/ConsoleFunctionsRegistry.h"
#include "engine/core/console/ConsoleVariable.h"

#include <gtest/gtest.h>

namespace {

// A handful of the game's own names, registered for each test.
class ConsoleTest : public testing::Test
{
protected:
    const std::u16string& Last_Output() const { return console.Get_Output().back(); }

    ConsoleVariable<float> game_speed{u"GameSpeed", 1.0f};
    ConsoleVariable<bool> show_tips{u"ShowTips", true};
    ConsoleVariable<int> score{u"Score", 0};
    int quits = 0;
    ConsoleCommand quit{u"Quit", [this](Console&) { ++quits; }};
    std::u16string executed;
    ConsoleCommand execute_script{u"ExecuteScript", [this](Console&, const std::u16string& path) { executed = path; }};
    // Declared last, so it is constructed after every name it looks up and destroyed before them.
    Console console;
};

} // namespace

TEST_F(ConsoleTest, NamesIgnoreCaseAndValuesPrintInTheirFormat)
{
    console.Execute(u"gamespeed 2");
    EXPECT_FLOAT_EQ(game_speed.value, 2.0f);
    console.Execute(u"GAMESPEED");
    // A float variable prints with six decimals.
    EXPECT_EQ(Last_Output(), u"2.000000");

    console.Execute(u"   Score");
    // Each Execute first appends the echoed line, so the value is last and the echo, trimmed of
    // its leading blanks, just before it.
    EXPECT_EQ(console.Get_Output()[console.Get_Output().size() - 2], u"Score"); // the echo lost its blanks
    EXPECT_EQ(Last_Output(), u"0");
}

TEST_F(ConsoleTest, ParsesValuesOrAnswersTypeMismatch)
{
    struct Case
    {
        std::u16string line;
        std::u16string answer; // empty: nothing printed
    };
    const Case cases[] = {
        {u"ShowTips off", u""},
        {u"ShowTips maybe", u"Type Mismatch"},
        {u"Score 12abc", u""},       // like scanf: the number, then anything
        {u"Score twelve", u"Type Mismatch"},
        {u"GameSpeed fast", u"Type Mismatch"},
        {u"GameSpeed +0.5", u""},
    };
    for (const Case& c : cases) {
        size_t before = console.Get_Output().size();
        console.Execute(c.line);
        // Each Execute appends its echo first; printed counts only the lines after it.
        size_t printed = console.Get_Output().size() - before - 1; // minus the echo
        if (c.answer.empty())
            EXPECT_EQ(printed, 0u) << std::string(c.line.begin(), c.line.end());
        else
            EXPECT_EQ(Last_Output(), c.answer);
    }
    // Rejected lines leave values as they were: Score stays 12 after "twelve", and the accepted
    // "+0.5" sets GameSpeed.
    EXPECT_FALSE(show_tips.value);
    EXPECT_EQ(score.value, 12);
    EXPECT_FLOAT_EQ(game_speed.value, 0.5f);
}

TEST_F(ConsoleTest, BoolWordsInEveryCase)
{
    for (auto [text, expected] : {std::pair{u"true", true}, {u"  ON", true}, {u"Yes", true}, {u"1", true},
                                  {u"FALSE", false}, {u"off", false}, {u"no", false}, {u"0", false}})
        EXPECT_EQ(Parse_Console_Bool(text), expected);
    // Unlike the integer case, trailing text makes a bool invalid, and only 0 and 1 count as
    // numerals.
    EXPECT_EQ(Parse_Console_Bool(u"2"), std::nullopt);
    EXPECT_EQ(Parse_Console_Bool(u"yes please"), std::nullopt);
}

TEST_F(ConsoleTest, CommandsAndUnknownNames)
{
    // A command without parameters that is given arguments reports an error and does not run.
    console.Execute(u"Quit now");
    EXPECT_EQ(Last_Output(), u"<Error>: No parameters needed");
    EXPECT_EQ(quits, 0);
    console.Execute(u"Quit");
    EXPECT_EQ(quits, 1);

    console.Execute(u"ExecuteScript");
    EXPECT_EQ(Last_Output(), u"<Error>: Parameters needed");
    // The parameter is everything after the blanks that follow the name, inner space included.
    console.Execute(u"ExecuteScript    /tmp/a script.as");
    EXPECT_EQ(executed, u"/tmp/a script.as");

    console.Execute(u"Fly");
    EXPECT_EQ(Last_Output(), u"<ERROR>: Unknow command");
}

TEST_F(ConsoleTest, HistoryKeepsNonEmptyLines)
{
    console.Execute(u"Score");
    // A blank line is not recorded, so stepping back goes Quit, then Score.
    console.Execute(u"   ");
    console.Execute(u"Quit");
    console.History_Back();
    EXPECT_EQ(console.Get_Input(), u"Quit");
    console.History_Back();
    EXPECT_EQ(console.Get_Input(), u"Score");
    console.History_Back(); // stays at the oldest
    EXPECT_EQ(console.Get_Input(), u"Score");
    // Stepping forward past the newest entry clears the input and puts the cursor at 0.
    console.History_Forward();
    console.History_Forward();
    EXPECT_EQ(console.Get_Input(), u"");
    EXPECT_EQ(console.Get_Cursor(), 0u);
}

TEST_F(ConsoleTest, EditingAtTheCursor)
{
    for (char16_t c : std::u16string(u"Scre"))
        console.Insert_Character(c);
    // With the cursor at 4, two steps left put it between 'c' and 'r', where 'o' goes in.
    console.Move_Cursor_Left();
    console.Move_Cursor_Left();
    console.Insert_Character(u'o');
    EXPECT_EQ(console.Get_Input(), u"Score");
    for (int i = 0; i < 5; ++i) // stops at the end
        console.Move_Cursor_Right();
    // The cursor stops at 5, so Backspace removes the final 'e'.
    console.Backspace();
    EXPECT_EQ(console.Get_Input(), u"Scor");
    console.Execute_Line();
    EXPECT_EQ(Last_Output(), u"<ERROR>: Unknow command");
}

TEST_F(ConsoleTest, BrowsingWrapsAroundTheNames)
{
    // Other test suites register no names in this binary, so the registry
    // holds exactly the fixture's five.
    console.Browse_Previous();
    // Sorted without case, the names run ExecuteScript, GameSpeed, Quit, Score, ShowTips; browsing
    // back from an empty input lands on the last, with the cursor after its 8 characters.
    EXPECT_EQ(console.Get_Input(), u"ShowTips"); // last in case-insensitive order
    EXPECT_EQ(console.Get_Cursor(), 8u);
    console.Browse_Next();
    EXPECT_EQ(console.Get_Input(), u"ExecuteScript"); // wrapped to the first
    console.Browse_Next();
    EXPECT_EQ(console.Get_Input(), u"GameSpeed");
}

TEST(ConsoleRegistryTest, ALaterNameReplacesAndTheOlderLeavesQuietly)
{
    S_ConsoleFunctionsRegistry* registry = S_ConsoleFunctionsRegistry::Get_Instance();
    // Held on the heap so it can be destroyed while the second, whose name differs only in case,
    // is still registered.
    auto first = std::make_unique<ConsoleVariable<int>>(u"Airplane::LeavingMadPoints", 20);
    ConsoleVariable<int> second(u"airplane::leavingmadpoints", 30);
    EXPECT_EQ(registry->Find(u"AIRPLANE::LEAVINGMADPOINTS"), &second);
    first.reset(); // must not take the newer entry with it
    EXPECT_EQ(registry->Find(u"Airplane::LeavingMadPoints"), &second);
}
