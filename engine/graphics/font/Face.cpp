/*
 * Opens font faces through FreeType, which reads them from the engine's File through a hand-made
 * FT_Stream rather than from a path. Create rejects a negative index, opens the file and takes the
 * shared library, then Open points the stream at the file and opens the face; any failed step
 * gives null. The stream record lives on the heap, so its address stays fixed for as long as
 * FreeType uses it.
 */
#include "engine/graphics/font/Face.h"

#include "engine/core/Log.h"
#include "engine/core/file/File.h"
#include "engine/graphics/font/FreeTypeLibrary.h"
#include "engine/graphics/font/Instance.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

std::shared_ptr<Face> Face::Create(const std::string& filename, int directory, int index, float ascent_factor)
{
    // A negative index would only ask FreeType how many faces the file holds.
    if (index < 0)
        return nullptr;
    std::unique_ptr<File> file = Open_File(filename, "rb", directory);
    if (!file)
        return nullptr;
    std::shared_ptr<FreeTypeLibrary> library = FreeTypeLibrary::Get();
    if (!library)
        return nullptr;
    std::shared_ptr<Face> face(new Face(std::move(library), std::move(file), filename, ascent_factor));
    if (!face->Open(index))
        return nullptr;
    return face;
}

Face::Face(std::shared_ptr<FreeTypeLibrary> library, std::unique_ptr<File> file, const std::string& filename,
           float ascent_factor)
    : mLibrary(std::move(library)), mFile(std::move(file)), mStream(std::make_unique<FT_StreamRec_>()),
      mFileName(filename), mAscentFactor(ascent_factor)
{
}

bool Face::Open(int index)
{
    const int64_t size = mFile->Get_Size();
    // Empty files fail, as do sizes past the largest positive 32-bit value, which always fit the
    // stream's unsigned long.
    if (size <= 0 || size > static_cast<int64_t>(0x7fffffff))
        return false;
    // Zeroing leaves the stream's base pointer null, so FreeType reads through Read_Stream instead
    // of from memory.
    std::memset(mStream.get(), 0, sizeof(FT_StreamRec_));
    mStream->size = static_cast<unsigned long>(size);
    mStream->descriptor.pointer = mFile.get();
    mStream->read = &Face::Read_Stream;
    mStream->close = &Face::Close_Stream;

    FT_Open_Args args;
    std::memset(&args, 0, sizeof(args));
    args.flags = FT_OPEN_STREAM;
    args.stream = mStream.get();
    FT_Face handle = nullptr;
    if (FT_Open_Face(mLibrary->Get_Handle(), &args, index, &handle) != 0)
        return false;
    mHandle = handle;
    // A failed default size is only logged; the face still opens.
    if (FT_Set_Pixel_Sizes(mHandle, 24, 24) != 0)
        Log::Get().Printf("Cannot set pixel size, %f, %f\n", 1.0, 24.0);
    return true;
}

Face::~Face()
{
    // FreeType closes the stream through Close_Stream; the file goes after.
    if (mHandle)
        FT_Done_Face(mHandle);
}

std::shared_ptr<Instance> Face::Create_Instance(int height, float width_scale, const Matrix2f& matrix)
{
    // shared_from_this works here because Create only hands out faces owned by a shared_ptr.
    std::shared_ptr<Instance> instance(new Instance(shared_from_this(), height, width_scale, matrix));
    if (!instance->Is_Ready())
        return nullptr;
    return instance;
}

bool Face::Has_Kerning() const
{
    return FT_HAS_KERNING(mHandle);
}

unsigned long Face::Read_Stream(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count)
{
    File* file = static_cast<File*>(stream->descriptor.pointer);
    // A count of 0 is a plain seek, answered with 0 for success.
    if (file->Seek(static_cast<int64_t>(offset), 0) != 0)
        return count == 0 ? 1 : 0;
    if (count == 0)
        return 0;
    return static_cast<unsigned long>(file->Read(buffer, 1, count));
}

void Face::Close_Stream(FT_Stream)
{
    // The face owns the file and closes it itself.
}
