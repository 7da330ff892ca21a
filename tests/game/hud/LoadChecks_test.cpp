#include "../ArchiveTape.h"
#include "game/actors/BonusStar.h"
#include "game/actors/ComboExplosion.h"
#include "game/actors/QueueFlag.h"
#include "game/actors/Smoke.h"
#include "game/actors/SmokeTail.h"
#include "game/airport/Airport.h"
#include "game/hud/ClickMarker.h"
#include "game/hud/GoalBanner.h"
#include "game/hud/InGameGUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// The effects of a saved level are read back before the level runs again:
// a number that picks a picture or a sound, or a time that sizes a loop, is
// refused when a damaged session holds one out of range.

namespace {

using Slot = std::function<size_t(const Tape&)>;

Slot Int_From_End(size_t n)
{
    return [n](const Tape& tape) { return Nth_From_End<int32_t>(tape, n); };
}

Slot Float_From_End(size_t n)
{
    return [n](const Tape& tape) { return Nth_From_End<float>(tape, n); };
}

Slot Float_From_Start(size_t n)
{
    return [n](const Tape& tape) { return Nth<float>(tape, n); };
}

struct Case
{
    std::function<std::unique_ptr<Object>()> make;
    Slot slot;
    TapeValue bad;
    std::string message;
};

class HudLoadChecksTest : public testing::Test
{
protected:
    void SetUp() override { airport.Begin_Level_Layer(); }

    Airport airport; // combo bursts throw their stars into it
};

TEST_F(HudLoadChecksTest, EffectsRefuseNumbersAndTimesTheyCouldNotUseAndKeepGoodOnes)
{
    const auto marker = [] { return std::make_unique<ClickMarker>(ClickMarker::Forbidden, Vector2f(5, 6)); };
    const auto banner = [] { return std::make_unique<GoalBanner>(4); };
    const auto burst = [] { return std::make_unique<ComboExplosion>(Vector2f(300, 200), 10.0f, 3); };
    const auto flag = [] {
        return std::make_unique<QueueFlag>(Vector2f(100, 100), 5.0f, Color(1, 0, 0, 1), Color(0, 0, 1, 1), 9, 1.0f);
    };
    const auto star = [] { return std::make_unique<BonusStar>(Vector2f(10, 20), Vector2f(30, -40)); };
    const auto puff = [] { return std::make_unique<Smoke>(Vector2f(10, 20), 0.5f, 3.0f, 0.2f); };
    const auto tail = [] {
        auto smoke = std::make_unique<SmokeTail>();
        smoke->Feed(Vector2f(100, 300), 2.0f, Vector2f(200, 0), 0.1f);
        return smoke;
    };
    const std::string in = " read back is ";
    const std::vector<Case> cases = {
        // A marker: kind, position, age.
        {marker, Int_From_End(0), 2, "ClickMarker: kind 2" + in + "not in 0..1"},
        {marker, Float_From_End(2), NAN, "ClickMarker: position (nan, 6)" + in + "not a finite point"},
        // A banner's bar names its picture.
        {banner, Int_From_End(0), 6, "GoalBanner: bar 6" + in + "not in 1..5"},
        {banner, Int_From_End(0), 0, "GoalBanner: bar 0" + in + "not in 1..5"},
        // A burst: position, multiplier, age.
        {burst, Int_From_End(0), 5, "ComboExplosion: multiplier 5" + in + "not in 1..4"},
        {burst, Float_From_End(0), INFINITY, "ComboExplosion: age inf" + in + "not a finite number"},
        // A queue flag's number picks its digits.
        {flag, Int_From_End(0), 10, "QueueFlag: number 10" + in + "not in 1..9"},
        {flag, Int_From_End(0), 0, "QueueFlag: number 0" + in + "not in 1..9"},
        // A star: ..., lifetime, age.
        {star, Float_From_End(1), NAN, "BonusStar: lifetime nan" + in + "not a finite number"},
        {puff, Float_From_End(0), -INFINITY, "Smoke: age -inf" + in + "not a finite number"},
        // A tail emits a puff for every interval its timer lies below 0:
        // depth, then the timer.
        {tail, Float_From_Start(1), -1.0e9f, "SmokeTail: emission timer -1e+09" + in + "not in 0..1e+06"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Object> object = c.make();
        object->Update(0.05f);
        Object* stored = object.get();
        const Tape tape = Record_Tape([&](Archive& archive) { (archive & stored); });
        EXPECT_EQ(Load_Object(Patched(tape, c.slot(tape), c.bad)), c.message);

        // The valid values come back whole and store again the same.
        Tape again;
        EXPECT_EQ(Load_Object(tape, &again), "(loaded)") << stored->Get_Class_Name();
        EXPECT_EQ(again, tape) << stored->Get_Class_Name();
    }
}

TEST_F(HudLoadChecksTest, TheScoreWheelsMustStartOnTheirStrip)
{
    InGameGUI hud(airport);
    airport.Set_Score(1234);
    for (int i = 0; i < 10; ++i)
        hud.Update(1.0f / 60.0f);
    const Tape tape = Record_Tape([&](Archive& archive) { hud.Serialize(archive); });
    const auto load = [&](const Tape& played) {
        try {
            TapePlayer player(played);
            InGameGUI loaded(airport);
            loaded.Serialize(player);
            return std::string(player.At_End() ? "(loaded)" : "(left over)");
        } catch (const Nimbo::Exception& e) {
            return e.Get_Message();
        }
    };
    // Each wheel: position, target, speed; the first wheel's come first.
    EXPECT_EQ(load(Patched(tape, Nth<float>(tape, 0), 1.0e9f)),
              "InGameGUI: wheel position 1e+09 read back is not in 15..315");
    EXPECT_EQ(load(Patched(tape, Nth<float>(tape, 1), -20.0f)),
              "InGameGUI: wheel target -20 read back is not in 15..315");
    EXPECT_EQ(load(Patched(tape, Nth<float>(tape, 2), NAN)),
              "InGameGUI: wheel speed nan read back is not a finite number");
    EXPECT_EQ(load(tape), "(loaded)");
}

} // namespace
