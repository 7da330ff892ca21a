#pragma once

#include "engine/core/math/Color.h"
#include "engine/core/math/Transform.h"
#include "tools/preview/DataTree.h"
#include "tools/preview/scene/Sprites.h"

#include <functional>
#include <memory>
#include <map>
#include <string>
#include <vector>

// What the preview draws, read from the game's data and drawn by the
// game's drawing rules: airplanes from the airplane table, runways and gates
// from theirs at the places the stage script gives, still images of the
// script, queue flags and the in-game interface.

struct Palette
{
    Color a[9];
    Color b[9];
};
// Palette 0 of the base-colour script; grey ramps when it is not there.
Palette Read_Palette(const std::string& data_dir);

// One airplane on the field, in the state the drawing needs.
struct PlaneState
{
    int type = 1;
    float x = 0, y = 0;      // ground position
    float altitude = 0;
    float heading = 180;     // degrees, 0 east, 90 towards the viewer
    int colour = 1;
    int mouth = 1;
    bool female = false;
    bool selected = false;
    bool dirty = false;
    bool eyes_closed = false;
    bool pontoons = false;
    float energy = 1.0f;
    float scale = 1.0f;      // the sheet draws smaller airplanes
    bool indicators = true;
    const char* passenger = nullptr; // "PREGNANT", "ORGANBAG", "PRESIDENT"
    int thought = -1;                // INDICATORS.ICONS.%d
    int queue_icon = -1;             // INDICATORS.THOUGHT_ICONS.%d of the front order
    int propeller_frame = 0;
};

class Screen;

class Field
{
public:
    Field(Sprites& sprites, Screen& screen, const std::string& data_dir);

    // One thing to draw at a depth; the field draws them back to front.
    void Add(float depth, std::function<void()> draw) { mLayer.push_back({depth, std::move(draw)}); }
    // Still images, runways and gates of the stage script; the places' state
    // for the picture: `busy_gate` unloads, `glow_gate` flashes in `glow`.
    void Add_Stage(const std::string& script, int busy_gate, int glow_gate, const Color& glow, int multiplier_gate);
    void Add_Plane(const PlaneState& plane);
    // A numbered queue flag at a place's node in an airplane's colour.
    void Add_Flag(float x, float y, int colour, int number);
    void Draw();

    // The in-game interface over the field.
    // `bars_reached` of the five score bars, `fraction` of the way to the
    // next, `time_left` of the level (0..1); both improvement buttons ready.
    void Draw_Hud(int score, int bars_reached, float fraction, float time_left);

    const Palette& Colours() const { return mPalette; }
    // Node of the gate with letter index `gate` / runway `number` of the stage.
    bool Gate_Node(int gate, float& x, float& y) const;
    bool Runway_Node(int number, float& x, float& y) const;

private:
    struct Item
    {
        float depth;
        std::function<void()> draw;
    };
    struct PlaneArt;
    const PlaneArt* Art(int type);
    void Draw_Plane(const PlaneState& plane);
    void Draw_Plane_Indicators(const PlaneState& plane, const PlaneArt& art);
    Surface* Get(const std::string& id) { return mSprites.Get(id); }
    void Draw_Hud_Band(int bars_reached, float fraction);
    void Draw_Clock(float time_left);

    Sprites& mSprites;
    Screen& mScreen;
    std::string mData;
    Palette mPalette;
    std::vector<std::string> mStillImages;
    std::vector<Item> mBackground; // plain still images, drawn first in script order
    std::vector<Item> mLayer;      // depth-sorted objects
    std::map<int, std::shared_ptr<PlaneArt>> mArt;
    std::map<int, std::pair<float, float>> mGateNodes;
    std::map<int, std::pair<float, float>> mRunwayNodes;
    float mThresholds[5] = {1000, 2000, 3000, 4000, 5000}; // score bars of stage 1's first level
};
