/*
 * Tests how the player's presses become actions on the airport. ClickClassifier alone turns
 * presses into single or double clicks by time and distance. The fixture builds the first stage's
 * field, arrives airplanes, adds fake interface items to the airport's lists and feeds presses
 * through AirportClicks, recording the sounds it plays through the injected player and reading the
 * ClickMarker objects it leaves. Each press is followed by Advance so the double-click clock
 * moves, and the tests cover picking, ordering, queue cancelling, item priority and the pause.
 */
#include "StageOneField.h"
#include "engine/platform/os/DirectoryID.h"
#include "StageOneField.h"
#include "game/actors/Airplane.h"
#include "game/actors/Gate.h"
#include "game/actors/PlaneToPlace.h"
#include "game/actors/Runway.h"
#include "game/actors/S_AirplaneDescriptorTable.h"
#include "game/actors/S_GateDescriptorTable.h"
#include "game/actors/S_RunwayDescriptorTable.h"
#include "game/airport/Airport.h"
#include "game/airport/AirportClicks.h"
#include "game/airport/ClickClassifier.h"
#include "game/hud/InterfaceItem.h"
#include "game/hud/ClickMarker.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// A clickable thing of one of the airport's lists that counts what it is told.
struct FakeItem : Object, InterfaceItem
{
    // Each member records what AirportClicks told it, so tests can read hover and click counts;
    // enabled can be flipped between presses.
    FakeItem(const Box2i& rect_, bool enabled_) : rect(rect_), enabled(enabled_) {}
    bool Update(float) override { return true; }
    bool Is_Enabled() const override { return enabled; }
    void Set_Hover(bool hover_) override { hover = hover_; }
    void Click() override { ++clicks; }
    Box2i Get_Rect() const override { return rect; }

    Box2i rect;
    bool enabled;
    bool hover = false;
    int clicks = 0;
};

// The first stage's field with the shipped tables; the player's clicks are
// fed frame by frame, the sounds they make are recorded.
class AirportClicksTest : public testing::Test
{
protected:
    AirportClicksTest()
    {
        // Tables are loaded before the field is built from them.
        StageOneField::Load_Tables();
        // The field object is local; only the runway and gate pointers it exposes are kept past
        // this constructor.
        StageOneField field(airport);
        runway = field.lower_runway;
        gate = field.gates[1];
        // Sounds are captured by id in play order; the second argument is ignored.
        clicks.Set_Sound_Player([this](const std::string& id, float) { sounds.push_back(id); });
    }

    Airplane& Arrive()
    {
        PlaneToPlace entry;
        entry.mType = 1;
        entry.mColor = PLANE_COLOR_BLUE;
        return airport.Create_Airplane(entry);
    }

    FakeItem& Add_Item(int list, const Box2i& rect, bool enabled = true)
    {
        auto item = std::make_unique<FakeItem>(rect, enabled);
        FakeItem& added = *item;
        // The item is moved into the airport's list; the unique_ptr move keeps the object where it
        // is, so the returned reference still reaches it.
        airport.Add_Interface_Item(list, std::move(item), added);
        return added;
    }

    // A left press at `at`, then `pause` seconds of the level: quick
    // presses make double clicks, the default pause is longer than the
    // double-click time.
    void Press(const Vector2i& at, float pause = 1.0f)
    {
        ClickInput input;
        input.mouse = at;
        input.left_press = true;
        clicks.Handle(input);
        // Advancing afterwards is what separates presses: 0.1 s keeps the next one within the
        // double-click time, 1 s puts it outside.
        clicks.Advance(pause);
    }
    void Double_Press(const Vector2i& at)
    {
        Press(at, 0.1f);
        Press(at);
    }
    void Hover(const Vector2i& at)
    {
        ClickInput input;
        input.mouse = at;
        // No press: only hover and the hand cursor follow the mouse.
        clicks.Handle(input);
    }

    // Right on the airplane's pick point.
    static Vector2i On(const Airplane& airplane)
    {
        const Vector2f p = airplane.Get_Position();
        // The pick point lies 2 pixels left of and 30 above the position, rounded to whole pixels.
        return Vector2i(static_cast<int>(std::lround(p.x - 2.0f)), static_cast<int>(std::lround(p.y - 30.0f)));
    }
    // A point where `place` is the one clicked (the last place hit).
    Vector2i On(const Place& place) const
    {
        const Vector2f p = place.Get_Position();
        // Scans a 201 by 201 pixel square in steps of two and, for each point, keeps the last
        // place in Get_Places order that contains it, as a click does; returns the first point
        // where that is `place`.
        for (int dy = -100; dy <= 100; dy += 2)
            for (int dx = -100; dx <= 100; dx += 2) {
                const Vector2i at(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy);
                const Place* hit = nullptr;
                for (const Place* any : airport.Get_Places())
                    if (any->Contains_Point(at))
                        hit = any;
                if (hit == &place)
                    return at;
            }
        ADD_FAILURE() << "no point of the place to click";
        return {};
    }
    // Nothing there: no place, no airplane, no item.
    const Vector2i Ground{780, 590};

    std::vector<ClickMarker::Kind> Markers()
    {
        std::vector<ClickMarker::Kind> kinds;
        // Markers are found among the airport's objects by type, in the order those objects are
        // listed.
        for (const auto& object : airport.Get_Objects())
            if (const auto* marker = dynamic_cast<const ClickMarker*>(object.get()))
                kinds.push_back(marker->Get_Kind());
        return kinds;
    }

    using Sounds = std::vector<std::string>;

    Airport airport;
    AirportClicks clicks{airport};
    Runway* runway = nullptr;
    Gate* gate = nullptr;
    Sounds sounds;
};

} // namespace

TEST(ClickClassifierTest, QuickCloseSecondPressesAreDoubleClicksAndAThirdStartsAnew)
{
    struct Step
    {
        float pause_before;
        Vector2i at;
        bool press;
        bool native_double;
        ClickClassifier::Click expected;
    };
    using C = ClickClassifier;
    // In the second sequence (109, 110) is 6 and 10 pixels from (115, 100) and pairs with it,
    // while 15 pixels apart does not.
    const std::vector<std::vector<Step>> sequences{
        // Single, double, then the third quick press is single again (and
        // the fourth completes a new double).
        {{0.0f, {100, 100}, true, false, C::Single},
         {0.1f, {102, 101}, true, false, C::Double},
         {0.1f, {102, 101}, true, false, C::Single},
         {0.1f, {102, 101}, true, false, C::Double}},
        // 15 pixels apart is too far: two singles; the second one is the
        // new reference for a third press close to it.
        {{0.0f, {100, 100}, true, false, C::Single},
         {0.1f, {115, 100}, true, false, C::Single},
         {0.1f, {109, 110}, true, false, C::Double}},
        // Too slow for the double-click time.
        {{0.0f, {100, 100}, true, false, C::Single}, {0.45f, {100, 100}, true, false, C::Single}},
        // The window's own double click counts wherever it is; no press, no click.
        {{0.0f, {100, 100}, true, false, C::Single},
         {0.0f, {300, 300}, true, true, C::Double},
         {0.1f, {300, 300}, false, false, C::None},
         {0.1f, {300, 300}, true, false, C::Single}},
    };
    for (size_t s = 0; s < sequences.size(); ++s) {
        ClickClassifier classifier;
        // Five seconds first, so no earlier press can pair with the first one.
        classifier.Advance(5.0f);
        for (size_t i = 0; i < sequences[s].size(); ++i) {
            const Step& step = sequences[s][i];
            classifier.Advance(step.pause_before);
            // 0.4 s is the double-click time: the 0.45 s pause in the third sequence exceeds it.
            EXPECT_EQ(classifier.Classify(step.at, step.press, step.native_double, 0.4f), step.expected)
                << "sequence " << s << " press " << i;
        }
    }
}

TEST_F(AirportClicksTest, AThirdQuickClickOnAPlaceIsASingleClickAgain)
{
    Airplane& airplane = Arrive();
    // Selects the airplane; the sound of that is cleared below.
    Press(On(airplane));
    sounds.clear();
    const Vector2i at = On(*runway);
    Press(at, 0.1f); // sent
    Press(at, 0.1f); // double: rerouted, sent again
    Press(at);       // single: already on its way there, refused
    EXPECT_EQ(sounds, (Sounds{"SOUNDS.PLACE_CLICK", "SOUNDS.REROUTING", "SOUNDS.FORBIDDEN_CLICK"}));
    EXPECT_EQ(Markers(), (std::vector<ClickMarker::Kind>{ClickMarker::Accepted, ClickMarker::Accepted,
                                                          ClickMarker::Forbidden}));
    // The refused third click left the single order on the runway in place.
    ASSERT_EQ(airplane.Get_Order_Count(), 1);
    EXPECT_EQ(airplane.Get_Order_Place(0), runway);
    // The accepted order lights the runway.
    EXPECT_GT(runway->Get_Glow(), 0.0f);
}

TEST_F(AirportClicksTest, WithNoAirplaneSelectedPlacesAreSkippedForTheSecondAndThirdLists)
{
    const Vector2i at = On(*gate);
    const Box2i around(at.x - 5, at.y - 5, at.x + 5, at.y + 5);
    // Items in lists 1 and 2 over the same spot as the gate.
    FakeItem& gift = Add_Item(1, around);
    FakeItem& scenery = Add_Item(2, around);

    Hover(at);
    // Nothing is selected, so the gate is skipped: the hand shows for the items, and the gate gets
    // no hover amount after an update.
    EXPECT_TRUE(clicks.Shows_Hand());
    EXPECT_FALSE(gift.hover); // gifts only show the hand
    EXPECT_TRUE(scenery.hover);
    gate->Update(0.1f);
    EXPECT_FLOAT_EQ(gate->Get_Hover_Amount(), 0.0f);

    // The list 1 item takes the click ahead of list 2; once it is disabled list 2 gets the next
    // one, and neither click makes a sound or marker.
    Press(at);
    EXPECT_EQ(gift.clicks, 1);
    EXPECT_EQ(scenery.clicks, 0);
    gift.enabled = false;
    Press(at);
    EXPECT_EQ(scenery.clicks, 1);
    EXPECT_TRUE(Markers().empty());
    EXPECT_TRUE(sounds.empty());

    // With an airplane selected the gate takes the click first.
    Airplane& airplane = Arrive();
    Press(On(airplane));
    // Now the gate takes the press, leaving one marker and the scenery item unclicked.
    Press(at);
    EXPECT_EQ(scenery.clicks, 1);
    EXPECT_EQ(Markers().size(), 1u);
    gate->Update(0.1f);
    EXPECT_GT(gate->Get_Hover_Amount(), 0.0f);
}

TEST_F(AirportClicksTest, AButtonOverAnAirplaneTakesTheClickUnlessItIsDisabled)
{
    Airplane& airplane = Arrive();
    const Vector2i at = On(airplane);
    // A list 0 item centred on the airplane's pick point.
    FakeItem& button = Add_Item(0, Box2i(at.x - 10, at.y - 10, at.x + 10, at.y + 10));
    Press(at);
    EXPECT_EQ(button.clicks, 1);
    EXPECT_TRUE(button.hover);
    // The enabled item took the click, so the airplane underneath was not selected.
    EXPECT_EQ(airport.Get_Selected_Airplane(), nullptr);

    button.enabled = false;
    // Disabled, the item loses its hover and the click falls through to the airplane.
    Press(at);
    EXPECT_EQ(button.clicks, 1);
    EXPECT_FALSE(button.hover);
    EXPECT_EQ(airport.Get_Selected_Airplane(), &airplane);
    EXPECT_EQ(sounds, Sounds{"SOUNDS.SELECT_PLANE"});
}

TEST_F(AirportClicksTest, PickingPrefersTheAirplaneInFrontAndTheEarlierOnATie)
{
    struct Case
    {
        float first_z;
        float second_z;
        int picked;
    };
    const Case cases[] = {{10.0f, 20.0f, 1}, {20.0f, 10.0f, 0}, {15.0f, 15.0f, 0}};
    // Two arrivals of the same entry; the assert confirms they stand at one position, so their
    // pick points coincide.
    Airplane* airplanes[2] = {&Arrive(), &Arrive()};
    ASSERT_EQ(airplanes[0]->Get_Position(), airplanes[1]->Get_Position());
    // Each case clears the selection and sets the depths: the higher z is in front and wins, and
    // on equal z (15, 15) the earlier arrival is picked.
    for (const Case& c : cases) {
        airport.Select_Airplane(nullptr);
        airplanes[0]->Set_Z(c.first_z);
        airplanes[1]->Set_Z(c.second_z);
        Press(On(*airplanes[0]));
        EXPECT_EQ(airport.Get_Selected_Airplane(), airplanes[c.picked]) << c.first_z << " / " << c.second_z;
    }
}

TEST_F(AirportClicksTest, AnAirplaneIsPickedWithinAFlattenedCircleAroundItsPickPoint)
{
    struct Case
    {
        Vector2i offset;
        bool picked;
    };
    // Vertical distances count 1.2 times: 29 pixels are 34.8, 30 are 36.
    const Case cases[] = {
        {{0, 0}, true}, {{34, 0}, true}, {{-35, 0}, false}, {{0, 29}, true}, {{0, -30}, false}, {{20, 23}, true},
    };
    Airplane& airplane = Arrive();
    // (20, 23) counts as √(20² + 27.6²) ≈ 34.1, inside; (34, 0) is picked and (−35, 0) is not, so
    // the reach ends between 34.8 and 35.
    for (const Case& c : cases) {
        airport.Select_Airplane(nullptr);
        const Vector2i at = On(airplane) + c.offset;
        Press(at);
        EXPECT_EQ(airport.Get_Selected_Airplane() == &airplane, c.picked) << c.offset.x << ", " << c.offset.y;
    }
}

TEST_F(AirportClicksTest, AClickOnABusyAirplaneIsForbiddenAndDropsTheSelection)
{
    Airplane& angry = Arrive();
    Airplane& waiting = Arrive();
    // At minimum energy it runs out of patience; up to a minute of frames is run until it is
    // Leaving and can no longer be selected.
    angry.Set_Raw_Energy(Airplane::Min_Energy);
    for (int i = 0; i < 60 * 60 && angry.Get_State() != Airplane::Leaving; ++i)
        angry.Update(1.0f / 60.0f);
    ASSERT_EQ(angry.Get_State(), Airplane::Leaving);
    ASSERT_FALSE(angry.Is_Selectable());

    // A double click (the window's own) on it does nothing at all.
    airport.Select_Airplane(&waiting);
    // Built by hand to send the window's own double-click flag, which Press never sets.
    ClickInput input;
    input.mouse = On(angry);
    input.left_press = true;
    input.native_double = true;
    clicks.Handle(input);
    EXPECT_EQ(airport.Get_Selected_Airplane(), &waiting);
    EXPECT_TRUE(sounds.empty());
    EXPECT_TRUE(Markers().empty());

    // A second away, so the next press is a plain single click.
    clicks.Advance(1.0f);
    Press(On(angry));
    // The forbidden click also drops the previous selection.
    EXPECT_EQ(airport.Get_Selected_Airplane(), nullptr);
    EXPECT_EQ(sounds, Sounds{"SOUNDS.FORBIDDEN_CLICK"});
    EXPECT_EQ(Markers(), std::vector<ClickMarker::Kind>{ClickMarker::Forbidden});
}

TEST_F(AirportClicksTest, ADoubleClickOnEmptyGroundOrOnTheAirplaneCancelsItsQueue)
{
    // Nothing selected: nothing to cancel.
    Double_Press(Ground);
    EXPECT_TRUE(sounds.empty());

    Airplane& airplane = Arrive();
    Press(On(airplane));
    Press(On(*runway));
    ASSERT_EQ(airplane.Get_Order_Count(), 1);
    sounds.clear();
    // Both presses land on empty ground within the double-click time; the queue is emptied and the
    // selection kept.
    Double_Press(Ground);
    EXPECT_EQ(airplane.Get_Order_Count(), 0);
    EXPECT_EQ(sounds, Sounds{"SOUNDS.QUEUE_CANCEL"});
    EXPECT_EQ(airport.Get_Selected_Airplane(), &airplane);

    Press(On(*runway));
    ASSERT_EQ(airplane.Get_Order_Count(), 1);
    sounds.clear();
    // Each press of the pair selects the airplane again, hence two select sounds before the
    // cancel.
    Double_Press(On(airplane));
    EXPECT_EQ(airplane.Get_Order_Count(), 0);
    EXPECT_EQ(sounds, (Sounds{"SOUNDS.SELECT_PLANE", "SOUNDS.SELECT_PLANE", "SOUNDS.QUEUE_CANCEL"}));
}

TEST_F(AirportClicksTest, SpaceOrLosingTheWindowOpensThePauseOnceAndTakesNoClicks)
{
    // Counts "pause overlay" entries written to the log since this lambda was made, so entries
    // from earlier tests do not count.
    const auto pauses = [start = TestHome::Read_Log().size()] {
        const std::string log = TestHome::Read_Log().substr(start);
        size_t count = 0;
        for (size_t at = log.find("pause overlay"); at != std::string::npos; at = log.find("pause overlay", at + 1))
            ++count;
        return count;
    };
    Airplane& airplane = Arrive();
    ClickInput input;
    input.mouse = On(airplane);
    input.left_press = true;
    input.space_pressed = true;
    // Space and a press in the same input: the pause opens once and the press selects nothing.
    clicks.Handle(input);
    EXPECT_EQ(pauses(), 1u);
    EXPECT_EQ(airport.Get_Selected_Airplane(), nullptr);

    input.space_pressed = false;
    input.left_press = false;
    input.window_active = false;
    // Five inactive frames in a row open the pause only once more.
    for (int i = 0; i < 5; ++i)
        clicks.Handle(input);
    EXPECT_EQ(pauses(), 2u);
    // No hand cursor while the window is lost.
    EXPECT_FALSE(clicks.Shows_Hand());
    input.window_active = true;
    // Becoming active and then losing the window again opens it a third time.
    clicks.Handle(input);
    input.window_active = false;
    clicks.Handle(input);
    EXPECT_EQ(pauses(), 3u);
}
