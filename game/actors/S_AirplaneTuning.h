#pragma once

#include "engine/core/Service.h"
#include "engine/core/console/ConsoleVariable.h"

// The tuning values of airplanes and of the tyre smoke they leave, which the
// console and the configuration files set by name. One set for every
// airplane of the level, so it lives as a service: it has to exist before
// the configuration is read at start-up.
class S_AirplaneTuning : public Service<S_AirplaneTuning>
{
public:
    static void Solve_Dependencies();

    // Speeds in pixels per second, accelerations in pixels per second².
    ConsoleVariable<float> mInAirSpeed{u"Airplane::InAirSpeed", 70.0f};
    ConsoleVariable<float> mLandingSpeed{u"Airplane::LandingSpeed", 150.0f};
    ConsoleVariable<float> mMaxSpeed{u"Airplane::MaxSpeed", 70.0f};
    ConsoleVariable<float> mAcceleration{u"Airplane::Acceleration", 60.0f};
    ConsoleVariable<float> mLaunchingAcceleration{u"Airplane::LaunchingAcceleration", 120.0f};
    // Degrees per second.
    ConsoleVariable<float> mEyebrowsSpeed{u"Airplane::EyebrowsSpeed", 60.0f};
    // Seconds between blinks, and how long the eyes stay shut.
    ConsoleVariable<float> mMinBlinkTime{u"Airplane::MinBlinkTime", 2.0f};
    ConsoleVariable<float> mMaxBlinkTime{u"Airplane::MaxBlinkTime", 5.0f};
    ConsoleVariable<float> mBlinkingTime{u"Airplane::BlinkingTime", 0.15f};
    // Seconds between the black puffs of an airplane that needs repairs.
    ConsoleVariable<float> mBlackSmokeTime{u"Airplane::BlackSmokeTime", 0.3f};
    // Propeller frames per second.
    ConsoleVariable<float> mPropellersSpeed{u"Airplane::PropellersSpeed", 20.0f};
    // Kept for the configuration files that name them; nothing reads them.
    ConsoleVariable<int> mLeavingMadPoints{u"Airplane::LeavingMadPoints", 20};
    ConsoleVariable<bool> mFreeWaiting{u"GamePlay::FreeWaiting", false};
    // A standing airplane passes over stop spots it no longer needs.
    ConsoleVariable<bool> mSkipNoNeededPlaces{u"GamePlay::SkipNoNeededPlaces", true};
    // An unloaded airplane with nothing else to do loads at the same gate.
    ConsoleVariable<bool> mAutoLoading{u"GamePlay::AutoLoading", true};

    // Tyre smoke: puffs per second at rest, and more per pixel per second.
    ConsoleVariable<float> mSmokeDensity{u"Smoke::Density", 20.0f};
    ConsoleVariable<float> mSmokeDensityOverSpeed{u"Smoke::DensityOverSpeed", 0.1f};

private:
    friend class Service<S_AirplaneTuning>;
    S_AirplaneTuning();
    ~S_AirplaneTuning();
};
