/*
 * Gives one airplane its sounds, each played on the airplane's own mixer line. Load fills an id
 * and a sample for each Sound from the type's record, writing the sex into the voice formats. Play
 * then needs only the sample and the pitch. The line is made by the first played sound, panned by
 * Follow and released by the destructor.
 */
#include "game/actors/AirplaneVoice.h"

#include "engine/audio/Line.h"
#include "engine/resource/ResourceManager.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/services/GameServices.h"

namespace {

// The voice sounds are formats naming the sex ("PLANE.VOICES.%s.HAPPY").
std::string Fill_Sex(const std::string& format, bool female)
{
    // Only the first "%s" is replaced; a format without one comes back unchanged.
    std::string id = format;
    const size_t slot = id.find("%s");
    if (slot != std::string::npos)
        id.replace(slot, 2, female ? "FEMALE" : "MALE");
    return id;
}

} // namespace

AirplaneVoice::~AirplaneVoice()
{
    if (mLine)
        mLine->Release();
}

void AirplaneVoice::Load(int type, bool female)
{
    // Both tables are cleared first, so a rejected type leaves every sound silent instead of
    // keeping the previous type's.
    mIds.fill(std::string());
    mSamples.fill(nullptr);
    const S_AirplaneDescriptorTable& table = *S_AirplaneDescriptorTable::Get_Instance();
    if (type < 0 || type > table.Get_Count())
        return; // a type the table does not know stays silent
    const AirplaneDescriptor::Sounds& sounds = table.Get_Record(type).Get_Sounds();
    mPitch = female ? sounds.female_pitch : sounds.male_pitch;
    // A pitch of zero or less plays the voice at normal pitch.
    if (mPitch <= 0.0f)
        mPitch = 1.0f;
    mIds[Talk_Happy] = Fill_Sex(sounds.talk_happy, female);
    mIds[Talk_Normal] = Fill_Sex(sounds.talk_normal, female);
    mIds[Talk_Upset] = Fill_Sex(sounds.talk_upset, female);
    mIds[Talk_Mad] = Fill_Sex(sounds.talk_mad, female);
    mIds[Loading] = Fill_Sex(sounds.loading, female);
    mIds[Unloading] = Fill_Sex(sounds.unloading, female);
    mIds[Whistle1] = Fill_Sex(sounds.whistle1, female);
    mIds[Whistle2] = Fill_Sex(sounds.whistle2, female);
    mIds[Cannot] = sounds.cannot;
    mIds[In] = sounds.in;
    mIds[Out] = sounds.out;
    mIds[Landing] = sounds.landing;
    mIds[Going_Out] = sounds.going_out;
    mIds[Launching] = sounds.launching;
    mIds[Touching_Land] = sounds.touching_land;
    mIds[Cash] = "SOUNDS.CASH";
    mIds[Emergency_In] = "SOUNDS.PLANE_EMERGENCY_IN";

    const ResourceManager& resources = GameServices::Get().Get_Resources();
    // An empty id is not looked up; its sample stays null and Play skips it.
    for (size_t i = 0; i < mIds.size(); ++i)
        mSamples[i] = mIds[i].empty() ? nullptr : resources.Find_Sample(mIds[i]);
}

void AirplaneVoice::Play(Sound sound)
{
    Sample* sample = mSamples[sound];
    // The line is asked for only when there is a sample, so a silent sound creates no line.
    Line* line = sample ? Get_Line() : nullptr;
    if (line)
        line->Play(*sample, 1.0f, Is_Voice(sound) ? mPitch : 1.0f, 0.0f);
}

AirplaneVoice::Sound AirplaneVoice::Talk_Of_Mood(int mood)
{
    static constexpr Sound talks[] = {Talk_Happy, Talk_Normal, Talk_Upset, Talk_Mad};
    // Moods out of range are clamped: -2 gives Talk_Happy and 7 gives Talk_Mad.
    return talks[mood < 0 ? 0 : mood > 3 ? 3 : mood];
}

void AirplaneVoice::Follow(float x, float screen_width)
{
    // For example, x 200 on an 800 wide screen pans to 200/800 - 0.5 = -0.25. A zero width is
    // skipped rather than divided by.
    if (mLine && screen_width > 0.0f)
        mLine->Set_Panning(x / screen_width - 0.5f);
}

bool AirplaneVoice::Is_Voice(Sound sound)
{
    // Relies on the enum order: the four talks, Cannot, both whistles, Loading and Unloading take
    // the airplane's pitch.
    return sound <= Unloading;
}

// The line is made on the first sound, below the game's effects line, so an
// airplane that never speaks costs the mixer nothing.
Line* AirplaneVoice::Get_Line()
{
    if (!mLine)
        if (Line* effects = GameServices::Get().Get_SFX_Line())
            mLine = &effects->Create_Line();
    return mLine;
}
