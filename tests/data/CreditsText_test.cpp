// The credits text of every language file reads as the credits roll reads
// it, and every font and picture it names is in the resource list: a broken
// credits text fails here, not in front of the player.
#include "DataChecks.h"

#include "engine/core/Exception.h"
#include "engine/core/TextConversion.h"
#include "game/dialogs/CreditsDefinition.h"

#include <gtest/gtest.h>

using namespace DataChecks;
using Kind = ResourceList::Kind;

namespace {

const char* const kCreditsText = "CREDITS_DIALOG.TEXT";

// Measures that note what the roll names, in place of measuring it.
struct NamedArt
{
    std::set<std::string> fonts;
    std::set<std::string> pictures;

    CreditsMeasures Measures()
    {
        return {[this](const std::string& id) { return fonts.insert(id), 0.0f; },
                [this](const std::string& id) { return pictures.insert(id), 0.0f; }};
    }
};

void Check_Declared(const ResourceList& list, const std::set<std::string>& ids, Kind kind, const std::string& file,
                    Problems& problems)
{
    for (const std::string& id : ids) {
        const ResourceList::Declaration* declared = list.Find(id);
        if (!declared || declared->kind != kind)
            problems.Add(file + ": the credits name " + id + ", which is no " + Kind_Name(kind) + " of the resource list");
    }
}

} // namespace

TEST(CreditsText, EveryLanguagesCreditsReadAndNameOnlyDeclaredFontsAndPictures)
{
    std::optional<ResourceList> resources = Resources(Languages().front());
    ASSERT_TRUE(resources);
    Problems problems;
    for (const std::string& file : Language_Files()) {
        std::optional<DataTree::LanguageFile> language = DataTree::Load_Language(kData + "/" + file);
        if (!language)
            continue;
        const auto text = language->texts.find(kCreditsText);
        if (text == language->texts.end()) {
            problems.Add(file + ": no " + kCreditsText);
            continue;
        }
        NamedArt named;
        named.fonts.insert("FONTS.MAIN");
        try {
            const CreditsRoll roll = Read_Credits(Utf8_To_Utf16(text->second), named.Measures());
            if (roll.lines.empty())
                problems.Add(file + ": the credits roll no line");
        } catch (const Nimbo::Exception& error) {
            problems.Add(file + ": " + error.what());
        }
        Check_Declared(*resources, named.fonts, Kind::CachedFontTT, file, problems);
        Check_Declared(*resources, named.pictures, Kind::Surface, file, problems);
    }
    EXPECT_TRUE(problems.Result("the credits texts"));
}
