/*
 * Builds the archive's typed transfers on the subclass's raw Transfer calls and carries the object
 * graph. Writing numbers each object on first sight and sends its class name and fields only then.
 * Reading rebuilds objects by number through Create_Object and keeps them in LoadedObjects.
 * mNumbers and mLastNumber serve storing, while mLoaded and mReading serve loading. mReading names
 * the object whose Serialize is running, so owning fields can record their owner. Strings and
 * counts are checked against their limits on load before anything is sized by them.
 */
#include "engine/core/archive/Archive.h"

#include "engine/core/archive/ArchiveErrors.h"
#include "engine/core/object/ClassRegistry.h"

namespace {

// Keeps the stack of objects being read right while an object's Serialize
// throws half way.
class ReadingScope
{
public:
    // Pushes on construction and pops on destruction, so an exception out of Serialize still
    // leaves mReading as it was. Copies are deleted because each copy would pop once more.
    ReadingScope(std::vector<int32_t>& reading, int32_t number) : mReading(reading)
    {
        mReading.push_back(number);
    }
    ~ReadingScope() { mReading.pop_back(); }

    ReadingScope(const ReadingScope&) = delete;
    ReadingScope& operator=(const ReadingScope&) = delete;

private:
    std::vector<int32_t>& mReading;
};

} // namespace

Archive& Archive::operator&(std::u16string& value)
{
    // Storing sends the current size; loading returns the stored, range-checked count. Either way
    // the loop below runs over the right number of units.
    const int32_t count = Transfer_Length(static_cast<int32_t>(value.size()));
    if (Is_Loading())
        value.resize(static_cast<size_t>(count));
    for (char16_t& unit : value)
        Transfer(unit);
    return *this;
}

Archive& Archive::operator&(std::string& value)
{
    const int32_t length = Transfer_Length(static_cast<int32_t>(value.size()));
    if (mStoring) {
        for (char character : value) {
            auto byte = static_cast<uint8_t>(character);
            Transfer(byte);
        }
        return *this;
    }
    // Reads into a zeroed buffer first. Assigning through c_str keeps only the bytes before the
    // first zero, so a stored "ab\0c" loads as "ab" while all four bytes are still consumed.
    std::string text(static_cast<size_t>(length), '\0');
    for (char& character : text) {
        uint8_t byte = 0;
        Transfer(byte);
        character = static_cast<char>(byte);
    }
    value.assign(text.c_str());
    return *this;
}

Archive& Archive::operator&(uint32_t& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(uint16_t& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(uint8_t& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(double& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(float& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(int32_t& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(char16_t& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(int16_t& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(int8_t& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(bool& value)
{
    Transfer(value);
    return *this;
}

Archive& Archive::operator&(Object*& object)
{
    if (mStoring)
        Write_Object(object);
    else
        object = Read_Object(&Is_A<Object>, false);
    return *this;
}

Archive& Archive::Serialize_Count(int32_t& count)
{
    Transfer(count);
    // The value read is checked against 0..Max_Count before any caller loops or allocates by it.
    if (Is_Loading() && (count < 0 || count > Max_Count))
        ArchiveErrors::Fail(ArchiveErrors::Size_Mismatch, "Archive::Serialize_Count -> Count %d out of range", count);
    return *this;
}

void Archive::Fail_Missing_Reference(size_t index)
{
    ArchiveErrors::Fail(ArchiveErrors::Unknown_Object, "Archive::Serialize_References -> Reference %zu is missing",
                        index);
}

void Archive::Check_Every_Object_Owned() const
{
    // A result of 0 means every object was taken. 0 is never an object's number, because numbering
    // starts at 1.
    if (const int32_t number = mLoaded.Find_Unclaimed())
        ArchiveErrors::Fail(ArchiveErrors::Unknown_Object, "Archive::Check_Every_Object_Owned -> Object %d has no owner",
                            number);
}

int32_t Archive::Transfer_Length(int32_t length)
{
    Transfer(length);
    if (Is_Loading() && (length < 0 || length > Max_String_Length))
        ArchiveErrors::Fail(ArchiveErrors::Size_Mismatch, "Archive::operator& -> String length %d out of range", length);
    return length;
}

void Archive::Write_Object(Object* object)
{
    if (!object) {
        // Number 0 stands for null, which is why mLastNumber is pre-incremented from 0.
        int32_t none = 0;
        Transfer(none);
        return;
    }
    // An object already written goes out as its number alone, and the reader finds it among the
    // objects it has loaded.
    if (const auto known = mNumbers.find(object); known != mNumbers.end()) {
        int32_t number = known->second;
        Transfer(number);
        return;
    }
    int32_t number = ++mLastNumber;
    Transfer(number);
    std::string name = object->Get_Class_Name();
    *this & name;
    // Numbered before its fields go out, so an object that reaches itself
    // is written once.
    mNumbers.emplace(object, number);
    object->Serialize(*this);
}

Object* Archive::Read_Object(Fits fits, bool owned)
{
    int32_t number = 0;
    Transfer(number);
    if (number == 0)
        return nullptr;
    // The object whose fields are being read owns what its owning fields take.
    const int32_t owner = mReading.empty() ? 0 : mReading.back();

    // A number seen before has no class name after it in the stream, so it must already be in
    // mLoaded.
    if (Object* known = mLoaded.Find(number)) {
        if (!fits(*known))
            ArchiveErrors::Fail(ArchiveErrors::Unknown_Object,
                                "Archive::Read_Object -> Object %d of class %s does not fit its field", number,
                                known->Get_Class_Name());
        if (!owned)
            return known;
        // Claim records the current owner, then Release hands the object out of mLoaded to the
        // owning field.
        mLoaded.Claim(number, owner);
        return mLoaded.Release(number).release();
    }

    std::string name;
    *this & name;
    std::unique_ptr<Object> created = Create_Object(name);
    if (!created)
        ArchiveErrors::Fail(ArchiveErrors::Unknown_Object, "Archive::Read_Object -> Unknown class %s", name.c_str());
    if (!fits(*created))
        ArchiveErrors::Fail(ArchiveErrors::Unknown_Object,
                            "Archive::Read_Object -> Object %d of class %s does not fit its field", number,
                            name.c_str());
    // Checked before Serialize can recurse. mReading grows by one per nested object, so depth
    // stops at Max_Object_Nesting.
    if (mReading.size() >= Max_Object_Nesting)
        ArchiveErrors::Fail(ArchiveErrors::Unknown_Object, "Archive::Read_Object -> Objects nested too deep");

    // Added before its fields are read, so a field that leads back to it through a cycle finds it
    // as a known number.
    Object* object = mLoaded.Add(number, std::move(created));
    if (owned)
        mLoaded.Claim(number, owner);
    {
        const ReadingScope scope(mReading, number);
        object->Serialize(*this);
    }
    // A referring field gets a pointer that mLoaded keeps owning; an owning field gets the object
    // released to it.
    return owned ? mLoaded.Release(number).release() : object;
}
