// The player's records as the stage and map scripts reach them: every field
// a script writes lands in the profile, and a missing record stops the
// script instead of handing it a null reference.

#include "engine/core/Log.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/script/ScriptHost.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"
#include "game/profiles/UserScriptBindings.h"
#include "support/TestHome.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

namespace {

using testing::HasSubstr;

// Each test gets its own fixture, so every test starts with a new script host and the real level
// database loaded. The destructor empties the user and level singletons so nothing carries into
// the next test.
class UserScriptBindingsTest : public testing::Test
{
protected:
    UserScriptBindingsTest()
    {
        ScriptServices services;
        // Script exceptions are reported through this log, which is why the tests find their
        // messages by reading the log file.
        services.log = &Log::Get();
        host = std::make_unique<ScriptHost>(std::move(services));
        // The bindings must be on the engine before any module is built, because the script text
        // compiles against the User, LevelPerformance and AwardInfo types they declare.
        UserScriptBindings::Register(host->Get_Engine());
        // The map registers them too: a second registration is harmless.
        UserScriptBindings::Register(host->Get_Engine());
        // New level records look their stage up in the level database.
        LevelsDB::Get_Instance()->Load_File(FARHOPS_SOURCE_DIR "/data/levels/levels_db.xml", ABSOLUTE_DIRECTORY);
    }
    ~UserScriptBindingsTest() override
    {
        // The users singleton outlives the fixture. Without this, a profile from one test would
        // become the current user in WithoutAProfileTheScriptStopsWithNoCurrentUser.
        S_UsersManager::Get_Instance()->Clear_Users();
        LevelsDB::Get_Instance()->Clear();
    }

    // Runs "void f()" of `script`; false when it stopped on an exception.
    bool Run(const std::string& script)
    {
        // A compile error yields a null module. The expectation then prints everything logged
        // since the fixture began, and the short-circuit below skips the call.
        AngelScript::asIScriptModule* module = host->Build_Module_From_Texts("USER", {{"user.as", script}});
        EXPECT_NE(module, nullptr) << New_Log();
        return module && host->Call(*module, "void f()");
    }
    // Only lines logged after mLogStart are returned, so messages from earlier tests in the same
    // process can't satisfy a HasSubstr check.
    std::string New_Log() const { return TestHome::Read_Log().substr(mLogStart); }

    // Default member initializers run before the constructor body, so anything the host logs while
    // being set up is part of New_Log.
    size_t mLogStart = TestHome::Read_Log().size();
    std::unique_ptr<ScriptHost> host;
};

TEST_F(UserScriptBindingsTest, WithoutAProfileTheScriptStopsWithNoCurrentUser)
{
    EXPECT_FALSE(Run("void f() { int stage = Get_Current_User().Get_CurrentStage(); }"));
    EXPECT_THAT(New_Log(), HasSubstr("Script exception: No current user"));
}

TEST_F(UserScriptBindingsTest, WhatAScriptWritesLandsInTheProfile)
{
    User& user = S_UsersManager::Get_Instance()->Create_User();
    // The script checks its own reads back and signals a mismatch by setting Tip to -1 or -2. The
    // profile's Tip starts at 0, so the expectation on Tip below catches any failed check.
    ASSERT_TRUE(Run(R"(void f()
{
    User@ u = Get_Current_User();
    u.Set_Name("Zoë");
    u.Set_CurrentStage(u.Get_CurrentStage() + 3);
    u.Set_DynamicDifficulty(0.8f);
    u.Set_MapX(12.5f);
    u.Set_HasSavedGame(true);
    LevelPerformance@ p = u.Get_Level_Performance(2, 4);
    p.mHasFailed = true;
    p.mHasBought = true;
    p.mMoney = 4321;
    p.mLevelStats.mLateDepartures = 7;
    p.mLevelStats.mScoreStep = 3;
    LevelStats copy = p.mLevelStats;
    copy.mScoreStep = 5;
    p.Set_Improvement(201);
    p.Set_Improvement(202);
    p.Remove_Improvement(201);
    AwardInfo@ a = u.Get_AwardInfo(54);
    a.Set_Earned(true);
    a.Push(1, 2);
    a.Push(3, 2);
    if (!a.Find(3, 2) || a.Get_Count(2) != 2 || p.Has_Improvement(201) || !p.Has_Improvement(202))
        u.Set_Tip(-1);
    if (u.Get_Name() != "Zoë")
        u.Set_Tip(-2);
}
)"));
    EXPECT_EQ(user.Get_Name(), u"Zo\u00EB");
    // A new profile starts at stage 0, so adding 3 gives 3.
    EXPECT_EQ(user.Get_CurrentStage(), 3);
    EXPECT_FLOAT_EQ(user.Get_DynamicDifficulty(), 0.8f);
    EXPECT_FLOAT_EQ(user.Get_MapX(), 12.5f);
    EXPECT_TRUE(user.Get_HasSavedGame());
    EXPECT_EQ(user.Get_Tip(), 0);
    const LevelPerformance* record = user.Find_Level_Performance(2, 4);
    ASSERT_NE(record, nullptr);
    // Fetching a record through the script does not mark it played; only the flags the script set
    // come back true.
    EXPECT_FALSE(record->mHasPlayed);
    EXPECT_TRUE(record->mHasFailed);
    EXPECT_FALSE(record->mHasReplayed);
    EXPECT_TRUE(record->mHasBought);
    EXPECT_EQ(record->mMoney, 4321);
    EXPECT_EQ(record->mLevelStats.mLateDepartures, 7);
    // LevelStats is a value type in script, so assigning it to copy duplicates it and the later
    // write never reaches the record.
    EXPECT_EQ(record->mLevelStats.mScoreStep, 3); // the copy was changed, not the record
    // 201 is added and then removed, leaving only 202.
    EXPECT_EQ(record->Get_Improvements(), std::vector<int>{202});
    EXPECT_TRUE(user.Get_AwardInfo(54).Get_Earned());
    EXPECT_EQ(user.Get_AwardInfo(54).Get_Count(), 2);
}

TEST_F(UserScriptBindingsTest, AnAwardOutsideTheProfileStopsTheScript)
{
    S_UsersManager::Get_Instance()->Create_User();
    // Award ids run from 0 to 54, so 55 is out of range and the getter stops the script with an
    // exception.
    EXPECT_FALSE(Run("void f() { Get_Current_User().Get_AwardInfo(55).Set_Earned(true); }"));
    EXPECT_THAT(New_Log(), HasSubstr("Script exception: "));
}

} // namespace
