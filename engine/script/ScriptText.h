#pragma once

#include <string>
#include <string_view>

// The scripts' text types: `string` (bytes, read as UTF-8 where converted)
// and `wstring` (16-bit code units). Scripts share them by handle, so each
// is reference counted; it starts with one reference, its creator's.
template <class Text>
class ScriptText
{
public:
    ScriptText() = default;
    explicit ScriptText(Text text) : text(std::move(text)) {}
    ScriptText(const ScriptText&) = delete;
    ScriptText& operator=(const ScriptText&) = delete;

    void Add_Ref() const { ++mReferences; }
    void Release() const
    {
        if (--mReferences == 0)
            delete this;
    }

    Text text;

private:
    ~ScriptText() = default;
    mutable int mReferences = 1;
};

using ScriptString = ScriptText<std::string>;
using ScriptWString = ScriptText<std::u16string>;

// The scripts' narrow-to-wide reading: a lead byte below 0x80 is one
// character, up to 0xDF the lead of two bytes, above that of three. Bytes
// missing at the end of the text count as zero.
std::u16string Script_Widen(std::string_view text);
