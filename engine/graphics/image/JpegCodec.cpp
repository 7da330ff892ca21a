#include "engine/graphics/image/JpegCodec.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/file/File.h"
#include "engine/graphics/image/Image.h"

// jpeglib.h needs size_t and FILE declared first.
#include <cstddef>
#include <cstdio>

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

// libjpeg's default error handler ends the process. Ours jumps back to the
// setjmp in Decode or Encode, which hold nothing that needs destroying, so
// the jump skips no destructor; everything with a destructor lives one frame
// further out.

namespace {

constexpr size_t CHUNK_BYTES = 4096;

// Everything one decoding or encoding needs, reached from libjpeg's
// callbacks through the codec object's client_data.
struct Session
{
    jpeg_error_mgr errors;
    std::jmp_buf jump;
    File* file = nullptr;
    // An exception out of the file itself must not cross libjpeg's C frames:
    // it is kept here and raised again once libjpeg is done.
    std::exception_ptr failure;
    jpeg_source_mgr source;
    jpeg_destination_mgr destination;
    jpeg_progress_mgr progress;
    JOCTET buffer[CHUNK_BYTES];
    // Why decoding stopped, for the error's message.
    std::string reason;
    // Whether the file has run out, and how many bytes it gave.
    bool ended = false;
    size_t bytes_read = 0;
    // libjpeg's first warning: the picture decoded, but not all of it may
    // have been in the file.
    std::string warning;
};

Session& Session_Of(j_common_ptr codec)
{
    return *static_cast<Session*>(codec->client_data);
}

template <class Codec>
Session& Session_Of(Codec* codec)
{
    return Session_Of(reinterpret_cast<j_common_ptr>(codec));
}

std::string Message_Of(j_common_ptr codec)
{
    char text[JMSG_LENGTH_MAX];
    codec->err->format_message(codec, text);
    return text;
}

[[noreturn]] void On_Error(j_common_ptr codec)
{
    Session& session = Session_Of(codec);
    if (session.reason.empty() && !session.failure) {
        session.reason = Message_Of(codec);
        // An error after the file ran out is about the end-of-image marker
        // put in for the missing rest (an empty file "starts with 0xff
        // 0xd9"): the player learns where the file really ends.
        if (session.ended)
            session.reason += " (the file ends after " + std::to_string(session.bytes_read) + " bytes)";
    }
    std::longjmp(session.jump, 1);
}

// Warnings (extraneous bytes, a premature end) leave a usable picture;
// libjpeg passes on only the first.
void On_Message(j_common_ptr codec)
{
    Session_Of(codec).warning = Message_Of(codec);
}

void Prepare(Session& session, jpeg_common_struct& codec, File& file)
{
    codec.err = jpeg_std_error(&session.errors);
    session.errors.error_exit = On_Error;
    session.errors.output_message = On_Message;
    codec.client_data = &session;
    session.file = &file;
}

// Reading.

void Init_Source(j_decompress_ptr) {}
void Term_Source(j_decompress_ptr) {}

boolean Fill_Input_Buffer(j_decompress_ptr codec)
{
    Session& session = Session_Of(codec);
    size_t count = 0;
    try {
        count = session.file->Read(session.buffer, 1, CHUNK_BYTES);
    } catch (...) {
        session.failure = std::current_exception();
    }
    if (session.failure)
        On_Error(reinterpret_cast<j_common_ptr>(codec));
    session.bytes_read += count;
    if (count == 0) {
        // The file has ended: an end-of-image marker lets the decoder finish
        // with what it has.
        session.ended = true;
        WARNMS(codec, JWRN_JPEG_EOF);
        session.buffer[0] = 0xFF;
        session.buffer[1] = JPEG_EOI;
        count = 2;
    }
    session.source.next_input_byte = session.buffer;
    session.source.bytes_in_buffer = count;
    return TRUE;
}

void Skip_Input_Data(j_decompress_ptr codec, long count)
{
    Session& session = Session_Of(codec);
    if (count <= 0)
        return;
    while (static_cast<size_t>(count) > session.source.bytes_in_buffer) {
        count -= static_cast<long>(session.source.bytes_in_buffer);
        Fill_Input_Buffer(codec);
    }
    session.source.next_input_byte += count;
    session.source.bytes_in_buffer -= static_cast<size_t>(count);
}

// Called as the decoder works through the data; a progressive file of
// endless tiny scans would otherwise cost a full pass over the picture each.
void Check_Scan_Count(j_common_ptr codec)
{
    if (codec->is_decompressor && reinterpret_cast<j_decompress_ptr>(codec)->input_scan_number > JpegCodec::MAX_SCANS) {
        Session_Of(codec).reason = "more than " + std::to_string(JpegCodec::MAX_SCANS) + " progressive scans";
        On_Error(codec);
    }
}

// Whether the picture's colours are ink rather than light: libjpeg would
// need the printer's profile to turn them into RGB.
bool Is_Cmyk(J_COLOR_SPACE space)
{
    return space == JCS_CMYK || space == JCS_YCCK;
}

// False, with the session's reason, when libjpeg reported an error or the
// limits refuse the file.
bool Decode(jpeg_decompress_struct& codec, Session& session, Image& image)
{
    if (setjmp(session.jump))
        return false;

    jpeg_create_decompress(&codec);
    codec.mem->max_memory_to_use = JpegCodec::MAX_DECODER_MEMORY;
    session.source.init_source = Init_Source;
    session.source.fill_input_buffer = Fill_Input_Buffer;
    session.source.skip_input_data = Skip_Input_Data;
    session.source.resync_to_restart = jpeg_resync_to_restart;
    session.source.term_source = Term_Source;
    session.source.next_input_byte = nullptr;
    session.source.bytes_in_buffer = 0;
    codec.src = &session.source;
    session.progress.progress_monitor = Check_Scan_Count;
    codec.progress = &session.progress;

    jpeg_read_header(&codec, TRUE);
    if (codec.image_width > JpegCodec::MAX_SIDE || codec.image_height > JpegCodec::MAX_SIDE) {
        session.reason = "the picture is " + std::to_string(codec.image_width) + " x " +
                         std::to_string(codec.image_height) + ", larger than " + std::to_string(JpegCodec::MAX_SIDE) +
                         " on a side";
        return false;
    }
    if (Is_Cmyk(codec.jpeg_color_space)) {
        session.reason = "its colours are CMYK, which the game does not read (save it as RGB)";
        return false;
    }
    codec.out_color_space = JCS_RGB;
    jpeg_start_decompress(&codec);
    if (codec.output_components != 3) {
        session.reason = "its colours do not convert to RGB";
        return false;
    }

    image.Init(codec.output_width, codec.output_height, 24);
    while (codec.output_scanline < codec.output_height) {
        JSAMPROW row = image.Get_Row(static_cast<int>(codec.output_scanline));
        jpeg_read_scanlines(&codec, &row, 1);
    }
    jpeg_finish_decompress(&codec);
    return true;
}

// Writing.

void Init_Destination(j_compress_ptr codec)
{
    Session& session = Session_Of(codec);
    session.destination.next_output_byte = session.buffer;
    session.destination.free_in_buffer = CHUNK_BYTES;
}

void Write_Buffer(j_compress_ptr codec, size_t count)
{
    Session& session = Session_Of(codec);
    bool complete = false;
    try {
        complete = session.file->Write(session.buffer, 1, count) == count;
    } catch (...) {
        session.failure = std::current_exception();
    }
    if (!complete)
        On_Error(reinterpret_cast<j_common_ptr>(codec));
}

boolean Empty_Output_Buffer(j_compress_ptr codec)
{
    Write_Buffer(codec, CHUNK_BYTES);
    Init_Destination(codec);
    return TRUE;
}

void Term_Destination(j_compress_ptr codec)
{
    Session& session = Session_Of(codec);
    Write_Buffer(codec, CHUNK_BYTES - session.destination.free_in_buffer);
}

// False when libjpeg reported an error. `row` has room for one RGB row.
bool Encode(jpeg_compress_struct& codec, Session& session, const Overlay& overlay, int quality, JSAMPLE* row)
{
    if (setjmp(session.jump))
        return false;

    jpeg_create_compress(&codec);
    session.destination.init_destination = Init_Destination;
    session.destination.empty_output_buffer = Empty_Output_Buffer;
    session.destination.term_destination = Term_Destination;
    codec.dest = &session.destination;

    codec.image_width = overlay.Get_Width();
    codec.image_height = overlay.Get_Height();
    codec.input_components = 3;
    codec.in_color_space = JCS_RGB;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, quality, TRUE);
    jpeg_start_compress(&codec, TRUE);

    const int step = overlay.Get_Bytes_Per_Pixel();
    while (codec.next_scanline < codec.image_height) {
        const std::uint8_t* from = overlay.Get_Row(static_cast<int>(codec.next_scanline));
        for (unsigned x = 0; x < overlay.Get_Width(); ++x, from += step)
            std::memcpy(row + 3 * x, from, 3);
        jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
    return true;
}

} // namespace

namespace JpegCodec {

Image Read(File& file, const std::string& name)
{
    Session session;
    jpeg_decompress_struct codec;
    std::memset(&codec, 0, sizeof codec);
    Prepare(session, *reinterpret_cast<j_common_ptr>(&codec), file);

    struct Destroy
    {
        jpeg_decompress_struct& codec;
        ~Destroy() { jpeg_destroy_decompress(&codec); }
    } destroy{codec};

    Image image;
    const bool decoded = Decode(codec, session, image);
    if (session.failure)
        std::rethrow_exception(session.failure);
    if (!decoded)
        throw Nimbo::Exception("Error while loading JPG file " + name + ": " + session.reason);
    if (!session.warning.empty())
        Log::Get().Printf("JPG file %s is damaged, the picture may be incomplete: %s\n", name.c_str(),
                          session.warning.c_str());
    return image;
}

bool Write(const Overlay& overlay, File& file, int quality)
{
    if (overlay.Get_Bpp() != 24 && overlay.Get_Bpp() != 32)
        return false;
    Session session;
    jpeg_compress_struct codec;
    std::memset(&codec, 0, sizeof codec);
    Prepare(session, *reinterpret_cast<j_common_ptr>(&codec), file);

    struct Destroy
    {
        jpeg_compress_struct& codec;
        ~Destroy() { jpeg_destroy_compress(&codec); }
    } destroy{codec};

    std::vector<JSAMPLE> row(static_cast<size_t>(overlay.Get_Width()) * 3 + 1);
    return Encode(codec, session, overlay, quality, row.data()) && !session.failure;
}

} // namespace JpegCodec
