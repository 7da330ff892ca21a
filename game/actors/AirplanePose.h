#pragma once

#include "engine/core/math/Vector2.h"
#include "game/actors/FloatingText.h"
#include "game/actors/NeedFlags.h"

#include <vector>

class Surface;

// Everything the drawing of an airplane reads, taken from the airplane each
// frame: where it is and how it is turned, its face, its gear and its
// indicators. The airplane fills it; the renderer only looks.
struct AirplanePose
{
    int type = 0;                 // descriptor type
    bool female = false;
    Vector2f position;            // on the ground
    float altitude = 0.0f;        // drawn at (x, y - altitude)
    float pitch = 0.0f;           // degrees, positive lifts the nose
    int perspective = 0;          // 0 side, 1 towards the viewer, 2 from behind
    bool facing_left = true;      // mirrored when false
    float hover = 0.0f;           // 0..1
    bool highlighted = false;     // the highlight flag (selected, or a hovered improvement aims at it)
    float highlight_fader = 0.0f; // 0..1; the glow shows while above 0
    float highlight_time = 0.0f;  // seconds since the highlight came on (the glow pulses by it)
    int colour = 0;               // 0..8
    int previous_colour = 0;
    float colour_blend = 0.0f;    // 1 right after a repaint, falls to 0
    float energy = 1.3f;          // raw patience, -0.3..1.3
    int mouth_frame = 0;          // 0..17
    float eyebrow_angle = 0.0f;   // degrees; the inner ends of the brows go down as it grows
    bool eyes_closed = false;     // blinking
    Vector2f pupil_offset;        // -1..1 on each axis, times the record's Movement
    float propeller_phase = 0.0f; // frames turned: grows by "Airplane::PropellersSpeed" per second
    float gear_amount = 1.0f;     // 1 down, 0 up
    float wheel_phase = 0.0f;     // 0..3, the rolling wheels' frame
    bool seaplane = false;        // floats instead of the landing gear
    NeedFlags needs;              // Landed turns the bubble upright, Washed hides the dirt
    int state = 0;                // the airplane's state number
    float phase_timer = 0.0f;     // seconds in the state (the wash reads it)
    int passenger = 0;            // 0 none, 1 president, 2 pregnant, 3 organ
    // Icon "INDICATORS.ICONS.<thought>" (0..8) in the bubble: keep the last
    // shown thought while the bubble fades out. Outside 0..8 the bubble is empty.
    int thought = -1;
    float thought_timer = 0.0f;   // the refusal pop shows while it is between 1.3 and 1.8
    float bubble_amount = 0.0f;   // 0..1; the bubble shows above 0.25
    float queue_trail_amount = 0.0f; // 0..1; the trail shows above 0.25
    Surface* front_order_icon = nullptr; // thought icon of the front order's place, or null
    const std::vector<FloatingText>* floating_texts = nullptr;
};
