/*
 * Runs scripts over the registered math types and reads back what they print: values returned from
 * native calls, transforms applied in call order, single-precision functions, identities a script
 * cannot change, and the rate distributor's totals, picks and out-of-range stop.
 */
#include "ScriptFixture.h"

namespace {

using MathTypes = ScriptFixture;
using Lines = std::vector<std::string>;

// Values returned by value through native calls come back intact only when
// each type is registered with its right class flags.
TEST_F(MathTypes, ValuesReturnedByNativeCallsArriveIntact)
{
    // The printed 0.2 0.4 0.6 are the bytes 51, 102 and 153 over 255; the rotated vector is scaled
    // by 1000 and cut to int so float noise from the 90 degree rotation does not show.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            Vector2f v = Vector2f(1, 2) + Vector2f(3, 4);
            say(v.x + " " + v.y);
            Vector2i i = Vector2i(1, 2) + Vector2i(10, 20);
            say(i.x + " " + i.y);
            Vector3f c = Cross(Vector3f(1, 0, 0), Vector3f(0, 1, 0));
            say(c.x + " " + c.y + " " + c.z);
            Box2f b = Box2f(1, 2, 3, 4) * 2;
            say(b.min.x + " " + b.min.y + " " + b.max.x + " " + b.max.y);
            Color k = RGB8(0x336699);
            say(k.r + " " + k.g + " " + k.b + " " + k.a);
            Matrix2f m; m.Set_Rotation(90);
            Vector2f r = m * Vector2f(1, 0);
            say(int(r.x * 1000) + " " + int(r.y * 1000));
            Matrix3f id; id.Set_Identity();
            Matrix3f t = id * 2;
            say(t.m00 + " " + t.m11 + " " + t.m22 + " " + t.m01);
            Vector2f p = t * Vector2f(1, 1);
            say(p.x + " " + p.y);
        })"),
              (Lines{"4 6", "11 22", "0 0 1", "2 4 6 8", "0.2 0.4 0.6 1", "0 1000", "2 2 2 0", "2 2"}));
}

// Operations apply in call order: a rotates (1,0) to (0,1), then moves it to (10,1); b moves it to
// (11,0), then rotates it to (0,11). Adding 0.5 before int rounds these non-negative results to
// the nearest whole number.
TEST_F(MathTypes, TransformsApplyTheirOperationsInOrder)
{
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            Transform a;
            a.Rotate(90); a.Move(10, 0);
            float x = 1, y = 0;
            a.Apply(x, y);
            say(int(x + 0.5) + " " + int(y + 0.5));
            Transform b;
            b.Move(10, 0); b.Rotate(90);
            x = 1; y = 0;
            b.Apply(x, y);
            say(int(x + 0.5) + " " + int(y + 0.5));
            b.Modulate_Transparency(0.5f);
            say(B(b.Is(0x200)) + " " + b.Get_Color().a + " " + B(Get_Identity().Is(0x200)));
        })"),
              (Lines{"10 1", "0 11", "true 0.5 false"}));
}

TEST_F(MathTypes, FunctionsWorkInSinglePrecision)
{
    // fraction keeps its input's sign (-1.25 gives -0.25), floats print with six significant
    // digits (atan2(0,-1) gives 3.14159), and pure red's hue comes back as 360, not 0.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            say(fraction(-1.25f) + " " + fraction(2.75f) + " " + abs(-3.0f) + " " + floor(-0.5f) + " " + ceil(0.2f));
            say(sqrt(16.0f) + " " + pow(2.0f, 10.0f) + " " + atan2(0.0f, -1.0f));
            float h, s, v;
            RGB8(0xFF0000).ToHSV(h, s, v);
            say(h + " " + s + " " + v);
        })"),
              (Lines{"-0.25 0.75 3 -1 1", "4 1024 3.14159", "360 1 1"}));
}

TEST_F(MathTypes, TheSharedIdentitiesCannotBeChangedByAScript)
{
    // Writing a member of the returned identity builds and runs, yet the next call still reads 1.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            Get_Matrix2fIdentity().m00 = 5;
            say("" + Get_Matrix2fIdentity().m00);
        })"),
              (Lines{"1"}));
    // Calling Move on Get_Identity() is refused when the script is built, before anything runs.
    EXPECT_EQ(Run("void main() { Get_Identity().Move(1, 1); }"), "build failed");
}

TEST_F(MathTypes, AnEmptyDistributorHasNothingToGive)
{
    // push takes a value and a rate: the total is 1 + 0 + 3 = 4, picks at 0.1 and 0.9 give the
    // first and last values, and copying leaves the original not empty.
    EXPECT_EQ(Printed_By(R"(
        void main()
        {
            IntRateDistributor d;
            d.push(7, 1); d.push(8, 0); d.push(9, 3);
            IntRateDistributor copy = d;
            say(copy.total() + " " + copy.get(0.1f) + " " + copy.get(0.9f) + " " + B(d.empty()));
        })"),
              (Lines{"4 7 9 false"}));
    // A lone entry of rate 0 leaves nothing to pick, so get stops the script.
    EXPECT_EQ(Run("void main() { IntRateDistributor d; d.push(1, 0); d.get(0.5f); }"), "Out of range");
}

} // namespace
