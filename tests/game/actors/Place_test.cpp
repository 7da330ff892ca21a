/*
 * Tests the Place base class through TestPlace, a minimal gate, and TestAirport, a real Airport
 * that records the hint codes places ask for. Each test builds the TestAirport before any place,
 * because a place adds its node to the current airport's graph when it is constructed. TestPlace
 * keeps its only extra state in mState: Reserve sets it, Free clears it, Is_Busy reads it, and
 * Serialize writes it after Place's own fields. The tests cover the graph node, click zones, glow
 * and hover easing, refusal hints, tickets, service points, a save and load round trip, and the
 * rule that only one airport may exist at a time.
 */
#include "engine/core/Exception.h"
#include "engine/core/object/ClassRegistry.h"
#include "game/actors/Airplane.h"
#include "game/actors/AirportInterface.h"
#include "game/actors/Graph.h"
#include "game/actors/Place.h"
#include "game/airport/Airport.h"
#include "support/MemoryArchive.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

// The real airport, remembering the hints the places asked for.
class TestAirport : public Airport
{
public:
    // Sets palette entry 3, which is the colour index the glow test gives its airplane, so
    // Set_Glow has a palette colour to take.
    TestAirport() { Get_Main_Palette_For_Writing().Set_Color(3, Color(0.3f, 0, 0, 1), Color(0, 0, 0, 1)); }
    // Stores the code instead of showing anything, so tests can check which hint was asked for, in
    // what order and how many times.
    void Request_Need_Hint(Airplane&, int hint_code) override { hints.push_back(hint_code); }
    // Gives the tests read access to the airport's score.
    int Score() const { return Get_Score(); }

    std::vector<int> hints;
};

// A gate-like place: held by one airplane at a time, it takes an airplane
// that has landed and unloaded.
class TestPlace : public Place
{
public:
    TestPlace() = default;
    // The node sits 50 below the given position, which the graph test expects at (300, 250), and
    // the orientation is 90. The click zone is 20 wide and 40 tall, centred on the truncated
    // integer position.
    TestPlace(const Vector2f& position) : Place(position + Vector2f(0, 50), 7, 90.0f)
    {
        Set_Position(position);
        Add_Click_Zone(Box2i(static_cast<int>(position.x) - 10, static_cast<int>(position.y) - 20,
                             static_cast<int>(position.x) + 10, static_cast<int>(position.y) + 20));
    }

    const char* Get_Class_Name() const override { return "TestPlace"; }
    // Place's fields come first and mState after them; loading reads in the same order, so the two
    // must stay matched.
    void Serialize(Archive& archive) override
    {
        Place::Serialize(archive);
        (archive & mState);
    }
    int Get_Type() const override { return Gate_Place; }
    void Free() override { mState = 0; }
    bool Is_Needed_By(Airplane&) override { return true; }
    // Pays the energy-scaled share of a base of 60, for example 30 at energy 0.5, and always
    // reports that service has started.
    bool Start_Service(Airplane& airplane) override
    {
        Add_Score(Service_Points(airplane.Get_Energy(), 60));
        return true;
    }
    // Once mState is 1, Is_Busy is true for every airplane until Free clears it.
    void Reserve(Airplane& airplane) override
    {
        mState = 1;
        Set_Current_Airplane(&airplane);
    }
    bool Is_Busy(Airplane&) override { return mState != 0; }
    bool Can_Accept(Airplane& airplane, bool show_hint) override
    {
        // Require_Needs checks the list in order and, when show_hint is set, asks for the hint of
        // the first need not met.
        return Require_Needs(airplane, {Need::Landed, Need::Unloaded, Need::Fueled}, show_hint);
    }
    bool Is_Skippable(Airplane&) override { return false; }
    void Load_Resources() override {}

    int mState = 0;
};

// Lets the archive recreate a TestPlace by its class name on load; Create_Default relies on the
// default constructor.
const ClassRegistration registration("TestPlace", &Create_Default<TestPlace>);

} // namespace

// A new place adds exactly one node to the current airport's graph; that node is a place node at
// position plus (0, 50), and no airplane holds it yet.
TEST(Place, JoinsTheAirportGraphWithAPlaceWaypointAtItsNode)
{
    TestAirport airport;
    TestPlace place({300, 200});
    ASSERT_EQ(airport.Get_Graph().Get_Nodes().size(), 1u);
    EXPECT_EQ(place.Get_Node(), airport.Get_Graph().Get_Nodes()[0].get());
    EXPECT_TRUE(place.Get_Node()->Is_Place_Node());
    EXPECT_EQ(place.Get_Node()->Get_Position(), Vector2f(300, 250));
    EXPECT_EQ(place.Get_Orientation(), 90.0f);
    EXPECT_EQ(place.Get_Current_Airplane(), nullptr);
}

TEST(Place, ClickZonesLeaveOutTheirRightAndBottomEdges)
{
    TestAirport airport;
    TestPlace place({300, 200}); // zone x 290..310, y 180..220
    const std::pair<Vector2i, bool> cases[] = {
        {{290, 180}, true}, {{309, 219}, true}, {{310, 200}, false},
        {{300, 220}, false}, {{289, 200}, false}, {{300, 179}, false},
    };
    for (const auto& [point, inside] : cases)
        EXPECT_EQ(place.Contains_Point(point), inside) << point.x << "," << point.y;
}

// Glow starts at 1 and falls at 3 per second: 1 - 0.2 * 3 gives 0.4, and after 0.6 s it is clamped
// at 0 rather than going negative.
TEST(Place, GlowTakesThePaletteColourAndFadesOutInAThirdOfASecond)
{
    TestAirport airport;
    TestPlace place({300, 200});
    Airplane airplane(1, 3, false);
    place.Set_Glow(airplane);
    EXPECT_EQ(place.Get_Glow(), 1.0f);
    place.Update(0.2f);
    EXPECT_NEAR(place.Get_Glow(), 0.4f, 1e-5f);
    place.Update(0.2f);
    place.Update(0.2f);
    EXPECT_EQ(place.Get_Glow(), 0.0f);
}

// Hover rises at 7 per second, so it is 0.7 after 0.1 s, and the scale is 1 + 0.1 * 0.7 = 1.07.
// The next 0.1 s would reach 1.4, which is clamped to 1; a full second unhovered clamps it at 0.
TEST(Place, HoverGrowthFollowsTheMouseAndStaysWithinOneAndZero)
{
    TestAirport airport;
    TestPlace place({300, 200});
    place.Set_Hovered(true);
    place.Update(0.1f);
    EXPECT_NEAR(place.Get_Hover_Amount(), 0.7f, 1e-5f);
    EXPECT_NEAR(place.Get_Hover_Scale().x, 1.07f, 1e-5f);
    place.Update(0.1f);
    EXPECT_EQ(place.Get_Hover_Amount(), 1.0f);
    place.Set_Hovered(false);
    place.Update(1.0f);
    EXPECT_EQ(place.Get_Hover_Amount(), 0.0f);
}

// With show_hint false, no hint is requested. Once all needs are met, no third hint is added.
TEST(Place, RefusalAsksForTheHintOfTheFirstMissingNeedOnlyWhenAskedTo)
{
    TestAirport airport;
    TestPlace place({300, 200});
    Airplane airplane(1, 1, false);
    airplane.Get_Needs().Set(Need::Landed);

    EXPECT_FALSE(place.Can_Accept(airplane, false));
    EXPECT_TRUE(airport.hints.empty());
    EXPECT_FALSE(place.Can_Accept(airplane, true));
    EXPECT_EQ(airport.hints, std::vector<int>{2}); // unloading comes first

    airplane.Get_Needs().Set(Need::Unloaded);
    EXPECT_FALSE(place.Can_Accept(airplane, true));
    EXPECT_EQ(airport.hints.back(), 4); // then fuel
    airplane.Get_Needs().Set(Need::Fueled);
    EXPECT_TRUE(place.Can_Accept(airplane, true));
    EXPECT_EQ(airport.hints.size(), 2u);
}

// Tickets keep counting through Reserve and Free, so the next ticket after two are taken is 3.
TEST(Place, TicketsCountOrdersAndReservationHoldsThePlace)
{
    TestAirport airport;
    TestPlace place({300, 200});
    Airplane first(1, 1, false), second(1, 2, true);
    EXPECT_EQ(place.Take_Ticket(), 1);
    EXPECT_EQ(place.Take_Ticket(), 2);
    EXPECT_FALSE(place.Is_Busy(second));
    place.Reserve(first);
    EXPECT_TRUE(place.Is_Busy(second));
    EXPECT_EQ(place.Get_Current_Airplane(), &first);
    place.Free();
    EXPECT_FALSE(place.Is_Busy(second));
    EXPECT_EQ(place.Take_Ticket(), 3);
}

// Energy is clamped to 0..1 and multiplied by the base and the multiplier before rounding down to
// a multiple of 5. For example, 0.4 * 60 * 3 = 72 gives 70, while rounding 24 first would give 20
// * 3 = 60. Likewise 0.77 * 60 = 46.2 gives 45.
TEST(Place, ServicePointsScaleWithPatienceAndRoundDownToFives)
{
    struct Case { float energy; int base; float multiplier; int points; };
    const Case cases[] = {
        {1.0f, 60, 1, 60}, {1.3f, 60, 1, 60},  {0.77f, 60, 1, 45}, {0.5f, 45, 1, 20},
        {-0.2f, 60, 1, 0}, {0.77f, 60, 2, 90}, {0.4f, 60, 3, 70},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Service_Points(c.energy, c.base, c.multiplier), c.points) << c.energy << " " << c.multiplier;

    TestAirport airport;
    TestPlace place({300, 200});
    Airplane airplane(1, 1, false);
    airplane.Set_Raw_Energy(0.5f);
    place.Start_Service(airplane);
    EXPECT_EQ(airport.Score(), 30);
}

// The graph is written first so the place's node can be resolved on load. Then the airplane and
// the place are written, and the loading side reads them in the same order.
TEST(Place, SavedPlaceComesBackWithItsNodeAirplaneZonesAndTickets)
{
    std::vector<uint8_t> bytes;
    {
        TestAirport airport;
        auto place = std::make_unique<TestPlace>(Vector2f(300, 200));
        // Type 0: no airplane table is loaded here, and a saved airplane of a
        // type the table lacks is refused on reading.
        auto airplane = std::make_unique<Airplane>(0, 5, true);
        airplane->Get_Needs().Set(Need::Landed);
        place->Take_Ticket();
        place->Reserve(*airplane);
        place->Set_Glow(*airplane);
        place->Set_Z(199.0f);
        bytes = Archive_To_Bytes([&](Archive& archive) {
            airport.Get_Graph().Serialize(archive);
            (archive & airplane & place);
        });
    }
    // A fresh airport with an empty graph receives the loaded nodes. Ticket 2 after loading shows
    // the ticket count survived.
    TestAirport airport;
    std::unique_ptr<Airplane> airplane;
    std::unique_ptr<TestPlace> place;
    Archive_From_Bytes(bytes, [&](Archive& archive) {
        airport.Get_Graph().Serialize(archive);
        (archive & airplane & place);
    });
    ASSERT_TRUE(place && airplane);
    EXPECT_EQ(place->Get_Node(), airport.Get_Graph().Get_Nodes().at(0).get());
    EXPECT_EQ(place->Get_Current_Airplane(), airplane.get());
    EXPECT_TRUE(airplane->Get_Needs().Has(Need::Landed));
    EXPECT_EQ(airplane->Get_Colour(), 5);
    EXPECT_EQ(place->mState, 1);
    EXPECT_EQ(place->Get_Z(), 199.0f);
    EXPECT_EQ(place->Get_Glow(), 1.0f);
    EXPECT_TRUE(place->Contains_Point({300, 200}));
    EXPECT_EQ(place->Take_Ticket(), 2);
}

// Constructing a second airport while one is current throws.
TEST(Place, OneAirportAtATime)
{
    TestAirport airport;
    EXPECT_EQ(AirportInterface::Get_Current(), &airport);
    EXPECT_THROW(TestAirport second, Nimbo::Exception);
}
