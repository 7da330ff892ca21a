/*
 * Implements the system service. Its setup reads the platform's double-click time, and its
 * teardown gives the screen saver back. Add_Pack loads resource packs and remembers the ones not
 * found, for later messages.
 */
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/System.h"
#include "engine/core/console/ConsoleFunctionsRegistry.h"
#include "engine/core/file/FilePack.h"
#include "engine/platform/os/Os.h"

void S_System::Solve_Dependencies()
{
    Log::Get().Print("S_System::Solve_Dependencies()\n");
    // Preparing the console registry's holder first means S_System is destroyed before it, since
    // holders are destroyed newest first.
    S_ConsoleFunctionsRegistry::Solve_Dependencies();
    S_ConsoleFunctionsRegistry::Prepare_Holder();
    Prepare_Holder();
}

S_System::S_System()
{
    Log::Get().Print("Instantiated -> S_System\n");
    mDoubleClickTime.value = Platform::Get_Double_Click_Time();
}

S_System::~S_System()
{
    // Whatever happened, the player gets their screen saver back.
    mScreenSaver.Restore_All();
    Log::Get().Print("Destroyed -> S_System\n");
}

bool S_System::Add_Pack(const std::string& name)
{
    Log::Get().Printf("S_System::Add_Pack: %s : ", name.c_str());
    std::unique_ptr<FilePack> pack;
    try {
        pack = FilePack::Load(name, RESOURCES_DIRECTORY);
    } catch (const Nimbo::Exception&) {
        Log::Get().Print("FAIL\n"); // the caller reports the damage itself
        throw;
    }
    if (!pack) {
        const std::string path = Get_Path(name, RESOURCES_DIRECTORY);
        Log::Get().Printf("FAIL (not found at %s)\n", path.c_str());
        // The entry is kept until a later Add_Pack of the same name succeeds.
        mMissingPacks.insert_or_assign(name, path);
        return false;
    }
    mPacks.insert_or_assign(name, std::move(pack));
    mMissingPacks.erase(name);
    Log::Get().Print("SUCCESS\n");
    return true;
}

std::string S_System::Describe_Missing_Packs() const
{
    std::string description;
    for (const auto& [name, path] : mMissingPacks) {
        // For example, missing packs a and b give "the resource pack a is missing (looked for at
        // PA); the resource pack b is missing (looked for at PB)", in name order.
        if (!description.empty())
            description += "; ";
        description += "the resource pack " + name + " is missing (looked for at " + path + ")";
    }
    return description;
}
