#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/console/ConsoleVariable.h"
#include "support/TestHome.h"
#include "support/TextOrder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// A small chain like the game's: Leaf needs Middle, Middle needs Root.
namespace {

class S_TestRoot : public Service<S_TestRoot>
{
public:
    static void Solve_Dependencies()
    {
        Log::Get().Print("S_TestRoot::Solve_Dependencies()\n");
        Prepare_Holder();
    }

private:
    friend class Service<S_TestRoot>;
    S_TestRoot() { Log::Get().Print("Instantiated -> S_TestRoot\n"); }
    ~S_TestRoot() { Log::Get().Print("Destroyed -> S_TestRoot\n"); }
};

class S_TestMiddle : public Service<S_TestMiddle>
{
public:
    static void Solve_Dependencies()
    {
        Log::Get().Print("S_TestMiddle::Solve_Dependencies()\n");
        S_TestRoot::Solve_Dependencies();
        S_TestRoot::Prepare_Holder();
        Prepare_Holder();
    }

private:
    friend class Service<S_TestMiddle>;
    // Needs the root while it exists, like S_System needs the console registry.
    S_TestMiddle()
    {
        S_TestRoot::Get_Instance();
        Log::Get().Print("Instantiated -> S_TestMiddle\n");
    }
    ~S_TestMiddle() { Log::Get().Print("Destroyed -> S_TestMiddle\n"); }
};

class S_TestLeaf : public Service<S_TestLeaf>
{
public:
    static void Solve_Dependencies()
    {
        Log::Get().Print("S_TestLeaf::Solve_Dependencies()\n");
        S_TestMiddle::Solve_Dependencies();
        S_TestMiddle::Prepare_Holder();
        Prepare_Holder();
    }

private:
    friend class Service<S_TestLeaf>;
    S_TestLeaf()
    {
        S_TestMiddle::Get_Instance();
        Log::Get().Print("Instantiated -> S_TestLeaf\n");
    }
    ~S_TestLeaf() { Log::Get().Print("Destroyed -> S_TestLeaf\n"); }
};

} // namespace

TEST(ServiceTest, DependenciesAreCreatedFirstAndDestroyedLastAtExit)
{
    // The exit has to really happen, so it runs in a child process.
    EXPECT_EXIT(
        {
            Log::Get().Print("--- services test ---\n");
            S_TestLeaf* leaf = S_TestLeaf::Get_Instance();
            if (S_TestLeaf::Get_Instance() != leaf)
                std::abort();
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");

    std::string log = TestHome::Read_Log();
    log = log.substr(log.rfind("--- services test ---"));
    Expect_In_Order(log, {
        "S_TestLeaf::Solve_Dependencies()\n",
        "S_TestMiddle::Solve_Dependencies()\n",
        "S_TestRoot::Solve_Dependencies()\n",
        "Instantiated -> S_TestRoot\n",
        "Instantiated -> S_TestMiddle\n",
        "Instantiated -> S_TestLeaf\n",
        "Destroyed -> S_TestLeaf\n",
        "Destroyed -> S_TestMiddle\n",
        "Destroyed -> S_TestRoot\n",
        // The log outlives every service and closes last.
        "-------------------------------------------\n",
        "~\n\n",
    });
}

TEST(ServiceTest, AServiceIsNotMadeAgainAfterItWasDestroyed)
{
    EXPECT_EXIT(
        {
            S_TestRoot::Get_Instance();
            ServiceRegistry::Get().Destroy_All();
            std::exit(S_TestRoot::Get_Instance() == nullptr ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// What outlives the services (a static object destroyed at exit) may still
// look for one, or make a console variable: nothing is made again, nothing
// crashes, and a service never asked for stays unmade.
TEST(ServiceTest, LateCallersAtExitFindNothingAndMakeNothing)
{
    EXPECT_EXIT(
        {
            ServiceRegistry::Get().Destroy_All();
            const bool unmade = S_TestLeaf::Find_Instance() == nullptr;
            ConsoleVariable<bool> late(u"Late.Switch", true);
            std::exit(unmade && S_TestLeaf::Find_Instance() == nullptr && late.value ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
