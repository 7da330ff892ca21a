#pragma once

#include "engine/core/math/Matrix2.h"

#include <memory>
#include <string>

class File;
class FreeTypeLibrary;
class Instance;
struct FT_FaceRec_;
struct FT_StreamRec_;

// One opened font file. FreeType reads it through the engine's own file (so
// a face may live inside a resource pack) for as long as the face lives.
// Faces are shared: the font resource holds one, and so does every
// Instance made from it. Only one size of a face is active at a time; each
// Instance makes its own size active before it touches glyphs.
class Face : public std::enable_shared_from_this<Face>
{
public:
    // Opens face number `index` of the file and sets it to 24 x 24 pixels.
    // Null when the file or the face cannot be opened. The ascent factor is
    // the part of the em that the game counts as ascent: an Instance asked
    // for a height h sizes the em at h / ascent_factor.
    static std::shared_ptr<Face> Create(const std::string& filename, int directory, int index = 0,
                                        float ascent_factor = 1.0f);

    ~Face();
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    // The face at one pixel height, width scale and glyph matrix. Null (and
    // logged "Cannot create new size") when FreeType cannot make the size.
    std::shared_ptr<Instance> Create_Instance(int height, float width_scale, const Matrix2f& matrix);
    std::shared_ptr<Instance> Create_Instance(int height, float width_scale = 1.0f)
    {
        return Create_Instance(height, width_scale, Get_Matrix2fIdentity());
    }

    float Get_Ascent_Factor() const { return mAscentFactor; }
    const std::string& Get_File_Name() const { return mFileName; }
    // Whether the face carries a kerning table that FreeType can read.
    bool Has_Kerning() const;

    FT_FaceRec_* Get_Handle() const { return mHandle; }

private:
    friend class Instance;

    Face(std::shared_ptr<FreeTypeLibrary> library, std::unique_ptr<File> file, const std::string& filename,
         float ascent_factor);
    bool Open(int index);

    // FreeType reads through these (FT_Stream callbacks).
    static unsigned long Read_Stream(FT_StreamRec_* stream, unsigned long offset, unsigned char* buffer,
                                     unsigned long count);
    static void Close_Stream(FT_StreamRec_* stream);

    // Declared first so it is released last, after the face and the file.
    std::shared_ptr<FreeTypeLibrary> mLibrary;
    std::unique_ptr<File> mFile;
    std::unique_ptr<FT_StreamRec_> mStream;
    FT_FaceRec_* mHandle = nullptr;
    std::string mFileName;
    float mAscentFactor;
    // The instance whose size is active; null for the face's own size.
    const Instance* mActive = nullptr;
};
