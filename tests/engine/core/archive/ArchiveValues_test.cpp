/*
 * Checks that Archive writes each plain value as exact little-endian bytes and reads it back
 * unchanged. The values covered are integers, floats, bool, UTF-16 units, strings, counts and the
 * math types. Each test writes through Store, compares the Logical_Bytes of the file with an
 * expected table, then reads with Load into fresh variables using the same sequence of & calls as
 * the write. Damaged input is built with StreamBuilder and must fail through EXPECT_ARCHIVE_ERROR
 * with the exact message given.
 */
#include "ArchiveFiles.h"

#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix2.h"
#include "engine/core/math/Matrix3.h"
#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

using testing::ElementsAreArray;

namespace {

// One value of every number type, in slot order, and their exact bytes.
struct Numbers
{
    uint32_t u32 = 0xDEADBEEF;
    uint16_t u16 = 0xBEEF;
    uint8_t u8 = 0xAB;
    double f64 = 1.0;
    float f32 = -2.0f;
    int32_t i32 = -2;
    char16_t wide = u'\u20AC';
    int16_t i16 = -300;
    int8_t i8 = -5;
    bool flag = true;

    // Storing and loading share this one function, so the byte layout follows the order of these &
    // operands.
    void Serialize(Archive& archive) { archive & u32 & u16 & u8 & f64 & f32 & i32 & wide & i16 & i8 & flag; }
};

// Negative values appear low byte first in two's complement: -300 is 0xFED4 in 16 bits, hence D4
// FE, and -2 fills 32 bits as FE FF FF FF.
const Bytes Numbers_Bytes = {
    0xEF, 0xBE, 0xAD, 0xDE,                         // u32
    0xEF, 0xBE,                                     // u16
    0xAB,                                           // u8
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF0, 0x3F, // 1.0
    0x00, 0x00, 0x00, 0xC0,                         // -2.0f
    0xFE, 0xFF, 0xFF, 0xFF,                         // -2
    0xAC, 0x20,                                     // U+20AC
    0xD4, 0xFE,                                     // -300
    0xFB,                                           // -5
    0x01,                                           // true
};

TEST(ArchiveNumbers, AreWrittenLittleEndianInTheirNaturalWidthAndReadBack)
{
    Numbers written;
    const Bytes file = Store([&](Archive& archive) { written.Serialize(archive); });
    EXPECT_THAT(Logical_Bytes(file), ElementsAreArray(Numbers_Bytes));

    // Every field starts at zero, false or u'\0', so a slot the load skipped would show as a
    // mismatch instead of passing on defaults.
    Numbers read{0, 0, 0, 0.0, 0.0f, 0, u'\0', 0, 0, false};
    Load(file, [&](Archive& archive) { read.Serialize(archive); });
    EXPECT_EQ(read.u32, written.u32);
    EXPECT_EQ(read.u16, written.u16);
    EXPECT_EQ(read.u8, written.u8);
    EXPECT_EQ(read.f64, written.f64);
    EXPECT_EQ(read.f32, written.f32);
    EXPECT_EQ(read.i32, written.i32);
    EXPECT_EQ(read.wide, written.wide);
    EXPECT_EQ(read.i16, written.i16);
    EXPECT_EQ(read.i8, written.i8);
    EXPECT_EQ(read.flag, written.flag);
}

// The ends of every range and the awkward floats come back bit for bit.
TEST(ArchiveNumbers, ExtremeValuesSurviveBitForBit)
{
    using L32 = std::numeric_limits<int32_t>;
    using LF = std::numeric_limits<float>;
    using LD = std::numeric_limits<double>;
    std::vector<int32_t> ints = {L32::min(), L32::max(), 0, -1};
    std::vector<uint32_t> uints = {0, 0xFFFFFFFFu};
    std::vector<int16_t> shorts = {-32768, 32767};
    std::vector<uint16_t> ushorts = {0, 0xFFFF};
    std::vector<int8_t> chars = {-128, 127};
    std::vector<uint8_t> bytes = {0, 255};
    // u'\xD800' is a lone high surrogate; it must come back as a raw 16-bit unit like any other.
    std::vector<char16_t> units = {u'\0', u'\xFFFF', u'\xD800'};
    std::vector<float> floats = {-0.0f, LF::infinity(), -LF::infinity(), LF::quiet_NaN(), LF::denorm_min(), LF::max()};
    std::vector<double> doubles = {-0.0, LD::infinity(), LD::quiet_NaN(), LD::denorm_min(), LD::lowest()};
    floats.push_back(std::bit_cast<float>(0x7FA00001u)); // a NaN with payload

    // Applies the inner lambda to each list in argument order through a comma fold, so store and
    // load walk the same lists in the same order with one call.
    auto serialize_all = [](Archive& archive, auto&... lists) {
        (..., [&](auto& list) {
            for (auto& value : list)
                archive & value;
        }(lists));
    };
    const Bytes file = Store([&](Archive& archive) {
        serialize_all(archive, ints, uints, shorts, ushorts, chars, bytes, units, floats, doubles);
    });

    // Read into zeros: a value that was not read back shows as a difference.
    std::vector<int32_t> ints2(ints.size());
    std::vector<uint32_t> uints2(uints.size());
    std::vector<int16_t> shorts2(shorts.size());
    std::vector<uint16_t> ushorts2(ushorts.size());
    std::vector<int8_t> chars2(chars.size());
    std::vector<uint8_t> bytes2(bytes.size());
    std::vector<char16_t> units2(units.size());
    std::vector<float> floats2(floats.size());
    std::vector<double> doubles2(doubles.size());
    Load(file, [&](Archive& archive) {
        serialize_all(archive, ints2, uints2, shorts2, ushorts2, chars2, bytes2, units2, floats2, doubles2);
    });
    EXPECT_EQ(ints2, ints);
    EXPECT_EQ(uints2, uints);
    EXPECT_EQ(shorts2, shorts);
    EXPECT_EQ(ushorts2, ushorts);
    EXPECT_EQ(chars2, chars);
    EXPECT_EQ(bytes2, bytes);
    EXPECT_EQ(units2, units);
    // Floats are compared by their bits because EXPECT_EQ fails on NaN, which never equals itself,
    // and would accept 0.0 in place of -0.0.
    for (size_t i = 0; i < floats.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(floats2[i]), std::bit_cast<uint32_t>(floats[i])) << "float " << i;
    for (size_t i = 0; i < doubles.size(); ++i)
        EXPECT_EQ(std::bit_cast<uint64_t>(doubles2[i]), std::bit_cast<uint64_t>(doubles[i])) << "double " << i;
}

TEST(ArchiveNumbers, AnyNonZeroByteReadsAsTrue)
{
    // Each flag is one byte; flags[0] starts true, so reading the zero byte must actively set it
    // false.
    const Bytes file = StreamBuilder().Byte(0).Byte(1).Byte(2).Byte(0x80).Byte(0xFF).Archive_File();
    bool flags[5] = {true, false, false, false, false};
    Load(file, [&](Archive& archive) {
        for (bool& flag : flags)
            archive & flag;
    });
    EXPECT_THAT(flags, ElementsAreArray({false, true, true, true, true}));
}

// ---- Strings ----------------------------------------------------------

TEST(ArchiveStrings, AreALengthThenTheCharacters)
{
    std::string narrow = "Gate";
    // U+1F600 lies above the 16-bit range and takes a surrogate pair, so the wide string is three
    // units: 'A', 0xD83D, 0xDE00.
    std::u16string wide = u"A\U0001F600";
    const Bytes file = Store([&](Archive& archive) { archive & narrow & wide; });
    // Each length is a 32-bit little-endian count of units, not bytes or code points (3 for the
    // wide string), and no terminator follows the characters.
    const Bytes expected = {4, 0, 0, 0, 'G', 'a', 't', 'e',
                            3, 0, 0, 0, 'A', 0, 0x3D, 0xD8, 0x00, 0xDE};
    EXPECT_THAT(Logical_Bytes(file), ElementsAreArray(expected));
}

TEST(ArchiveStrings, RoundTrip)
{
    struct Case
    {
        std::string narrow;
        std::u16string wide;
    };
    const Case cases[] = {
        {"", u""},
        {"Runway 1", u"Pista 1"},
        {"\xC3\xA9t\xC3\xA9", u"\xE9t\xE9"},                       // bytes above 0x7F stay as they are
        {std::string(40000, 'x'), std::u16string(20000, u'\xFFFD')}, // longer than a block
        {"a", std::u16string(u"a\0b\0", 4)},                        // wide strings keep their zeros
    };
    for (const Case& c : cases) {
        std::string narrow = c.narrow;
        std::u16string wide = c.wide;
        const Bytes file = Store([&](Archive& archive) { archive & narrow & wide; });
        // Targets start non-empty, so the empty case proves a load replaces the content instead of
        // keeping or appending to it.
        std::string narrow_read = "old";
        std::u16string wide_read = u"old";
        Load(file, [&](Archive& archive) { archive & narrow_read & wide_read; });
        EXPECT_EQ(narrow_read, c.narrow);
        EXPECT_EQ(wide_read, c.wide);
    }
}

// Names have always been read as C strings; what follows a zero byte is
// consumed but dropped, and the stream stays in step.
TEST(ArchiveStrings, NarrowStringIsCutAtItsFirstZeroByte)
{
    // The explicit length of 7 keeps the zero byte and "ar" in the stored string.
    std::string text("Hang\0ar", 7);
    int32_t after = 99;
    const Bytes file = Store([&](Archive& archive) { archive & text & after; });
    std::string read;
    int32_t after_read = 0;
    Load(file, [&](Archive& archive) { archive & read & after_read; });
    EXPECT_EQ(read, "Hang");
    // 99 coming back shows all seven stored bytes were consumed, not only the four kept.
    EXPECT_EQ(after_read, 99);
}

// A damaged length must neither allocate what it claims nor be taken as
// a short string.
TEST(ArchiveStrings, LengthsOutOfRangeAreRefused)
{
    // Both signs are covered, and Max_String_Length + 1 sits one past the largest accepted length,
    // the boundary tested below.
    const int32_t lengths[] = {-1, std::numeric_limits<int32_t>::min(), Archive::Max_String_Length + 1,
                               std::numeric_limits<int32_t>::max()};
    for (int32_t length : lengths) {
        // Sixteen filler bytes follow, so a length misread as small could be met from them; the
        // load must fail on the length alone.
        const Bytes file = StreamBuilder().I32(length).Raw(Bytes(16, 'x')).Archive_File();
        std::string narrow;
        std::u16string wide;
        EXPECT_ARCHIVE_ERROR(Load(file, [&](Archive& archive) { archive & narrow; }),
                             "Size missmatch when reading serializable file");
        EXPECT_ARCHIVE_ERROR(Load(file, [&](Archive& archive) { archive & wide; }),
                             "Size missmatch when reading serializable file");
    }
}

TEST(ArchiveStrings, LengthAtTheLimitIsReadWhole)
{
    // Exactly Max_String_Length characters must load in full.
    std::string longest(Archive::Max_String_Length, 'n');
    const Bytes file = Store([&](Archive& archive) { archive & longest; });
    std::string read;
    Load(file, [&](Archive& archive) { archive & read; });
    EXPECT_EQ(read.size(), longest.size());
}

TEST(ArchiveCounts, RefuseNegativeAndOversizedCounts)
{
    // One past Max_Count is refused, while Max_Count itself is accepted, as the round trip after
    // the loop shows.
    const int32_t counts[] = {-1, std::numeric_limits<int32_t>::min(), Archive::Max_Count + 1};
    for (int32_t count : counts) {
        const Bytes file = StreamBuilder().I32(count).Archive_File();
        int32_t read = 0;
        EXPECT_ARCHIVE_ERROR(Load(file, [&](Archive& archive) { archive.Serialize_Count(read); }),
                             "Size missmatch when reading serializable file");
    }
    int32_t count = Archive::Max_Count;
    const Bytes file = Store([&](Archive& archive) { archive.Serialize_Count(count); });
    int32_t read = 0;
    Load(file, [&](Archive& archive) { archive.Serialize_Count(read); });
    EXPECT_EQ(read, Archive::Max_Count);
}

// ---- Math types ---------------------------------------------------------

std::vector<float> Floats_Of(const Bytes& stream)
{
    // Integer division drops any trailing partial float; memcpy copies the bytes as they are, so
    // the values read right when the host stores floats little-endian like the stream.
    std::vector<float> floats(stream.size() / 4);
    std::memcpy(floats.data(), stream.data(), floats.size() * 4);
    return floats;
}

TEST(ArchiveMath, EachTypeIsItsFieldsInOrder)
{
    Vector2i vector2i(-3, 4);
    Box2i box2i(1, 2, 3, 4);
    Vector2f vector2f(0.5f, -1.5f);
    Vector3f vector3f(1, 2, 3);
    Box2f box2f(5, 6, 7, 8);
    Color color(0.1f, 0.2f, 0.3f, 0.4f);
    Matrix2f matrix2f(9, 10, 11, 12);
    Matrix3f matrix3f(Vector3f(13, 14, 15), Vector3f(16, 17, 18), Vector3f(19, 20, 21));
    const Bytes file = Store([&](Archive& archive) {
        archive & vector2i & box2i & vector2f & vector3f & box2f & color & matrix2f & matrix3f;
    });

    const Bytes stream = Logical_Bytes(file);
    // Four bytes per field: 2 + 4 ints for Vector2i and Box2i, then 2 + 3 + 4 + 4 + 4 + 9 floats,
    // 32 fields or 128 bytes.
    ASSERT_EQ(stream.size(), 4u * (2 + 4 + 2 + 3 + 4 + 4 + 4 + 9));
    // The first 24 bytes are the six ints; -3 is 0xFFFFFFFD, hence FD FF FF FF.
    EXPECT_THAT(Bytes(stream.begin(), stream.begin() + 24),
                ElementsAreArray({0xFD, 0xFF, 0xFF, 0xFF, 4, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}));
    EXPECT_THAT(Floats_Of(Bytes(stream.begin() + 24, stream.end())),
                ElementsAreArray({0.5f, -1.5f, 1.0f, 2.0f, 3.0f, 5.0f, 6.0f, 7.0f, 8.0f, 0.1f, 0.2f, 0.3f, 0.4f, 9.0f,
                                  10.0f, 11.0f, 12.0f, 13.0f, 14.0f, 15.0f, 16.0f, 17.0f, 18.0f, 19.0f, 20.0f, 21.0f}));

    Vector2i vector2i_read;
    Box2i box2i_read;
    Vector2f vector2f_read;
    Vector3f vector3f_read;
    Box2f box2f_read;
    Color color_read(0, 0, 0, 0);
    Matrix2f matrix2f_read;
    Matrix3f matrix3f_read;
    Load(file, [&](Archive& archive) {
        archive & vector2i_read & box2i_read & vector2f_read & vector3f_read & box2f_read & color_read &
            matrix2f_read & matrix3f_read;
    });
    EXPECT_EQ(vector2i_read, vector2i);
    // Box2i is compared field by field through std::tie, and the matrices byte for byte with
    // memcmp.
    EXPECT_EQ(std::tie(box2i_read.x1, box2i_read.y1, box2i_read.x2, box2i_read.y2), std::tie(box2i.x1, box2i.y1, box2i.x2, box2i.y2));
    EXPECT_EQ(vector2f_read, vector2f);
    EXPECT_EQ(vector3f_read, vector3f);
    EXPECT_EQ(box2f_read.min, box2f.min);
    EXPECT_EQ(box2f_read.max, box2f.max);
    EXPECT_EQ(color_read, color);
    EXPECT_EQ(std::memcmp(&matrix2f_read, &matrix2f, sizeof matrix2f), 0);
    EXPECT_EQ(std::memcmp(&matrix3f_read, &matrix3f, sizeof matrix3f), 0);
}

// Fourteen values, the colour ahead of the type (unlike the class's own
// field order).
TEST(ArchiveMath, TransformIsColourTypeThenMatrix)
{
    Transform transform;
    // Rotating, moving and tinting give a matrix with non-trivial entries and a non-default
    // colour, so a swapped or dropped field changes the bytes.
    transform.Rotate(30.0f);
    transform.Move(12.0f, -7.0f);
    transform.Modulate_Color(Color(0.5f, 0.25f, 1.0f, 0.75f));
    const Bytes file = Store([&](Archive& archive) { archive & transform; });

    const Bytes stream = Logical_Bytes(file);
    // Four colour floats, one 32-bit type value at byte offset 16, then nine matrix floats: 14
    // values of 4 bytes.
    ASSERT_EQ(stream.size(), 14u * 4);
    const Matrix3f& m = transform.Get_Matrix();
    const Color& c = transform.Get_Color();
    // Floats_Of also turns the type slot into a float at index 4, so the slices skip it and the
    // type is read as an integer with Get_U32.
    const std::vector<float> floats = Floats_Of(stream);
    EXPECT_THAT(std::vector<float>(floats.begin(), floats.begin() + 4), ElementsAreArray({c.r, c.g, c.b, c.a}));
    EXPECT_EQ(Get_U32(stream, 16), static_cast<uint32_t>(transform.Get_Type()));
    EXPECT_THAT(std::vector<float>(floats.begin() + 5, floats.end()),
                ElementsAreArray({m.m00, m.m01, m.m02, m.m10, m.m11, m.m12, m.m20, m.m21, m.m22}));

    Transform read;
    Load(file, [&](Archive& archive) { archive & read; });
    EXPECT_EQ(read.Get_Type(), transform.Get_Type());
    EXPECT_EQ(read.Get_Color(), transform.Get_Color());
    EXPECT_EQ(std::memcmp(&read.Get_Matrix(), &m, sizeof m), 0);
}

} // namespace
