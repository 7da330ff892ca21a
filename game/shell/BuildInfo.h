#pragma once

#include <string>
#include <vector>

class GameConfig;

// What this build of the game contains ("build.cfg", shipped with the data
// and never written): its languages, resource tags, stage count, splash
// screen, play logging and the prefix of the player's saved files.
class BuildInfo
{
public:
    // Reads "build.cfg" from the resources folder. The build's default
    // language goes into `config`. Throws Nimbo::Exception "Cannot locate the
    // build info: ..." (where it was looked for, and which resource packs are
    // missing) when the file is missing and "Unknow element in Build.cfg
    // file" for an element it does not know.
    void Read(GameConfig& config, const std::string& file_name = "build.cfg");

    int Get_Stage_Count() const { return mStageCount; }
    bool Get_Splash_Screen() const { return mSplashScreen; }
    bool Get_Play_Logs() const { return mPlayLogs; }
    // Prefix of the profile and session files.
    const std::string& Get_Sign() const { return mSign; }
    // Comma-separated tags that choose parts of the resource list.
    const std::string& Get_Resource_Tags() const { return mResourceTags; }
    bool Get_Language_Selection() const { return mLanguageSelection; }
    const std::vector<std::string>& Get_Available_Languages() const { return mAvailableLanguages; }
    bool Is_Language_Available(const std::string& name) const;

private:
    int mStageCount = 9;
    bool mSplashScreen = false;
    bool mPlayLogs = false;
    std::string mSign = "lumenfold";
    std::string mResourceTags;
    bool mLanguageSelection = false;
    std::vector<std::string> mAvailableLanguages;
};
