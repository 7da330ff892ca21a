#pragma once

#include "game/services/GameServices.h"

// The game's services as S_GameMain holds them: every call goes to the game
// (made on first use, as services are) and to its scenes.
class GameMainServices final : public GameServices
{
public:
    // Installs the one instance; the executable and the test programs call
    // this before anything asks for the services.
    static void Install();

    void Solve_Dependencies() override;

    ResourceManager& Get_Resources() override;
    Screen* Get_Screen() override;
    DrawnCursor* Get_Cursor() override;
    MusicChannel* Get_Music_Player() override;
    Line* Get_SFX_Line() override;
    Line* Get_Third_Line() override;
    void Play_Effect(const std::string& id, float x) override;
    void Play_Effect(const std::string& id) override;

    int Get_Stage_Count() const override;
    std::string Get_Build_Sign() const override;
    bool Shows_Tips() const override;
    bool Uses_Bubble_Clicking() const override;

    bool Save_Users() override;
    void Report_Unsaved(const std::string& reason) override;
    void Request_Quit() override;

    bool Open_Improvements(int stage, int level) override;
    void Open_Level_Intro(const std::string& stage_name, int level) override;
    void Show_Pause() override;
    void Show_Hint(const std::string& picture, const std::string& text_id) override;
    void Open_Final_Report(const FinishedLevel& finished) override;
    void Open_Stage_Summary(const FinishedLevel& finished) override;
    void Start_Stage_Map() override;
    void Prepare_Level() override;
    bool Resume_Session() override;
    bool Shows_Splash_Screen() const override;
    SceneSwitches& Get_Scene_Switches() override;

private:
    GameMainServices() = default;
};
