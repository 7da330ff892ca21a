#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/graphics/screen/RendererId.h"
#include "engine/graphics/screen/ScreenSettings.h"

#include <string>

// The player's settings: read from "system.cfg" in the saved-data folder at
// start-up ("default.cfg" from the data when there is none) and written back
// at exit. Between the two the live values belong to the screen, the mixer
// lines and the console variables; the game copies them back in before
// writing.
//
// The file is the player's: a value that does not read (a bool written "1",
// a number that is not one, a name not known) is logged and the value before
// it kept. Nothing in it can stop the game from starting.
class GameConfig
{
public:
    // Audio devices, as the file names them.
    enum AudioDevice
    {
        AUDIO_DEFAULT = 0,
        AUDIO_DSOUND = 1,
        AUDIO_WMM = 2,
        AUDIO_OPENAL = 3,
        AUDIO_NULL = 4,
    };

    // Largest window scale the file may ask for; a larger one than fits the
    // desktop is brought down to the largest that does.
    static constexpr int kMaxWindowScale = 16;
    // The window size the file may hold: from half the frame up to the
    // largest scale. One larger than the desktop is brought down to fit it;
    // one outside these bounds is damage, and the default size is used.
    static constexpr int kMaxWindowWidth = kFrameWidth * kMaxWindowScale;
    static constexpr int kMaxWindowHeight = kFrameHeight * kMaxWindowScale;

    // False (every value kept) when the file cannot be opened or holds no
    // element at all. What the file leaves out keeps its value before, the
    // record's defaults for a new record (a window, not full screen).
    [[nodiscard]] bool Read(const std::string& file_name, int directory);
    // Through the atomic writer: a failed write leaves the previous file.
    // Logs "Cannot save config" and answers false when it fails.
    [[nodiscard]] bool Write(const std::string& file_name, int directory) const;

    // The gameplay switches go to and come from the console variables of
    // the same names, where these exist.
    void Apply_Switches() const;
    void Take_Switches();

    // ---- The record -------------------------------------------------------

    const std::string& Get_Language() const { return mLanguage; }
    void Set_Language(std::string language) { mLanguage = std::move(language); }
    int Get_Bpp() const { return mBpp; }
    void Set_Bpp(int bpp) { mBpp = bpp; }
    bool Get_FullScreen() const { return mFullScreen; }
    void Set_FullScreen(bool value) { mFullScreen = value; }
    bool Get_VSync() const { return mVSync; }
    void Set_VSync(bool value) { mVSync = value; }
    // Not in the file: always on.
    bool Get_Triple_Buffer() const { return true; }
    int Get_Renderer() const { return mRenderer; }
    void Set_Renderer(int renderer) { mRenderer = renderer; }
    // Whole-number window size in frames, for a file without a window size;
    // 0: the largest that fits.
    int Get_Window_Scale() const { return mWindowScale; }
    void Set_Window_Scale(int scale) { mWindowScale = scale; }
    // The size the player last gave the window (window system coordinates);
    // 0 x 0: none yet, the scale decides.
    Vector2i Get_Window_Size() const { return mWindowSize; }
    void Set_Window_Size(const Vector2i& size) { mWindowSize = size; }
    int Get_Audio_Device() const { return mAudioDevice; }
    void Set_Audio_Device(int device) { mAudioDevice = device; }
    float Get_Music_Volume() const { return mMusicVolume; }
    void Set_Music_Volume(float volume) { mMusicVolume = volume; }
    bool Get_Music_Muted() const { return mMusicMuted; }
    void Set_Music_Muted(bool muted) { mMusicMuted = muted; }
    float Get_SFX_Volume() const { return mSFXVolume; }
    void Set_SFX_Volume(float volume) { mSFXVolume = volume; }
    bool Get_SFX_Muted() const { return mSFXMuted; }
    void Set_SFX_Muted(bool muted) { mSFXMuted = muted; }

    bool Get_Show_Tips() const { return mShowTips; }
    void Set_Show_Tips(bool value) { mShowTips = value; }
    bool Get_Bubble_Clicking() const { return mBubbleClicking; }
    void Set_Bubble_Clicking(bool value) { mBubbleClicking = value; }
    bool Get_Custom_Cursor() const { return mCustomCursor; }
    void Set_Custom_Cursor(bool value) { mCustomCursor = value; }
    bool Get_Flashing() const { return mFlashing; }
    void Set_Flashing(bool value) { mFlashing = value; }

private:
    void Fit_Window_To_Desktop();

    std::string mLanguage = "ENGLISH";
    int mBpp = 32;
    // A window until the player chooses otherwise: a file that names no
    // screen mode must not take the whole desktop.
    bool mFullScreen = false;
    bool mVSync = true;
    int mRenderer = RENDERER_DEFAULT;
    int mWindowScale = 0;
    Vector2i mWindowSize{0, 0};
    int mAudioDevice = AUDIO_DEFAULT;
    float mMusicVolume = 0.5f;
    bool mMusicMuted = false;
    float mSFXVolume = 1.0f;
    bool mSFXMuted = false;
    bool mShowTips = true;
    bool mBubbleClicking = true;
    bool mCustomCursor = true;
    bool mFlashing = true;
};
