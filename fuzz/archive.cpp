// Reads arbitrary bytes as a saved archive: an object container, then one
// owned object, through a few classes registered here that use every kind
// of field (numbers, strings, math types, references, owned objects, an
// embedded container, a list of references). A damaged or hostile archive
// must end in Nimbo::Exception with everything it made deleted once;
// anything else (a crash, a leak, a huge allocation, an out-of-bounds read)
// is a bug in the archive.
//
// The first byte picks the input's form: 0, the bytes are an archive file;
// 1, they are the logical stream, which the harness packs into valid blocks
// itself so that mutations reach the object layer past the CRC; 2, the same
// in 7-byte blocks, so that every value straddles a block boundary.
//
// Whatever reads without error must also write and read back, and writing
// the second reading must give the same bytes as writing the first.

#include "engine/core/file/MemoryOutputFile.h"
#include "engine/core/Exception.h"
#include "engine/core/archive/ArchiveMath.h"
#include "engine/core/archive/ArchiveReader.h"
#include "engine/core/archive/ArchiveWriter.h"
#include "engine/core/file/FileMem.h"
#include "engine/core/math/Box2.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix2.h"
#include "engine/core/math/Matrix3.h"
#include "engine/core/math/Transform.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/object/ClassRegistry.h"
#include "engine/core/object/ObjectContainer.h"
#include "engine/core/object/ZObject.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

// Every value type and every kind of object field.
class Holder : public Object
{
public:
    const char* Get_Class_Name() const override { return "Fuzz::Holder"; }
    bool Update(float) override { return true; }
    void Serialize(Archive& archive) override
    {
        Object::Serialize(archive);
        archive & u32 & u16 & u8 & f64 & f32 & i32 & wide_char & i16 & i8 & flag & name & text;
        archive & vector2i & box2i & vector2f & vector3f & box2f & color & matrix2f & matrix3f & transform;
        archive & link & peer & child & cargo;
    }

private:
    uint32_t u32 = 0;
    uint16_t u16 = 0;
    uint8_t u8 = 0;
    double f64 = 0;
    float f32 = 0;
    int32_t i32 = 0;
    char16_t wide_char = 0;
    int16_t i16 = 0;
    int8_t i8 = 0;
    bool flag = false;
    std::string name;
    std::u16string text;
    Vector2i vector2i;
    Box2i box2i;
    Vector2f vector2f;
    Vector3f vector3f;
    Box2f box2f;
    Color color{0, 0, 0, 0};
    Matrix2f matrix2f;
    Matrix3f matrix3f;
    Transform transform;
    Object* link = nullptr;
    Holder* peer = nullptr;
    std::unique_ptr<Holder> child;
    std::unique_ptr<Object> cargo;
};

// A depth-sorted object with a container of its own, as a scene layer has.
class Layer : public ZObject
{
public:
    const char* Get_Class_Name() const override { return "Fuzz::Layer"; }
    bool Update(float seconds) override { return objects.Update(seconds); }
    void Serialize(Archive& archive) override
    {
        ZObject::Serialize(archive);
        objects.Serialize(archive);
        archive & selected;
    }

private:
    ObjectContainer objects;
    Layer* selected = nullptr;
};

// References to objects owned elsewhere.
class Roster : public Object
{
public:
    const char* Get_Class_Name() const override { return "Fuzz::Roster"; }
    bool Update(float) override { return true; }
    void Serialize(Archive& archive) override
    {
        Object::Serialize(archive);
        auto count = static_cast<int32_t>(entries.size());
        archive.Serialize_Count(count);
        if (archive.Is_Loading())
            entries.clear();
        for (int32_t i = 0; i < count; ++i) {
            if (archive.Is_Loading())
                entries.push_back(nullptr);
            archive & entries[static_cast<size_t>(i)];
        }
    }

private:
    std::vector<Object*> entries;
};

const ClassRegistration holder_registration("Fuzz::Holder", &Create_Default<Holder>);
const ClassRegistration layer_registration("Fuzz::Layer", &Create_Default<Layer>);
const ClassRegistration roster_registration("Fuzz::Roster", &Create_Default<Roster>);


// The logical stream packed into blocks of `block_size` bytes.
Bytes Pack(const uint8_t* stream, size_t size, size_t block_size)
{
    Bytes file;
    Bytes packed(compressBound(block_size));
    for (size_t at = 0; at < size; at += block_size) {
        const size_t raw = std::min(block_size, size - at);
        uLongf packed_size = packed.size();
        if (compress2(packed.data(), &packed_size, stream + at, raw, 1) != Z_OK)
            std::abort();
        const uint32_t header[3] = {static_cast<uint32_t>(crc32(0, stream + at, static_cast<uInt>(raw))),
                                    static_cast<uint32_t>(raw), static_cast<uint32_t>(packed_size)};
        for (uint32_t value : header)
            for (int shift = 0; shift < 32; shift += 8)
                file.push_back(static_cast<uint8_t>(value >> shift));
        file.insert(file.end(), packed.begin(), packed.begin() + static_cast<long>(packed_size));
    }
    return file;
}

// The archive's contents: a container, then one owned object.
struct Contents
{
    ObjectContainer root;
    std::unique_ptr<Object> extra;

    void Serialize(Archive& archive)
    {
        root.Serialize(archive);
        archive & extra;
    }
};

Bytes Write(Contents& contents)
{
    MemoryOutputFile file;
    ArchiveWriter writer(file);
    contents.Serialize(writer);
    if (!writer.Finish())
        std::abort();
    return file.Get_Bytes();
}

// What a good read writes back; empty when the bytes are not a good archive.
Bytes Read_And_Write_Back(Bytes bytes)
{
    FileMem file(std::move(bytes));
    // Declared before the contents, so that objects only referenced (which
    // the reader deletes) outlive the objects referring to them.
    ArchiveReader reader(file);
    Contents contents;
    try {
        contents.Serialize(reader);
    } catch (const Nimbo::Exception&) {
        return {};
    }
    contents.root.Update(0.0f);
    return Write(contents);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    Bytes file;
    switch (data[0] % 3) {
    case 0:
        file.assign(data + 1, data + size);
        break;
    case 1:
        file = Pack(data + 1, size - 1, 32768);
        break;
    default:
        file = Pack(data + 1, size - 1, 7);
        break;
    }

    const Bytes written = Read_And_Write_Back(std::move(file));
    if (written.empty())
        return 0;
    // Our own output must read back, and say the same again.
    const Bytes rewritten = Read_And_Write_Back(written);
    if (rewritten != written) {
        std::fprintf(stderr, "archive: a written archive did not read back the same (%zu / %zu bytes)\n",
                     written.size(), rewritten.size());
        std::abort();
    }
    return 0;
}
