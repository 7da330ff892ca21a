/*
 * Tests Image::Load, Image::Save and ImageFile::Write for PNG, JPEG and TGA. PNG inputs are built
 * byte by byte with zlib: chunks with their lengths and CRCs around deflated scanlines. That way
 * each colour type, bit depth and kind of damage can be produced exactly. CMYK and YCCK JPEGs come
 * from libjpeg's compressor. Each test gets its own folder from TestHome, writes files there,
 * loads them back and compares stored pixel bytes through the ImageTest helpers. Load failures are
 * turned into the exception's text, so damaged inputs are checked against exact messages.
 */
#include "ImageTestSupport.h"
#include "engine/core/Exception.h"
#include "engine/core/file/SafeFileWriter.h"
#include "engine/graphics/image/ImageFile.h"
#include "engine/platform/os/DirectoryID.h"
#include "support/TestHome.h"

#include <zlib.h>

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jpeglib.h>

#include <cstdlib>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

using namespace ImageTest;

namespace {

std::string Be32(std::uint32_t v)
{
    // PNG stores integers big-endian. Each char keeps the low 8 bits of its shift, so 300 becomes
    // the bytes 0, 0, 1, 0x2C.
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

std::string Chunk(const std::string& type, const std::string& data)
{
    // The CRC covers the type and the data but not the length. It is seeded with 0 over the four
    // type bytes and then continued over the data.
    std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(type.data()), 4));
    crc = static_cast<std::uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size())));
    // A chunk is always 12 bytes longer than its data: length, type, data, CRC. The text walker in
    // the round-trip test relies on this.
    return Be32(static_cast<std::uint32_t>(data.size())) + type + data + Be32(crc);
}

std::string Deflate(const std::string& raw)
{
    // compressBound gives the worst-case size. compress rewrites size with the real length, and
    // the resize trims the string to it.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(size);
    return packed;
}

const std::string SIGNATURE = "\x89PNG\r\n\x1a\n";

// A PNG file built by hand: `scanlines` is the image data before
// compression, each row with its filter byte.
struct PngFile
{
    // The defaults describe a 2 x 2, 8-bit, colour type 2, non-interlaced picture. Each case
    // changes only what it needs.
    std::uint32_t width = 2, height = 2;
    int depth = 8, colour = 2, interlace = 0;
    std::string scanlines;
    std::string before_data; // PLTE, tRNS, any other chunks

    std::string Header() const
    {
        // IHDR holds 13 bytes: width, height, depth and colour type, then compression and filter
        // method fixed at 0, then interlace.
        return Chunk("IHDR", Be32(width) + Be32(height) + char(depth) + char(colour) + '\0' + '\0' + char(interlace));
    }
    std::string Data() const { return Chunk("IDAT", Deflate(scanlines)); }
    // before_data sits between IHDR and the single IDAT, so PLTE and tRNS always come before the
    // image data.
    std::string Bytes() const { return SIGNATURE + Header() + before_data + Data() + Chunk("IEND", ""); }
};

PngFile Png(int colour, int depth, const std::string& scanlines, const std::string& before_data = "")
{
    PngFile file;
    file.colour = colour;
    file.depth = depth;
    file.scanlines = scanlines;
    file.before_data = before_data;
    return file;
}

// Two rows of filter byte 0 followed by the given row bytes.
std::string Rows(const std::string& first, const std::string& second)
{
    // Filter type 0 stores row bytes as they are, so the expected pixels can be read straight from
    // the arguments.
    return std::string(1, '\0') + first + std::string(1, '\0') + second;
}

std::string S(std::initializer_list<int> bytes)
{
    // Taking ints lets bytes above 127 and zeros be written without escapes; each int is narrowed
    // to char.
    std::string s;
    for (int b : bytes)
        s += char(b);
    return s;
}

// A JPEG in printing inks, as a print shop's tools save it: four channels
// kept as they are (CMYK) or with the first three as luma and chroma (YCCK).
std::string Cmyk_Jpeg(unsigned width, unsigned height, J_COLOR_SPACE space)
{
    jpeg_compress_struct codec{};
    jpeg_error_mgr errors{};
    // The error manager must be attached before jpeg_create_compress.
    codec.err = jpeg_std_error(&errors);
    jpeg_create_compress(&codec);
    unsigned char* bytes = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&codec, &bytes, &size);
    codec.image_width = width;
    codec.image_height = height;
    codec.input_components = 4;
    // in_color_space must be set before jpeg_set_defaults, which reads it. jpeg_set_colorspace
    // then chooses whether the file stores CMYK or YCCK.
    codec.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&codec);
    jpeg_set_colorspace(&codec, space);
    jpeg_start_compress(&codec, TRUE);
    // One row with every sample at 0x40 is reused for every scanline.
    std::vector<JSAMPLE> row(width * 4, 0x40);
    while (codec.next_scanline < codec.image_height) {
        JSAMPROW pointer = row.data();
        jpeg_write_scanlines(&codec, &pointer, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    // The bytes are copied out of the buffer jpeg_mem_dest allocated, and that buffer is released
    // with std::free.
    std::string file(reinterpret_cast<const char*>(bytes), size);
    std::free(bytes);
    return file;
}

class ImageFileTest : public testing::Test
{
protected:
    // Each test works in a folder named after it. Names are appended directly to it, so the folder
    // string must end with a separator.
    void SetUp() override { folder = TestHome::Make_Folder(testing::UnitTest::GetInstance()->current_test_info()->name()); }

    std::string Put(const std::string& name, const std::string& bytes) const
    {
        // The temporary stream is flushed and closed at the end of the statement, so the file is
        // complete before its path is returned.
        std::ofstream(folder + name, std::ios::binary) << bytes;
        return folder + name;
    }

    static std::string Read(const std::string& path)
    {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    // The loaded image, or throws what Load raised.
    static Image Load(const std::string& path)
    {
        Image image;
        // A false return, such as a missing file, becomes std::runtime_error. Load_Error does not
        // catch that, so an unopened file fails the test instead of reading as a message.
        if (!image.Load(path, ABSOLUTE_DIRECTORY))
            throw std::runtime_error("did not open");
        return image;
    }

    static std::string Load_Error(const std::string& path)
    {
        try {
            Load(path);
            // This marker lets success be compared as a string next to the expected error texts.
            return "(loaded)";
        } catch (const Nimbo::Exception& e) {
            return e.what();
        }
    }

    std::string folder;
};

} // namespace

TEST_F(ImageFileTest, PngColourTypesDecodeToRgbOrRgba)
{
    struct Case
    {
        const char* name;
        PngFile file;
        unsigned bpp;
        std::vector<Rgba> pixels; // row by row
    };
    const std::string palette = Chunk("PLTE", S({255, 0, 0, 0, 255, 0, 0, 0, 255, 9, 9, 9}));
    PngFile rgb = Png(2, 8, Rows(S({1, 2, 3, 4, 5, 6}), S({7, 8, 9, 10, 11, 12})));
    PngFile rgba = Png(6, 8, Rows(S({1, 2, 3, 4, 5, 6, 7, 8}), S({9, 10, 11, 12, 13, 14, 15, 16})));
    PngFile grey = Png(0, 8, Rows(S({0, 100}), S({200, 255})));
    // With 1-bit samples, 0x80 gives white then black, and 0x40 gives black then white.
    PngFile grey1 = Png(0, 1, Rows(S({0x80}), S({0x40})));
    // 16-bit samples keep their high byte: 0x1234 gives 0x12 and 0xABCD gives 0xAB.
    PngFile grey16 = Png(0, 16, Rows(S({0x12, 0x34, 0xFF, 0xFF}), S({0, 0, 0xAB, 0xCD})));
    PngFile grey_alpha = Png(4, 8, Rows(S({10, 20, 30, 40}), S({50, 60, 70, 80})));
    PngFile rgb16 = Png(2, 16, S({0, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66}));
    // A single 16-bit RGB row: filter byte, then two bytes per channel, so the picture is shrunk
    // to 1 x 1.
    rgb16.width = rgb16.height = 1;
    PngFile indexed = Png(3, 8, Rows(S({0, 1}), S({2, 3})), palette);
    // 2-bit indices with transparency for the first two entries: the file is
    // a palette file but the picture has alpha.
    PngFile indexed_alpha = Png(3, 2, Rows(S({0b00011000}), S({0b11000000})), palette + Chunk("tRNS", S({0, 128})));
    // For RGB, tRNS holds one 16-bit key per channel, (1, 2, 3). Pixels equal to it get alpha 0
    // and the image becomes 32 bits; (1, 2, 4) differs in blue and stays opaque.
    PngFile keyed = Png(2, 8, Rows(S({1, 2, 3, 4, 5, 6}), S({1, 2, 3, 1, 2, 4})), Chunk("tRNS", S({0, 1, 0, 2, 0, 3})));
    // Adam7 on 2 x 2: pass 1 holds (0, 0), pass 6 holds (1, 0), pass 7 row 1.
    PngFile interlaced = Png(2, 8, S({0, 1, 2, 3}) + S({0, 4, 5, 6}) + S({0, 7, 8, 9, 10, 11, 12}));
    interlaced.interlace = 1;

    const Case cases[] = {
        {"RGB", rgb, 24, {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}}},
        {"RGBA", rgba, 32, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}}},
        {"grey", grey, 24, {{0, 0, 0, 255}, {100, 100, 100, 255}, {200, 200, 200, 255}, {255, 255, 255, 255}}},
        {"1-bit grey", grey1, 24, {{255, 255, 255, 255}, {0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}}},
        {"16-bit grey", grey16, 24, {{0x12, 0x12, 0x12, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, {0xAB, 0xAB, 0xAB, 255}}},
        {"grey alpha", grey_alpha, 32, {{10, 10, 10, 20}, {30, 30, 30, 40}, {50, 50, 50, 60}, {70, 70, 70, 80}}},
        {"16-bit RGB", rgb16, 24, {{0x11, 0x33, 0x55, 255}}},
        {"palette", indexed, 24, {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {9, 9, 9, 255}}},
        {"palette with transparency", indexed_alpha, 32, {{255, 0, 0, 0}, {0, 255, 0, 128}, {9, 9, 9, 255}, {255, 0, 0, 0}}},
        {"RGB colour key", keyed, 32, {{1, 2, 3, 0}, {4, 5, 6, 255}, {1, 2, 3, 0}, {1, 2, 4, 255}}},
        {"interlaced", interlaced, 24, {{1, 2, 3, 255}, {4, 5, 6, 255}, {7, 8, 9, 255}, {10, 11, 12, 255}}},
    };
    for (const Case& c : cases) {
        // Every case overwrites the same file.
        const std::string path = Put("type.png", c.file.Bytes());
        Image image;
        try {
            image = Load(path);
        } catch (const Nimbo::Exception& e) {
            ADD_FAILURE() << c.name << ": " << e.what();
            // A case that fails to load skips its checks, so the remaining cases still run.
            continue;
        }
        EXPECT_EQ(image.Get_Bpp(), c.bpp) << c.name;
        // The pitch equals width times bytes per pixel: loaded rows carry no padding.
        EXPECT_EQ(image.Get_Pitch(), image.Get_Width() * c.bpp / 8) << c.name;
        EXPECT_EQ(All_Bytes(image), c.pixels) << c.name;
    }
}

TEST_F(ImageFileTest, DamagedPngRaisesPngCorrupted)
{
    const PngFile good = Png(2, 8, Rows(S({1, 2, 3, 4, 5, 6}), S({7, 8, 9, 10, 11, 12})));
    const std::string bytes = good.Bytes();
    ASSERT_EQ(Load_Error(Put("good.png", bytes)), "(loaded)");

    PngFile wide = good;
    wide.width = 100000;
    PngFile over_limit = good;
    // This is one past the 8192-per-side limit that the JPEG messages state.
    over_limit.width = 8193;
    PngFile bad_depth = good;
    bad_depth.depth = 3;
    std::string bad_data_crc = bytes;
    // The IDAT chunk starts after the 8-byte signature and the 25-byte IHDR chunk (12 + 13), at
    // byte 33.
    const size_t data_at = SIGNATURE.size() + good.Header().size();
    // This flips the low bit of the IDAT chunk's last byte, which is its CRC.
    bad_data_crc[data_at + good.Data().size() - 1] ^= 0x01;
    std::string bad_zlib = SIGNATURE + good.Header() + Chunk("IDAT", "\x78\x9c garbage, not deflate") + Chunk("IEND", "");
    // The data inflates to 4 bytes, but a 2 x 2 RGB picture needs 2 * (1 + 6) = 14.
    std::string short_data = SIGNATURE + good.Header() + Chunk("IDAT", Deflate(S({0, 1, 2, 3}))) + Chunk("IEND", "");

    // Every entry must produce the same "PNG corrupted" text, whatever stage fails.
    const std::map<std::string, std::string> damaged = {
        {"empty", ""},
        {"signature only", SIGNATURE},
        {"wrong signature", "\x89PNH" + bytes.substr(4)},
        {"text file", "not a picture at all"},
        {"truncated in the header", bytes.substr(0, 20)},
        {"truncated in the data", bytes.substr(0, data_at + 15)},
        {"no end chunk", bytes.substr(0, bytes.size() - 12)},
        {"image data crc", bad_data_crc},
        {"absurd width", wide.Bytes()},
        {"over the size limit", over_limit.Bytes()},
        {"impossible bit depth", bad_depth.Bytes()},
        {"not deflate data", bad_zlib},
        {"too little data", short_data},
    };
    for (const auto& [name, file] : damaged)
        EXPECT_EQ(Load_Error(Put("damaged.png", file)), "PNG corrupted") << name;

    // A damaged comment costs the comment, not the picture.
    std::string bad_text = Chunk("tEXt", std::string("Comment\0hello", 13));
    // This breaks the tEXt chunk's CRC. The picture must still load.
    bad_text[bad_text.size() - 1] ^= 0x01;
    PngFile commented = good;
    commented.before_data = bad_text;
    EXPECT_EQ(Load_Error(Put("commented.png", commented.Bytes())), "(loaded)");
}

TEST_F(ImageFileTest, ExtensionsAreCaseSensitiveAndAMissingFileIsFalse)
{
    const std::string png = Png(2, 8, Rows(S({1, 2, 3, 4, 5, 6}), S({7, 8, 9, 10, 11, 12}))).Bytes();
    // Each file holds a valid PNG, so the error shows the format is chosen by the exact last
    // extension, not by the contents.
    for (const char* name : {"capital.PNG", "capital.JPG", "picture.tga", "no_extension", "dots.png.bak"}) {
        const std::string path = Put(name, png);
        EXPECT_EQ(Load_Error(path), "Unrecognized file format: " + path) << name;
    }
    // The image is 24 bits, so Filled stores only (5, 5, 5), and Bytes reports alpha 255.
    Image image = Filled(1, 1, 24, {5, 5, 5, 5});
    EXPECT_FALSE(image.Load(folder + "missing.png", ABSOLUTE_DIRECTORY));
    EXPECT_FALSE(image.Load(folder + "missing.bmp", ABSOLUTE_DIRECTORY)) << "the file is opened first";
    EXPECT_EQ(Bytes(image, 0, 0), (Rgba{5, 5, 5, 255})) << "a failed load keeps the image";

    Put("broken.png", "broken");
    // The return value is discarded; only the throw is under test.
    EXPECT_THROW(static_cast<void>(image.Load(folder + "broken.png", ABSOLUTE_DIRECTORY)), Nimbo::Exception);
    EXPECT_EQ(Bytes(image, 0, 0), (Rgba{5, 5, 5, 255}));

    for (const char* name : {"out.PNG", "out.bmp", "out"}) {
        // A save with an unknown or uppercase extension returns false and creates no file.
        EXPECT_FALSE(image.Save(folder + name, ABSOLUTE_DIRECTORY, 90)) << name;
        EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
    }
}

TEST_F(ImageFileTest, PngRoundTripKeepsDepthPixelsAndTexts)
{
    for (unsigned bpp : {24u, 32u}) {
        // Saved from a view with a pitch wider than its rows.
        Image big = Pattern(7, 5, bpp);
        // The 5 x 3 view steps by the 7-pixel parent's pitch, so the writer must advance rows by
        // pitch, not by width.
        const Overlay view = big.Create_Overlay(Box2i(1, 1, 6, 4));
        const std::string path = folder + "round" + std::to_string(bpp) + ".png";
        ASSERT_TRUE(view.Save(path, ABSOLUTE_DIRECTORY, 90));
        const Image loaded = Load(path);
        EXPECT_EQ(loaded.Get_Bpp(), bpp);
        EXPECT_EQ(All_Bytes(loaded), All_Bytes(view));

        // The texts are uncompressed tEXt chunks: keyword, zero, text.
        const std::string file = Read(path);
        std::map<std::string, std::string> texts;
        // Each chunk is 4 bytes of length, 4 of type, the data, then 4 of CRC. The check at + 12
        // <= size ensures the fixed part fits before it is read.
        for (size_t at = SIGNATURE.size(); at + 12 <= file.size();) {
            const std::uint32_t length = (std::uint8_t(file[at]) << 24) | (std::uint8_t(file[at + 1]) << 16) |
                                         (std::uint8_t(file[at + 2]) << 8) | std::uint8_t(file[at + 3]);
            if (file.compare(at + 4, 4, "tEXt") == 0) {
                const std::string data = file.substr(at + 8, length);
                const size_t zero = data.find('\0');
                // The keyword runs to the first zero; the text is everything after it.
                texts[data.substr(0, zero)] = data.substr(zero + 1);
            }
            at += 12 + length;
        }
        // The Title text holds the path that was given to Save.
        EXPECT_EQ(texts, (std::map<std::string, std::string>{{"Title", path},
                                                              {"Author", "Nimbo"},
                                                              {"Description", "This image file was generated by the Nimbo"}}));
    }
}

TEST_F(ImageFileTest, JpegRoundTripIsCloseAndQualityIsClamped)
{
    Image smooth(16, 16, 32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            Set(smooth, x, y, {std::uint8_t(16 * x), std::uint8_t(16 * y), std::uint8_t(128), std::uint8_t(7)});
    ASSERT_TRUE(smooth.Save(folder + "smooth.jpg", ABSOLUTE_DIRECTORY, 95));
    const Image loaded = Load(folder + "smooth.jpg");
    ASSERT_EQ(loaded.Get_Bpp(), 24u);
    ASSERT_EQ(loaded.Get_Width(), 16u);
    // Colour is stored at half resolution: the corners of a colour ramp stray most.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            EXPECT_TRUE(Near(Bytes(loaded, x, y), {std::uint8_t(16 * x), std::uint8_t(16 * y), 128, 255}, 12)) << x << ", " << y;

    // Quality is clamped to 0..100. Saving at 500 must give the same bytes as at 100, and -5 the
    // same as 0, which also needs the encoder to be repeatable.
    for (auto [asked, clamped] : {std::pair{500, 100}, std::pair{-5, 0}}) {
        ASSERT_TRUE(smooth.Save(folder + "asked.jpg", ABSOLUTE_DIRECTORY, asked));
        ASSERT_TRUE(smooth.Save(folder + "clamped.jpg", ABSOLUTE_DIRECTORY, clamped));
        EXPECT_EQ(Read(folder + "asked.jpg"), Read(folder + "clamped.jpg")) << asked;
    }
    // The file written last, at quality -5, must still hold data.
    EXPECT_GT(Read(folder + "asked.jpg").size(), 0u);
}

TEST_F(ImageFileTest, DamagedJpegRaisesTheLoadError)
{
    Image picture = Pattern(40, 24, 24);
    ASSERT_TRUE(picture.Save(folder + "good.jpg", ABSOLUTE_DIRECTORY, 80));
    const std::string bytes = Read(folder + "good.jpg");
    // These locate the frame header and the start of scan, which the truncation and size edits
    // below rely on.
    const size_t frame = bytes.find("\xFF\xC0");
    const size_t scan = bytes.find("\xFF\xDA");
    ASSERT_NE(frame, std::string::npos);
    ASSERT_NE(scan, std::string::npos);

    // The frame header holds the height and the width after the length and precision.
    std::string huge = bytes;
    // From the marker: 2 marker bytes, 2 of length and 1 of precision put the height at +5 and the
    // width at +7.
    huge.replace(frame + 5, 4, S({0xEA, 0x60, 0xEA, 0x60})); // 60000 x 60000
    std::string just_over = bytes;
    // The height stays 24 and only the width grows, to 8193.
    just_over.replace(frame + 5, 4, S({0x00, 0x18, 0x20, 0x01})); // 8193 wide

    struct Case
    {
        const char* what;
        std::string bytes;
        std::string reason;
    };
    const Case damaged[] = {
        {"empty", "", "Not a JPEG file: starts with 0xff 0xd9 (the file ends after 0 bytes)"},
        {"text", "this is no picture", "Not a JPEG file: starts with 0x74 0x68"},
        {"png signature", SIGNATURE + "rest", "Not a JPEG file: starts with 0x89 0x50"},
        {"truncated before the image", bytes.substr(0, frame + 4),
         "Bogus marker length (the file ends after " + std::to_string(frame + 4) + " bytes)"},
        {"absurd size", huge, "the picture is 60000 x 60000, larger than 8192 on a side"},
        {"over the size limit", just_over, "the picture is 8193 x 24, larger than 8192 on a side"},
    };
    // Every case writes the same name, so one path serves them all.
    const std::string path = folder + "damaged.jpg";
    for (const Case& c : damaged)
        EXPECT_EQ(Load_Error(Put("damaged.jpg", c.bytes)), "Error while loading JPG file " + path + ": " + c.reason)
            << c.what;

    // Cut inside the compressed data, the file ends with what arrived: the
    // decoder gets an end-of-image marker instead of an error, and the log
    // says the picture is not whole.
    const Image partial = Load(Put("cut.jpg", bytes.substr(0, scan + (bytes.size() - scan) / 2)));
    EXPECT_EQ(partial.Get_Width(), 40u);
    EXPECT_EQ(partial.Get_Height(), 24u);
    // A partial picture loads at full size, and only the log reports the damage.
    EXPECT_NE(TestHome::Read_Log().find("JPG file " + folder +
                                        "cut.jpg is damaged, the picture may be incomplete: Premature end of JPEG file\n"),
              std::string::npos);
    // Reloading the intact file must add no damage line to the log.
    Load(folder + "good.jpg");
    EXPECT_EQ(TestHome::Read_Log().find("good.jpg is damaged"), std::string::npos);
}

TEST_F(ImageFileTest, CmykJpegIsRefusedByName)
{
    for (J_COLOR_SPACE space : {JCS_CMYK, JCS_YCCK}) {
        // Both stored colour spaces hold four ink channels and must meet the same refusal.
        const std::string path = Put("ink.jpg", Cmyk_Jpeg(8, 4, space));
        EXPECT_EQ(Load_Error(path), "Error while loading JPG file " + path +
                                        ": its colours are CMYK, which the game does not read (save it as RGB)")
            << space;
    }
}

TEST_F(ImageFileTest, TgaIsBottomUpBgra)
{
    Image image(2, 2, 32);
    Set(image, 0, 0, {1, 2, 3, 4});
    Set(image, 1, 0, {5, 6, 7, 8});
    Set(image, 0, 1, {9, 10, 11, 12});
    Set(image, 1, 1, {13, 14, 15, 16});
    ASSERT_TRUE(image.Save(folder + "four.tga", ABSOLUTE_DIRECTORY, 0));
    // The 18-byte header: image type 2, width at byte 12 and height at byte 14, both
    // little-endian, and 32 bits per pixel at byte 16.
    const std::string header = S({0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 2, 0, 32, 0});
    // The bottom row comes first, and each pixel is stored blue, green, red, alpha; (9, 10, 11,
    // 12) becomes 11, 10, 9, 12.
    EXPECT_EQ(Read(folder + "four.tga"), header + S({11, 10, 9, 12, 15, 14, 13, 16, 3, 2, 1, 4, 7, 6, 5, 8}));

    Image opaque = Filled(300, 1, 24, {1, 2, 3, 0});
    ASSERT_TRUE(opaque.Save(folder + "wide.tga", ABSOLUTE_DIRECTORY, 0));
    const std::string wide = Read(folder + "wide.tga");
    // The 24-bit source is still written at 4 bytes per pixel: 18 + 1200 bytes.
    ASSERT_EQ(wide.size(), 18u + 300 * 4);
    EXPECT_EQ(wide.substr(12, 4), S({0x2C, 0x01, 1, 0})); // 300 = 0x012C, little-endian
    EXPECT_EQ(wide.substr(18, 4), S({3, 2, 1, 0}));      // alpha 0 from 24 bits
}

TEST_F(ImageFileTest, FailedSavesLeaveNoFile)
{
    Image image = Filled(2, 2, 24);
    // A save into a missing folder fails.
    EXPECT_FALSE(image.Save(folder + "no/such/folder/x.png", ABSOLUTE_DIRECTORY, 90));

    // 16-bit pictures have no file format here.
    Image narrow(2, 2, 16);
    for (const char* name : {"narrow.png", "narrow.jpg", "narrow.tga"}) {
        EXPECT_FALSE(narrow.Save(folder + name, ABSOLUTE_DIRECTORY, 90)) << name;
        EXPECT_FALSE(std::filesystem::exists(folder + name)) << name;
    }
    // A zero-sized image is refused and leaves no file.
    Image empty(0, 0, 32);
    EXPECT_FALSE(empty.Save(folder + "empty.png", ABSOLUTE_DIRECTORY, 90));
    EXPECT_FALSE(std::filesystem::exists(folder + "empty.png"));
}

TEST_F(ImageFileTest, TheEncoderWritesThroughTheSafeWriter)
{
    // How a screenshot is written: the safe writer claims the name only
    // once the whole picture is on the disk.
    const Image shot = Pattern(8, 6, 24);
    // ImageFile::Write encodes into the File the safe writer opened and returns whether that
    // succeeded. The picture is then read back from the final name.
    const bool written = SafeFileWriter::Write(folder + "Shot0000.png", ABSOLUTE_DIRECTORY, [&](File& file) {
        return ImageFile::Write(shot, file, ImageFile::Format::Png, 90, "Shot0000.png");
    });
    ASSERT_TRUE(written);
    EXPECT_EQ(All_Bytes(Load(folder + "Shot0000.png")), All_Bytes(shot));
}
