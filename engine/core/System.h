#pragma once

#include "engine/core/ScreenSaver.h"
#include "engine/core/Service.h"
#include "engine/core/console/ConsoleVariable.h"

#include <map>
#include <memory>
#include <string>

class FilePack;

// The engine's system service: the command line, the screen-saver requests,
// the double-click time and the clock's counter switch. Resource packs join
// it with the file system.
class S_System : public Service<S_System>
{
public:
    static void Solve_Dependencies();

    void Set_Command_Line(std::string command_line) { mCommandLine = std::move(command_line); }
    const std::string& Get_Command_Line() const { return mCommandLine; }

    void Disable_Screen_Saver() { mScreenSaver.Disable(); }
    void Restore_Screen_Saver() { mScreenSaver.Restore(); }

    float Get_Double_Click_Time() const { return mDoubleClickTime.value; }
    // Whether frame clocks take their times from the high-resolution counter.
    const bool& Prefers_Performance_Counter() const { return mPerformanceCounter.value; }

    // Registers the resource pack `name` (in the resources folder), replacing
    // one of the same name. False when there is no such file (logged with the
    // place looked at, and kept for Describe_Missing_Packs); throws
    // FilePack::Load's Nimbo::Exception when it is there but cannot be read.
    [[nodiscard]] bool Add_Pack(const std::string& name);
    // "the resource pack NAME is missing (looked for at PATH)" for each pack
    // that was not found, joined by "; "; empty when none is missing. For
    // messages about resources that pack would have held.
    std::string Describe_Missing_Packs() const;
    // Resources missing on disk are looked up in these, in this order
    // (byte-wise by pack name).
    const std::map<std::string, std::unique_ptr<FilePack>>& Get_Packs() const { return mPacks; }

private:
    friend class Service<S_System>;
    S_System();
    ~S_System();

    std::unique_ptr<ScreenSaverSwitch> mScreenSaverSwitch = Make_System_Screen_Saver_Switch();
    ScreenSaverSuppressor mScreenSaver{*mScreenSaverSwitch};
    ConsoleVariable<float> mDoubleClickTime{u"DoubleClickTime", 0.4f};
    ConsoleVariable<bool> mPerformanceCounter{u"Clock::PerformanceCounter", false};
    std::string mCommandLine;
    std::map<std::string, std::unique_ptr<FilePack>> mPacks;
    // Pack name -> the path where it was looked for.
    std::map<std::string, std::string> mMissingPacks;
};
