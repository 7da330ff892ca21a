#pragma once

#include "game/dialogs/StandInDialog.h"

#include <functional>
#include <string>

// A logo intro at start-up (the publisher's, then the maker's): its logo on
// its own resource group, then the next scene. A stand-in: it logs and ends
// at once.
class LogoIntro : public StandInDialog
{
public:
    // `group` holds the intro's pictures and sounds; `exit_line` is logged
    // when it ends.
    LogoIntro(std::string group, std::string exit_line) : mGroup(std::move(group)), mExitLine(std::move(exit_line)) {}
    const char* Get_Class_Name() const override { return "LogoIntro"; }

    // What starts when the intro ends: the next intro or the loading screen.
    void Set_Next(std::function<void()> start_next) { mStartNext = std::move(start_next); }
    void Start();

private:
    void Play();

    std::string mGroup;
    std::string mExitLine;
    std::function<void()> mStartNext;
};
