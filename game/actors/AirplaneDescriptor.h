#pragma once

#include "engine/core/math/Vector2.h"
#include "engine/core/xml/XMLParser.h"

#include <array>
#include <string>

// One airplane type: its artwork and face layout, its voice, what it pays
// at each place, how long each service takes and how fast its patience
// runs out.
//
// An airplane is drawn in one of three perspectives (0 side view, 1 turned
// towards the viewer, 2 seen from behind); the face parts, gear, floats and
// propellers give one value per perspective.
class AirplaneDescriptor
{
public:
    static constexpr int kPerspectives = 3;
    static constexpr int kPropellersPerPerspective = 4;

    // A mouth or the eyes in one perspective.
    struct FacePart
    {
        Vector2f offset;
        bool visible = false;
    };
    // Landing gear or floats in one perspective: image, glow silhouette, offset.
    struct Gear
    {
        std::string resource;
        std::string resource_remark;
        Vector2f offset;
    };
    // One propeller slot of a perspective; `used` when the table gave it.
    struct Propeller
    {
        bool used = false;
        Vector2f offset;
        int type = 0; // images "PLANE.PROPELLERS.TYPE%d.%d"
        bool back = false; // drawn behind the body
    };
    struct Eyebrows
    {
        Vector2f left; // the brow nearer the nose
        Vector2f right;
        bool flip = false;
    };
    struct Eyelashes
    {
        Vector2f left;
        Vector2f right;
    };
    // Voice pitch by sex and the sound of each moment. The talk, loading,
    // unloading and whistle ids are formats whose %s is "MALE" or "FEMALE".
    struct Sounds
    {
        float male_pitch = 0.0f;
        float female_pitch = 0.0f;
        std::string talk_happy, talk_normal, talk_upset, talk_mad;
        std::string in, out, cannot, landing, going_out, launching, touching_land;
        std::string loading, unloading, whistle1, whistle2;
    };

    // Reads a "Plane" entry. Throws "AirplaneDescriptor table corrupted"
    // when MaleEnergyFallTime is absent or not above 0, and the child's own
    // text for a broken face part, gear or propeller list.
    void Read(XMLParserASCII& parser);

    // Information display of a new type.
    const std::string& Get_Info_Image() const { return mInfoImage; }
    const std::string& Get_Name() const { return mName; }
    const std::string& Get_Description() const { return mDescription; }
    const std::string& Get_Patience() const { return mPatience; }
    const std::string& Get_Loading_Speed() const { return mLoadingSpeed; }
    int Get_Passengers() const { return mPassengers; }

    // Base points paid by each kind of place; the leaving points are taken
    // away when the airplane leaves in anger.
    int Get_Gate_Points() const { return mGatePoints; }
    int Get_Hangar_Points() const { return mHangarPoints; }
    int Get_Gas_Station_Points() const { return mGasStationPoints; }
    int Get_Luggage_Points() const { return mLuggagePoints; }
    int Get_Washing_Points() const { return mWashingPoints; }
    int Get_Runway_Points() const { return mRunwayPoints; }
    int Get_Leaving_Points() const { return mLeavingPoints; }

    // Service times in seconds.
    float Get_Loading_Time() const { return static_cast<float>(mLoadingTime); }
    float Get_Servicing_Time() const { return static_cast<float>(mServicingTime); }
    float Get_Luggage_Loading_Time() const { return static_cast<float>(mLuggageLoadingTime); }
    float Get_Fueling_Time() const { return static_cast<float>(mFuelingTime); }

    // Patience lost per second: the reciprocal of the fall time.
    float Get_Energy_Fall_Rate(bool female) const { return female ? mFemaleEnergyFallRate : mMaleEnergyFallRate; }

    const std::string& Get_Shadow_Resource() const { return mShadowResource; }
    const std::string& Get_Front_Resource() const { return mFrontResource; }
    const std::string& Get_Color_Resource() const { return mColorResource; }
    const std::string& Get_Dirt_Resource() const { return mDirtResource; }
    float Get_Desp_Y() const { return mDespY; }
    float Get_Energy_Var_Y_Desp() const { return mEnergyVarYDesp; }
    const std::string& Get_Remark_Resource() const { return mRemarkResource; }
    const std::string& Get_Opened_Eyes_Resource() const { return mOpenedEyesResource; }
    const std::string& Get_Closed_Eyes_Resource() const { return mClosedEyesResource; }

    // Per perspective, 0..2.
    const FacePart& Get_Mouth(int perspective) const { return mMouth.at(Index(perspective)); }
    const FacePart& Get_Eyes(int perspective) const { return mEyes.at(Index(perspective)); }
    const Gear& Get_Rail(int perspective) const { return mRail.at(Index(perspective)); }
    const Gear& Get_Pantoons(int perspective) const { return mPantoons.at(Index(perspective)); }
    const Eyebrows& Get_Eyebrows(int perspective) const { return mEyebrows.at(Index(perspective)); }
    const Eyelashes& Get_Eyelashes(int perspective) const { return mEyelashes.at(Index(perspective)); }
    // `number` 0..3.
    const Propeller& Get_Propeller(int perspective, int number) const
    {
        return mPropellers.at(Index(perspective)).at(Index(number));
    }

    // How far the pupils move.
    float Get_Eyes_Movement() const { return mEyesMovement; }
    // False: the gear is retracted in the air.
    bool Is_Rail_Always_Down() const { return mRailAlwaysDown; }
    bool Draws_Eyebrows_First_When_Turned_Back() const { return mDrawEyebrowsFirstWhenTurnedBack; }
    const Sounds& Get_Sounds() const { return mSounds; }

private:
    static size_t Index(int i) { return static_cast<size_t>(i); }
    void Read_Attributes(const XMLParserASCII& parser);
    void Read_Energy_Fall_Times(const XMLParserASCII& parser);
    void Read_Body(const XMLParserASCII& parser);
    void Read_Sounds(const XMLParserASCII& parser);
    void Read_Propeller(const XMLParserASCII& parser, int perspective);

    std::string mInfoImage;
    std::string mName;
    std::string mDescription;
    std::string mPatience;
    std::string mLoadingSpeed;
    int mPassengers = 0;
    int mGatePoints = 0;
    int mHangarPoints = 0;
    int mGasStationPoints = 0;
    int mLuggagePoints = 0;
    int mWashingPoints = 0;
    int mRunwayPoints = 0;
    int mLeavingPoints = 0;
    int mLoadingTime = 0;
    int mServicingTime = 0;
    int mLuggageLoadingTime = 0;
    int mFuelingTime = 0;
    float mMaleEnergyFallRate = 0.0f;
    float mFemaleEnergyFallRate = 0.0f;

    std::string mShadowResource;
    std::string mFrontResource;
    std::string mColorResource;
    std::string mDirtResource;
    float mDespY = 0.0f;
    float mEnergyVarYDesp = 0.0f;
    std::string mRemarkResource;
    std::string mOpenedEyesResource;
    std::string mClosedEyesResource;
    std::array<FacePart, kPerspectives> mMouth{};
    float mEyesMovement = 0.0f;
    std::array<FacePart, kPerspectives> mEyes{};
    bool mRailAlwaysDown = false;
    std::array<Gear, kPerspectives> mRail{};
    std::array<Gear, kPerspectives> mPantoons{};
    std::array<std::array<Propeller, kPropellersPerPerspective>, kPerspectives> mPropellers{};
    Sounds mSounds;
    bool mDrawEyebrowsFirstWhenTurnedBack = false;
    std::array<Eyebrows, kPerspectives> mEyebrows{};
    std::array<Eyelashes, kPerspectives> mEyelashes{};
};
