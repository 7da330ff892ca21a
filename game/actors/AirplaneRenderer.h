#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "game/actors/AirplanePose.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <utility>

class AirplaneDescriptor;
class CachedFontTT;
class PlanesColorPalette;
class Surface;

// Draws one airplane from its pose: the cartoon body in its perspective with
// the face, gear or floats and propellers, then the indicators around it
// (passenger, patience, thought bubble, queue trail, floating texts).
//
// Pictures are looked up by id once per airplane type and sex and kept; a
// picture the resource list does not declare (a unit test runs without one,
// a type not drawn yet) is simply left out.
class AirplaneRenderer
{
public:
    AirplaneRenderer();
    ~AirplaneRenderer();
    AirplaneRenderer(const AirplaneRenderer&) = delete;
    AirplaneRenderer& operator=(const AirplaneRenderer&) = delete;

    void Draw(const AirplanePose& pose);

    // Drops the pictures looked up so far: after a saved game was read back,
    // or when the resource groups or the airplane table changed.
    void Forget_Resources();

    // ---- The rules of the indicators -------------------------------------

    // 0 -> 1 -> 0 over every two units of `value`.
    static float Triangle_Wave(float value);

    // The patience meter: frame `under` fully, then frame `over` with
    // `over_opacity` on top (the two are one frame apart while the meter
    // flickers towards the next lower step).
    struct EnergyFrames
    {
        bool shown = false;
        int under = 0;
        int over = 0;
        float over_opacity = 0.0f;
    };
    static EnergyFrames Energy_Frames(float energy);

    // Where the meter and the special passenger stand, from the drawn
    // position (x, y - altitude).
    static Vector2f Energy_Position(const Vector2f& drawn, bool facing_left, bool has_passenger, float energy_y);
    static Vector2f Passenger_Position(const Vector2f& drawn, bool facing_left, float energy_y);

    // The thought bubble: upside down below the airplane while it is still in
    // the air, above it once landed, turned to its left at the right edge.
    struct BubblePlacement
    {
        Vector2f centre;
        bool mirrored = false;
        bool upside_down = false;
    };
    static BubblePlacement Place_Bubble(const Vector2f& drawn, bool landed, bool facing_left, float energy_y);
    // 0 up to an amount of 0.25, then linearly to 1.
    static float Bubble_Opacity(float amount);
    // The pop over the bubble in the first moments after a refusal.
    struct NagPop
    {
        bool shown = false;
        float scale = 0.0f;
        float opacity = 0.0f;
    };
    static NagPop Nag_Pop(float thought_timer, float bubble_opacity);

    // The queue trail: small bubbles D, C, B, A from the airplane outwards,
    // then the front order's place icon at the base point.
    struct QueueTrail
    {
        bool shown = false;
        Vector2f base;
        std::array<Vector2f, 4> bubble_position{}; // D, C, B, A
        std::array<float, 4> bubble_opacity{};
        float icon_opacity = 0.0f;
    };
    static QueueTrail Queue_Trail(const Vector2f& drawn, float amount);

    // The selection glow: pulsing between the airplane's colour and white,
    // shrinking onto the airplane as it lights up when "Flashing" is on.
    struct Glow
    {
        Color colour;
        float scale = 1.0f;
        float opacity = 0.0f;
    };
    static Glow Selection_Glow(const Color& colour, float fader, float time, bool highlighted, bool flashing);

    static float Shadow_Opacity(float altitude);
    // The dirt: gone when washed, fading over the first 4 seconds of a wash.
    static float Dirt_Opacity(const AirplanePose& pose);

    // Propeller `number` of a perspective turns half a turn behind its
    // neighbour; the wheels roll through three frames.
    static int Propeller_Frame(float phase, int number);
    static int Wheel_Frame(float phase);

    // The colour pair of the livery, blended towards the previous colour
    // while the repaint blink runs.
    static void Livery_Colours(const PlanesColorPalette& palette, const AirplanePose& pose, Color& top,
                               Color& bottom);

private:
    static constexpr int kPerspectives = 3;
    static constexpr int kPropellers = 4;
    static constexpr int kMouthFrames = 18;
    static constexpr int kEnergyFrames = 8;
    static constexpr int kThoughtIcons = 9;
    static constexpr int kWheelFrames = 3;

    // The pictures of one airplane type for one sex.
    struct TypeArt
    {
        Surface* shadow = nullptr;
        Surface* front = nullptr;
        Surface* colour = nullptr;
        Surface* dirt = nullptr;
        Surface* remark = nullptr;
        Surface* eyes_opened = nullptr;
        Surface* eyes_closed = nullptr;
        std::array<std::array<Surface*, kWheelFrames>, kPerspectives> rail{};
        std::array<Surface*, kPerspectives> rail_remark{};
        std::array<Surface*, kPerspectives> pantoons{};
        std::array<Surface*, kPerspectives> pantoons_remark{};
        std::array<std::array<std::array<Surface*, 2>, kPropellers>, kPerspectives> propellers{};
        Surface* left_brow = nullptr;
        Surface* right_brow = nullptr;
        Surface* left_brow_remark = nullptr;
        Surface* right_brow_remark = nullptr;
    };
    // The pictures every airplane shares.
    struct SharedArt
    {
        std::array<Surface*, kMouthFrames> mouths{};
        Surface* eyelash = nullptr;
        Surface* eyelash_remark = nullptr;
        std::array<Surface*, kEnergyFrames> energy{};
        Surface* globe = nullptr;
        Surface* globe_nag = nullptr;
        std::array<Surface*, kThoughtIcons> icons{};
        std::array<Surface*, 4> trail{}; // D, C, B, A
        std::array<Surface*, 4> passengers{}; // by passenger code; 0 has none
    };

    // Everything one Draw works with.
    struct Frame
    {
        const AirplanePose& pose;
        const AirplaneDescriptor& record;
        const TypeArt& art;
        const SharedArt& shared;
        Transform body;  // the airplane transform
        Vector2f drawn;  // (x, y - altitude)
    };

    static Surface* Find_Surface(const std::string& id);
    const TypeArt& Type_Art(int type, bool female, const AirplaneDescriptor& record);
    const SharedArt& Shared_Art();
    CachedFontTT* Font(const std::string& id);

    static Transform Body_Transform(const AirplanePose& pose, const AirplaneDescriptor& record);
    static Transform Shadow_Transform(const AirplanePose& pose, const AirplaneDescriptor& record);

    void Draw_Shadow(const Frame& frame) const;
    void Draw_Glow(const Frame& frame) const;
    void Draw_Propellers(const Frame& frame, bool back) const;
    void Draw_Gear(const Frame& frame) const;
    void Draw_Livery(const Frame& frame) const;
    void Draw_Eyebrows(const Frame& frame) const;
    void Draw_Face(const Frame& frame) const;
    void Draw_Passenger_And_Energy(const Frame& frame) const;
    void Draw_Bubble(const Frame& frame) const;
    void Draw_Queue_Trail(const Frame& frame) const;
    void Draw_Floating_Texts(const AirplanePose& pose);

    std::map<std::pair<int, bool>, TypeArt> mTypeArt;
    std::optional<SharedArt> mSharedArt;
    std::map<std::string, CachedFontTT*> mFonts;
};
