#include "engine/core/Exception.h"
#include "engine/graphics/image/Image.h"
#include "engine/graphics/image/ImageFile.h"
#include "engine/platform/os/DirectoryID.h"
#include "game/actors/Airplane.h"
#include "game/actors/AirplaneRenderer.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/shell/GameMain.h"
#include "support/ArtScreen.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>

namespace {

using R = AirplaneRenderer;

constexpr float kEps = 1e-4f;

void Expect_Near(const Vector2f& actual, const Vector2f& expected)
{
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
}

// ---- The patience meter ------------------------------------------------------

TEST(AirplaneRendererRules, EnergyMeterFramesFlickerTowardsTheLowerStep)
{
    struct Case
    {
        float energy;
        bool shown;
        int under, over;
        float over_opacity;
    } cases[] = {
        {-0.01f, false, 0, 0, 0.0f},        // patience gone: no meter at all
        {1.3f, true, 7, 7, 0.0f},           // a new airplane: the full frame
        {1.0f, true, 7, 7, 0.0f},           // 8 x 1 is held below 8
        {6.75f / 8, true, 6, 6, 0.0f},      // upper half of a step: its own frame
        {6.5f / 8, true, 6, 6, 0.0f},       // exactly half way counts as the upper half
        {5.25f / 8, true, 4, 5, 0.5f},      // lower half: the step below, this one half over it
        {(3 + 1.0f / 14) / 8, true, 2, 3, 1.0f}, // the flicker at its peak
        {4.0f / 8, true, 3, 4, 0.0f},       // right on a step
        {0.0f, true, 0, 0, 0.0f},           // the lowest frame has none below it
        {0.02f, true, 0, 0, 0.24f},        // f = 0.16: the triangle of 2.24
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.energy);
        const R::EnergyFrames frames = R::Energy_Frames(c.energy);
        EXPECT_EQ(frames.shown, c.shown);
        if (!c.shown)
            continue;
        EXPECT_EQ(frames.under, c.under);
        EXPECT_EQ(frames.over, c.over);
        EXPECT_NEAR(frames.over_opacity, c.over_opacity, 1e-3f);
    }
}

TEST(AirplaneRendererRules, MeterAndPassengerStandSideBySideUnderTheWheels)
{
    const Vector2f drawn(300, 200);
    Expect_Near(R::Energy_Position(drawn, true, false, 12), {300, 212});
    Expect_Near(R::Energy_Position(drawn, false, false, 12), {300, 212});
    // With a special passenger the meter moves aside for the icon.
    Expect_Near(R::Energy_Position(drawn, true, true, 12), {284, 212});
    Expect_Near(R::Passenger_Position(drawn, true, 12), {336, 212});
    Expect_Near(R::Energy_Position(drawn, false, true, 12), {316, 212});
    Expect_Near(R::Passenger_Position(drawn, false, 12), {264, 212});
}

// ---- Thought bubble and queue trail ------------------------------------------

TEST(AirplaneRendererRules, BubbleHangsBelowInTheAirAndTurnsLeftAtTheRightEdge)
{
    struct Case
    {
        float x;
        bool landed, facing_left;
        Vector2f centre;
        bool mirrored, upside_down;
    } cases[] = {
        {100, false, true, {170, 135}, false, true},  // in the air: below and to the right
        {730, false, false, {800, 135}, false, true}, // the right edge does not matter up there
        {400, true, true, {470, 10}, false, false},   // landed: above
        {719.5f, true, true, {789.5f, 10}, false, false},
        {720, true, true, {675, 67}, true, false},    // y + 12 - 45
        {730, true, true, {685, 67}, true, false},
        {730, true, false, {715, 77}, true, false},   // y + 12 - 35
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << (c.landed ? " landed" : " flying")
                                        << (c.facing_left ? " left" : " right"));
        const R::BubblePlacement bubble = R::Place_Bubble({c.x, 100}, c.landed, c.facing_left, 12);
        Expect_Near(bubble.centre, c.centre);
        EXPECT_EQ(bubble.mirrored, c.mirrored);
        EXPECT_EQ(bubble.upside_down, c.upside_down);
    }
}

TEST(AirplaneRendererRules, BubbleFadesInAboveAQuarterAndPopsJustAfterARefusal)
{
    EXPECT_EQ(R::Bubble_Opacity(0.0f), 0.0f);
    EXPECT_EQ(R::Bubble_Opacity(0.25f), 0.0f);
    EXPECT_NEAR(R::Bubble_Opacity(0.625f), 0.5f, kEps);
    EXPECT_NEAR(R::Bubble_Opacity(1.0f), 1.0f, kEps);

    struct Case
    {
        float timer;
        bool shown;
        float scale, opacity;
    } cases[] = {
        {2.0f, false, 0, 0},  // the refusal has just set the timer to 2
        {1.8f, false, 0, 0},
        {1.75f, true, 1.45f, 0.9f * 0.5f},
        {1.55f, true, 1.25f, 0.5f * 0.5f},
        {1.3f, false, 0, 0},
        {0.5f, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timer);
        const R::NagPop nag = R::Nag_Pop(c.timer, 0.5f);
        EXPECT_EQ(nag.shown, c.shown);
        if (c.shown) {
            EXPECT_NEAR(nag.scale, c.scale, kEps);
            EXPECT_NEAR(nag.opacity, c.opacity, kEps);
        }
    }
    EXPECT_FALSE(R::Nag_Pop(1.5f, 0.0f).shown) << "no pop over a bubble that is not there";
}

TEST(AirplaneRendererRules, QueueTrailBubblesAppearFromTheAirplaneOutwardsThenTheIcon)
{
    EXPECT_FALSE(R::Queue_Trail({100, 300}, 0.25f).shown);

    struct Case
    {
        float amount;
        std::array<float, 4> bubbles; // D (nearest the airplane), C, B, A
        float icon;
    } cases[] = {
        {0.3f, {0.5f, 0, 0, 0}, 0},
        {0.5f, {1, 0.5f, 0, 0}, 0},
        {0.7f, {1, 1, 0.5f, 0}, 0},
        {0.8f, {1, 1, 1, 0}, 0.2f},
        {0.9f, {1, 1, 1, 0.5f}, 0.6f},
        {1.0f, {1, 1, 1, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const R::QueueTrail trail = R::Queue_Trail({100, 300}, c.amount);
        ASSERT_TRUE(trail.shown);
        for (size_t i = 0; i < 4; ++i)
            EXPECT_NEAR(trail.bubble_opacity[i], c.bubbles[i], kEps) << "bubble " << i;
        EXPECT_NEAR(trail.icon_opacity, c.icon, kEps);
    }

    const R::QueueTrail trail = R::Queue_Trail({100, 300}, 1.0f);
    Expect_Near(trail.base, {167, 225});
    Expect_Near(trail.bubble_position[0], {135, 257});
    Expect_Near(trail.bubble_position[1], {145, 257});
    Expect_Near(trail.bubble_position[2], {157, 251});
    Expect_Near(trail.bubble_position[3], {167, 225});
    // Near the right edge the trail rises more steeply.
    Expect_Near(R::Queue_Trail({729, 300}, 1.0f).base, {796, 225});
    Expect_Near(R::Queue_Trail({730, 300}, 1.0f).base, {760, 205});
}

// ---- Glow, shadow, dirt ------------------------------------------------------

TEST(AirplaneRendererRules, SelectionGlowPulsesToWhiteAndShrinksInOnlyWhileFlashing)
{
    const Color blue(0.2f, 0.4f, 0.8f, 1.0f);
    const float peak = std::numbers::pi_v<float> / 24; // sin(12 t) = 1
    const float trough = 3 * peak;                     // sin(12 t) = -1

    R::Glow glow = R::Selection_Glow(blue, 1.0f, peak, true, true);
    EXPECT_NEAR(glow.colour.r, 1.0f, kEps);
    EXPECT_NEAR(glow.colour.b, 1.0f, kEps);
    glow = R::Selection_Glow(blue, 1.0f, trough, true, true);
    EXPECT_NEAR(glow.colour.r, 0.2f, kEps);
    EXPECT_NEAR(glow.colour.g, 0.4f, kEps);
    glow = R::Selection_Glow(blue, 1.0f, 0.0f, true, true); // w = 0.5
    EXPECT_NEAR(glow.colour.g, 0.7f, kEps);
    EXPECT_EQ(glow.scale, 1.0f);
    EXPECT_EQ(glow.opacity, 1.0f);

    struct Case
    {
        float fader;
        bool highlighted, flashing;
        float scale;
    } cases[] = {
        {0.25f, true, true, 1.75f},  // lighting up: closes in from twice the size
        {0.25f, true, false, 1.0f},  // "Flashing" off: never shrinks in
        {0.25f, false, true, 1.0f},  // going out: stays on the airplane
        {1.0f, true, true, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fader << c.highlighted << c.flashing);
        glow = R::Selection_Glow(blue, c.fader, trough, c.highlighted, c.flashing);
        EXPECT_NEAR(glow.scale, c.scale, kEps);
        EXPECT_NEAR(glow.opacity, c.fader, kEps);
        EXPECT_NEAR(glow.colour.b, 0.8f, kEps) << "still in colour";
    }
}

TEST(AirplaneRendererRules, ShadowFadesWithHeightAndDirtIsGoneFourSecondsIntoAWash)
{
    EXPECT_EQ(R::Shadow_Opacity(0), 1.0f);
    EXPECT_NEAR(R::Shadow_Opacity(25), 0.5f, kEps);
    EXPECT_EQ(R::Shadow_Opacity(50), 0.0f);
    EXPECT_EQ(R::Shadow_Opacity(120), 0.0f);

    AirplanePose pose;
    pose.state = Airplane::Standing;
    EXPECT_EQ(R::Dirt_Opacity(pose), 1.0f);
    pose.needs.Set(Need::Washed);
    EXPECT_EQ(R::Dirt_Opacity(pose), 0.0f);

    pose.needs.Set(Need::Washed, false);
    pose.state = Airplane::Washing;
    const std::pair<float, float> wash[] = {{0, 1}, {2, 0.5f}, {3, 0.25f}, {4, 0}, {7, 0}};
    for (auto [t, opacity] : wash) {
        pose.phase_timer = t;
        EXPECT_NEAR(R::Dirt_Opacity(pose), opacity, kEps) << t;
    }
}

// ---- Animation frames and livery ----------------------------------------------

TEST(AirplaneRendererRules, NeighbouringPropellersTurnInOppositePhaseAndWheelsRollThroughThree)
{
    EXPECT_EQ(R::Propeller_Frame(0.0f, 0), 0);
    EXPECT_EQ(R::Propeller_Frame(0.0f, 1), 1);
    EXPECT_EQ(R::Propeller_Frame(0.0f, 2), 0);
    EXPECT_EQ(R::Propeller_Frame(1.5f, 0), 1);
    EXPECT_EQ(R::Propeller_Frame(1.5f, 1), 0);
    EXPECT_EQ(R::Propeller_Frame(1001.2f, 3), 0);

    const std::pair<float, int> wheels[] = {{0, 0}, {1.2f, 1}, {2.99f, 2}, {3.0f, 0}, {-0.5f, 2}};
    for (auto [phase, frame] : wheels)
        EXPECT_EQ(R::Wheel_Frame(phase), frame) << phase;
}

TEST(AirplaneRendererRules, RepaintBlinksBetweenTheNewColourAndTheOld)
{
    PlanesColorPalette palette;
    palette.Set_Color(1, Color(0, 0, 1, 1), Color(0, 0, 0.5f, 1));
    palette.Set_Color(2, Color(1, 0.5f, 0, 1), Color(0.5f, 0.25f, 0, 1));
    AirplanePose pose;
    pose.colour = 2;
    pose.previous_colour = 1;

    struct Case
    {
        float blend;
        float top_r, bottom_b; // red of colour A, blue of colour B
    } cases[] = {
        {0.0f, 1.0f, 0.0f},       // settled: the new colour
        {1.0f, 0.0f, 0.5f},       // just repainted: 7 x 1 is a peak, the old colour
        {2.0f / 7, 1.0f, 0.0f},   // the bottom of a wave: the new colour
        {0.5f / 7, 0.5f, 0.25f},  // half way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.blend);
        pose.colour_blend = c.blend;
        Color top, bottom;
        R::Livery_Colours(palette, pose, top, bottom);
        EXPECT_NEAR(top.r, c.top_r, kEps);
        EXPECT_NEAR(bottom.b, c.bottom_b, kEps);
    }
}

// ---- Drawing ---------------------------------------------------------------------

const std::string kTables = FARHOPS_SOURCE_DIR "/data/tables/";

AirplanePose Busy_Pose(int type, int perspective, bool facing_left)
{
    AirplanePose pose;
    pose.type = type;
    pose.perspective = perspective;
    pose.facing_left = facing_left;
    pose.position = {400, 300};
    pose.female = perspective != 1;
    pose.seaplane = perspective == 2;
    pose.highlighted = true;
    pose.highlight_fader = 0.5f;
    pose.colour = 3;
    pose.previous_colour = 5;
    pose.colour_blend = 0.4f;
    pose.energy = 0.3f;
    pose.passenger = 2;
    pose.thought = 6;
    pose.thought_timer = 1.5f;
    pose.bubble_amount = 1.0f;
    pose.queue_trail_amount = 1.0f;
    return pose;
}

// Without a resource list every picture is missing: the airplane is not
// drawn, but nothing breaks.
TEST(AirplaneRendererDraw, WithoutPicturesDrawsNothingAndBreaksNothing)
{
    S_AirplaneDescriptorTable::Get_Instance()->Load_File(kTables + "airplanes.xml", ABSOLUTE_DIRECTORY);
    Airport airport;
    AirplaneRenderer renderer;
    std::vector<FloatingText> texts(1);
    texts[0].text = u"+100";
    texts[0].font_id = "FONTS.SCORE";
    const int count = S_AirplaneDescriptorTable::Get_Instance()->Get_Count();
    for (int type = 1; type <= count; ++type)
        for (int perspective = 0; perspective < 3; ++perspective)
            for (bool left : {true, false}) {
                AirplanePose pose = Busy_Pose(type, perspective, left);
                pose.floating_texts = &texts;
                pose.needs.Set(Need::Landed, perspective != 0);
                renderer.Draw(pose);
            }
}

// ---- The real art on a real screen ---------------------------------------------

// A headless screen with the game's resource list read from the rendered
// data tree, the airplane pictures, fonts and place icons loaded.
class AirplaneArtTest : public testing::Test
{
protected:
    void SetUp() override
    {
        if (!art.Is_Open())
            GTEST_SKIP() << art.Get_Reason();
        S_AirplaneDescriptorTable::Get_Instance()->Load_File("tables/airplanes.xml", RESOURCES_DIRECTORY);
        ArtScreen::Paint_Base_Colours(airport.Get_Main_Palette_For_Writing());
    }

    std::unique_ptr<Image> Frame(const std::function<void()>& draw) { return art.Frame(kGround, draw); }

    static bool Is_Ground(const Image& image, int x, int y)
    {
        const uint8_t* pixel = image.Get_Row(static_cast<unsigned>(y)) + x * static_cast<int>(image.Get_Bpp() / 8);
        const auto ground = kGround.To_Bytes();
        for (int c = 0; c < 3; ++c)
            if (std::abs(pixel[c] - ground[static_cast<size_t>(c)]) > 8)
                return false;
        return true;
    }

    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 800;
    inline static const Color kGround{0.45f, 0.44f, 0.47f, 1.0f};
    ArtScreen art{kWidth, kHeight, {"AIRPLANES", "PLACES", "FONTS"}};
    Airport airport;
    AirplaneRenderer renderer;
};

// Every type in every perspective, facing either way, stands with its wheels
// (or floats) on its position: the body offset, the mirror and the gear
// offsets agree with the art.
TEST_F(AirplaneArtTest, GearStandsOnThePositionInEveryPerspectiveFacingEitherWay)
{
    for (int perspective = 0; perspective < 3; ++perspective)
        for (bool left : {true, false})
            for (bool seaplane : {false, true}) {
                // The four types side by side, each in a box of its own;
                // high enough for no shadow, so the lowest pixel is the gear's.
                auto pose_of = [&](int type) {
                    AirplanePose pose;
                    pose.type = type;
                    pose.perspective = perspective;
                    pose.facing_left = left;
                    pose.seaplane = seaplane;
                    pose.colour = 1;
                    pose.needs.Set(Need::Washed);
                    pose.energy = -1; // no meter under the wheels
                    pose.position = {160.0f + 320.0f * static_cast<float>(type - 1), 460};
                    pose.altitude = 60;
                    return pose;
                };
                std::unique_ptr<Image> image = Frame([&] {
                    for (int type = 1; type <= 4; ++type)
                        renderer.Draw(pose_of(type));
                });
                ASSERT_TRUE(image);
                for (int type = 1; type <= 4; ++type) {
                    SCOPED_TRACE(testing::Message() << "type " << type << " perspective " << perspective
                                                    << (left ? " left" : " right") << (seaplane ? " floats" : ""));
                    const int box = 320 * (type - 1);
                    int lowest = -1, leftmost = kWidth, rightmost = -1;
                    for (int y = 250; y < 520; ++y)
                        for (int x = box; x < box + 320; ++x)
                            if (!Is_Ground(*image, x, y)) {
                                lowest = y;
                                leftmost = std::min(leftmost, x);
                                rightmost = std::max(rightmost, x);
                            }
                    ASSERT_GE(lowest, 0) << "nothing drawn";
                    EXPECT_NEAR(lowest, 400, 3);
                    // Centred on its position, give or take the nose and tail.
                    EXPECT_NEAR((leftmost + rightmost) / 2.0f, box + 160.0f, 12.0f);
                }
            }
}

// The sheet to look at: every type, each perspective facing both ways, both
// sexes, moods from delighted to furious, in the air and landed, with the
// bubble, its refusal pop, the queue trail, the glow, passengers and dirt.
// Written to the test home, and to $FARHOPS_AIRPLANE_SHEET when set.
TEST_F(AirplaneArtTest, DrawsTheSheet)
{
    struct Mood
    {
        int mouth;
        float brows;
        float energy;
    };
    const Mood moods[] = {{0, 0, 1.1f}, {1, 0, 0.8f}, {2, 10, 0.45f}, {4, 25, 0.12f}};
    const float columns[] = {95, 275, 455, 635, 815, 995, 1175};
    // The front order's icon, as the places look it up.
    auto place_icon = [](int number) {
        return S_GameMain::Get_Instance()->Get_Resources().Get_Surface("INDICATORS.THOUGHT_ICONS." +
                                                                        std::to_string(number));
    };
    std::vector<std::vector<FloatingText>> texts(4, std::vector<FloatingText>(1));

    std::unique_ptr<Image> image = Frame([&] {
        for (int type = 1; type <= 4; ++type) {
            const float ground = 175.0f + 200.0f * static_cast<float>(type - 1);
            for (int column = 0; column < 7; ++column) {
                AirplanePose pose;
                pose.type = type;
                pose.position = {columns[column], ground};
                pose.colour = 1 + (type * 3 + column) % 8;
                pose.perspective = std::min(column / 2, 2);
                pose.facing_left = column % 2 == 0;
                pose.female = column % 2 == 1;
                const Mood& mood = moods[static_cast<size_t>((column + type) % 4)];
                pose.mouth_frame = mood.mouth;
                pose.eyebrow_angle = mood.brows;
                pose.energy = mood.energy;
                pose.needs.Set(Need::Landed);
                pose.needs.Set(Need::Washed);
                pose.propeller_phase = static_cast<float>(column);
                pose.wheel_phase = static_cast<float>(type);
                pose.pupil_offset = {column % 3 - 1.0f, 0.0f};
                switch (column) {
                case 0: // waiting at the gate, wants to unload
                    pose.thought = 1, pose.bubble_amount = 1;
                    break;
                case 1: // queued orders, a runway in front
                    pose.queue_trail_amount = 1, pose.front_order_icon = place_icon(0);
                    break;
                case 2: // selected, with a president aboard
                    pose.highlighted = true, pose.highlight_fader = 1, pose.highlight_time = 0.1f;
                    pose.passenger = 1;
                    break;
                case 3: // dirty, eyes shut, expecting
                    pose.needs.Set(Need::Washed, false), pose.eyes_closed = true, pose.passenger = 2;
                    break;
                case 4: // at the right edge, just refused an order
                    pose.thought = 5, pose.bubble_amount = 1, pose.thought_timer = 1.7f;
                    break;
                case 5: // a seaplane, its trail half grown, with points rising
                    pose.seaplane = true, pose.queue_trail_amount = 0.85f, pose.front_order_icon = place_icon(5);
                    texts[static_cast<size_t>(type - 1)][0] = {u"+150", "FONTS.SCORE", {pose.position.x, ground - 110}, 1};
                    pose.floating_texts = &texts[static_cast<size_t>(type - 1)];
                    break;
                case 6: // still in the air, nose up, hovered, wants to land
                    pose.needs.Set(Need::Landed, false), pose.altitude = 40, pose.pitch = 8, pose.hover = 1;
                    pose.thought = 0, pose.bubble_amount = 1, pose.passenger = 3, pose.perspective = 0;
                    pose.position.y -= 60;
                    break;
                }
                renderer.Draw(pose);
            }
        }
    });
    ASSERT_TRUE(image);
    const std::string path = TestHome::Path() + "airplanes-drawn.png";
    ASSERT_TRUE(ImageFile::Save(*image, path, ABSOLUTE_DIRECTORY, 90));
    if (const char* copy = std::getenv("FARHOPS_AIRPLANE_SHEET")) {
        ASSERT_TRUE(ImageFile::Save(*image, copy, ABSOLUTE_DIRECTORY, 90));
    }
}

} // namespace
