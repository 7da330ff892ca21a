#include "support/CrashSave.h"

#include "game/profiles/LevelPerformance.h"
#include "game/profiles/S_UsersManager.h"
#include "game/profiles/User.h"

#include <csignal>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

const std::string kPrefix = "farhops";
// Enough players that the file spans more than three 32 KB archive blocks.
constexpr int kPlayers = 150;

// State 'A' or 'B': every player's name starts with the letter and every
// record's score is the letter's own number.
void Make_State(char state)
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    users.Clear_Users();
    for (int i = 0; i < kPlayers; ++i) {
        User& user = users.Create_User();
        user.Set_Name(std::u16string(1, static_cast<char16_t>(state)) + u" player " +
                      std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
        for (int level = 1; level <= 8; ++level)
            user.Get_Level_Performance(1, level).mScore = state == 'A' ? 1111 : 2222;
    }
}

// Which state the loaded profiles hold whole; 0 for none.
char Loaded_State()
{
    S_UsersManager& users = *S_UsersManager::Get_Instance();
    if (users.Get_Users_Count() != kPlayers)
        return 0;
    const char state = static_cast<char>(users.Get_User(0).Get_Name()[0]);
    if (state != 'A' && state != 'B')
        return 0;
    for (int i = 0; i < kPlayers; ++i) {
        User& user = users.Get_User(i);
        if (user.Get_Name()[0] != static_cast<char16_t>(state))
            return 0;
        for (int level = 1; level <= 8; ++level)
            if (user.Get_Level_Performance(1, level).mScore != (state == 'A' ? 1111 : 2222))
                return 0;
    }
    return state;
}

[[noreturn]] void Save_Forever(const std::string& file_name)
{
    for (char state = 'A';; state = state == 'A' ? 'B' : 'A') {
        Make_State(state);
        // Killed at any moment: whether a save finished is the test's question.
        static_cast<void>(S_UsersManager::Get_Instance()->Save(file_name, kPrefix));
    }
}

} // namespace

CrashSaveTally Run_Crash_Saves(const std::string& file_name, int kills, unsigned seed)
{
    std::mt19937 random(seed);
    // One save takes a few milliseconds: kill anywhere within a few saves.
    std::uniform_int_distribution<int> delay_us(500, 40000);
    Make_State('A');
    if (!S_UsersManager::Get_Instance()->Save(file_name, kPrefix))
        throw std::runtime_error("the first save of " + file_name + " failed");
    CrashSaveTally tally;
    for (int i = 0; i < kills; ++i) {
        const pid_t child = fork();
        if (child == 0)
            Save_Forever(file_name);
        usleep(static_cast<useconds_t>(delay_us(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ++tally.kills;
        S_UsersManager::Get_Instance()->Clear_Users();
        S_UsersManager::Get_Instance()->Load(file_name, kPrefix);
        if (Loaded_State() != 0) {
            ++tally.loaded;
        } else {
            ++tally.lost;
            if (tally.first_problem.empty())
                tally.first_problem = "kill " + std::to_string(i + 1) + ": " +
                                      std::to_string(S_UsersManager::Get_Instance()->Get_Users_Count()) +
                                      " players loaded, not one whole state";
        }
    }
    S_UsersManager::Get_Instance()->Clear_Users();
    return tally;
}
