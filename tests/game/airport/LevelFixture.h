#pragma once

// The first level of the first stage, laid out as its script does, with a
// schedule of the test's own: a level that runs without the stage scripts.

#include "StageOneField.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/airport/Airport.h"
#include "game/profiles/LevelsDB.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

inline const std::string kData = FARHOPS_SOURCE_DIR "/data/";
inline constexpr float Frame = 1.0f / 60.0f;

class AirportLevel : public testing::Test
{
protected:
    AirportLevel()
    {
        StageOneField::Load_Tables();
        LevelsDB::Get_Instance()->Load_File(kData + "levels/levels_db.xml", ABSOLUTE_DIRECTORY);
        S_UsersManager& users = *S_UsersManager::Get_Instance();
        users.Clear_Users();
        user = &users.Create_User();
        user->Set_CurrentStage(1);
        user->Set_CurrentLevel(1);

        airport.Start_Level();
        airport.Add_Runway(Vector2f(400, 525), 1, 1, true);
        airport.Add_Runway(Vector2f(400, 430), 1, 2, false);
        for (int i = 0; i < 4; ++i) {
            const float x = 160.0f + 160.0f * static_cast<float>(i);
            airport.Add_Gate(Vector2f(x, 200), 1, static_cast<char16_t>(u'A' + i));
            airport.Add_Node(Vector2f(x, 355));
        }
        airport.Finalize_Level(false, false, false, false, false, false);
    }
    ~AirportLevel() override { S_UsersManager::Get_Instance()->Clear_Users(); }

    void Arrival(float time, bool from_right = false)
    {
        airport.Get_Schedule().Add(1, 1, time, from_right, false, 0, 0);
    }

    // Finishes the schedule with the level's time and starts the level.
    void Launch(float total_time)
    {
        airport.Get_Schedule().Finish(false);
        airport.Set_TotalTime(total_time);
        airport.Launch_Level();
    }

    // Frames of 1/60 s until `done` holds; the seconds it took, or -1.
    float Run_Until(const std::function<bool()>& done, float limit)
    {
        for (float t = 0; t < limit; t += Frame) {
            if (done())
                return t;
            airport.Update(Frame);
        }
        return done() ? limit : -1.0f;
    }

    User* user = nullptr;
    Airport airport;
};
