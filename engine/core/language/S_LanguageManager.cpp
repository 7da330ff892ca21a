/*
 * Loads one language XML file into a map from dotted identifiers to UTF-16 texts, together with
 * its separators, currency symbol and justifying flag, and formats money amounts for display. Load
 * checks the root "Language" element, reads its attributes, then has Read_Texts walk the nested
 * elements. Get throws when an identifier is missing, while Query returns null.
 */
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/TextConversion.h"
#include "engine/core/language/LanguageNames.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/core/xml/ListAttribute.h"
#include "engine/core/xml/XMLParser.h"
#include "engine/platform/os/DirectoryID.h"
#include "engine/platform/os/OsLanguage.h"

#include <algorithm>
#include <cstdint>

namespace {

// Caps the width of a fixed-width currency field.
constexpr int kMaxCurrencyWidth = 31;

// Recursive: each Namespace adds "NAME." to the prefix, so a String named OK inside Namespace MENU
// is stored as "MENU.OK". A repeated identifier overwrites the earlier text.
void Read_Texts(XMLParserUNICODE& parser, const std::string& prefix,
                std::unordered_map<std::string, std::u16string>& texts)
{
    if (parser.isEmptyElement())
        return;
    while (parser.FetchElement()) {
        const std::u16string element = parser.GetNodeName();
        const std::string name = prefix + Utf16_To_Utf8(parser.GetAttributeValue(u"Name"));
        if (Equals_Ignoring_Case(element, "String")) {
            if (parser.isEmptyElement())
                continue;
            // The last text node of the element wins.
            while (parser.FetchTextData())
                texts[name] = parser.GetNodeData();
        } else if (Equals_Ignoring_Case(element, "Namespace")) {
            Read_Texts(parser, name + ".", texts);
        } else {
            // Any element other than String or Namespace aborts the whole load.
            throw Nimbo::Exception("Language file corrupted");
        }
    }
}

} // namespace

void S_LanguageManager::Solve_Dependencies()
{
    Log::Get().Print("S_LanguageManager::Solve_Dependencies()\n");
    Prepare_Holder();
}

S_LanguageManager::S_LanguageManager()
{
    Log::Get().Print("Instantiated -> S_LanguageManager\n");
}

S_LanguageManager::~S_LanguageManager()
{
    Log::Get().Print("Destroyed -> S_LanguageManager\n");
}

bool S_LanguageManager::Load(const std::string& file_name)
{
    std::unique_ptr<XMLParserUNICODE> parser = Open_XMLParserUNICODE(file_name, RESOURCES_DIRECTORY);
    if (!parser)
        throw Nimbo::Exception("Language file not found: " + file_name);
    if (!parser->FetchElement() || !Equals_Ignoring_Case(parser->GetNodeName(), "Language"))
        throw Nimbo::Exception("Language file corrupted");

    // A separator left out keeps the one before.
    const std::u16string thousands = parser->GetAttributeValue(u"ThousandSeparator");
    if (!thousands.empty())
        mThousandSeparator = thousands[0];
    const std::u16string decimals = parser->GetAttributeValue(u"DecimalSeparator");
    if (!decimals.empty())
        mDecimalSeparator = decimals[0];
    // Unlike the separators, the symbol is replaced on every load.
    mCurrencySymbol = parser->GetAttributeValue(u"CurrencySymbol");
    // Reset before the query so that a false from the previous file does not carry over when the
    // attribute is absent.
    mAllowJustifying = true;
    parser->QueryBoolAttribute(u"AllowJustifying", mAllowJustifying);

    // Parsed into a local map and moved in only at the end, so a throw during parsing leaves the
    // previously loaded texts in place.
    std::unordered_map<std::string, std::u16string> texts(8);
    Read_Texts(*parser, "", texts);
    mTexts = std::move(texts);
    return true;
}

void S_LanguageManager::Clear()
{
    mTexts.clear();
}

const std::u16string& S_LanguageManager::Get(const std::string& id) const
{
    auto found = mTexts.find(id);
    if (found == mTexts.end())
        throw Nimbo::Exception("Cannot find text resource: " + id);
    return found->second;
}

const std::u16string* S_LanguageManager::Query(const std::string& id) const
{
    auto found = mTexts.find(id);
    return found == mTexts.end() ? nullptr : &found->second;
}

void S_LanguageManager::Format_Currency(std::u16string& out, int amount, int spaces, bool fill) const
{
    out = Format_Currency_Text(amount, spaces, fill, mThousandSeparator);
}

int S_LanguageManager::Get_OS_Language()
{
    return Language_Index_For_Code(Platform::Get_Preferred_Language_Codes().front());
}

std::u16string Format_Currency_Text(int amount, int spaces, bool fill, char16_t separator)
{
    const bool negative = amount < 0;
    // Widened through int64_t before negating, so INT_MIN gives 2147483648 without overflow.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(static_cast<int64_t>(amount))
                                        : static_cast<uint64_t>(amount);
    const std::u16string digits = [&] {
        std::string text = std::to_string(magnitude);
        return std::u16string(text.begin(), text.end());
    }();

    if (spaces <= 0) {
        std::u16string out;
        for (size_t i = 0; i < digits.size(); ++i) {
            // Puts a separator before each digit whose count of remaining digits is a multiple of
            // 3: "1234567" gives "1,234,567".
            if (i > 0 && (digits.size() - i) % 3 == 0)
                out += separator;
            out += digits[i];
        }
        return (negative ? u"-$" : u"$") + out;
    }

    // Filled from the right: position p (1 at the right edge) holds a
    // separator when p is a multiple of 4, a digit otherwise.
    const int width = std::min(spaces, kMaxCurrencyWidth);
    std::u16string out(static_cast<size_t>(width), u' ');
    size_t used = 0;
    // Worked example for 1234 with spaces 8: p1 to p3 hold 4, 3, 2, p4 holds ',' and p5 holds 1.
    // Without fill the loop stops at p6, giving "   1,234"; with fill, p6 and p7 become '0' and p8
    // becomes ','. The sign written afterwards turns these into "$  1,234" or "$001,234".
    for (int p = 1; p <= width; ++p) {
        const bool more = used < digits.size();
        if (!more && !fill)
            break;
        char16_t& slot = out[static_cast<size_t>(width - p)];
        if (p % 4 == 0)
            slot = separator;
        else
            slot = more ? digits[digits.size() - 1 - used++] : u'0';
    }
    // A one-character field keeps only the last digit, with no sign.
    if (width == 1)
        return out;
    // The sign overwrites whatever the leftmost slots hold.
    out[0] = negative ? u'-' : u'$';
    if (negative)
        out[1] = u'$';
    return out;
}
