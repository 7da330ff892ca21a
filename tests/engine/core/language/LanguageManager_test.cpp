/*
 * Tests loading language files into the S_LanguageManager instance and the free helpers around it.
 * Texts are looked up by a dotted namespace path, and number and currency settings are read from
 * the root element's attributes. The tests check that a later load replaces all earlier texts, the
 * messages thrown for broken or missing files, currency formatting, language names and indexes,
 * and picking a language from the locale environment variables. Files are written into a data
 * folder through DataFolderTest, and Environment saves and restores each variable a case changes,
 * so cases do not leak into one another.
 */
#include "engine/core/Exception.h"
#include "engine/core/language/LanguageNames.h"
#include "engine/core/language/S_LanguageManager.h"
#include "engine/platform/Platform.h"
#include "engine/platform/os/DirectoryID.h"
#include "support/DataFolderTest.h"
#include "support/TestHome.h"

#include <gtest/gtest.h>

#include <climits>
#include <clocale>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

class LanguageManagerTest : public DataFolderTest
{
protected:
    LanguageManagerTest() : DataFolderTest("language-") {}

    // Bound to the instance Get_Instance returns; these tests rely on each Load replacing what it
    // held.
    S_LanguageManager& mLanguage = *S_LanguageManager::Get_Instance();
};

// Little-endian UTF-16 with a byte order mark.
std::string Utf16_File(std::u16string_view text)
{
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : text) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

TEST_F(LanguageManagerTest, TextsAreFoundByTheirNamespacedIdentifiers)
{
    Write("english.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<language ThousandSeparator="." DecimalSeparator=", " CurrencySymbol="€" AllowJustifying="FALSE">
  <String Name="BARE">Bare &amp; plain</String>
  <Namespace Name="MAIN">
    <Namespace Name="MENU">
      <String Name="PLAY">Play ✈</String>
    </Namespace>
    <String Name="EMPTY"/>
    <String Name="TWICE">old</String>
    <String Name="TWICE">new</String>
  </Namespace>
  <String Name="AFTER">After</String>
</language>)");
    // The root here is lower-case language, while the next test uses Language: both are accepted.
    ASSERT_TRUE(mLanguage.Load("english.xml"));
    EXPECT_EQ(mLanguage.Get("BARE"), u"Bare & plain");
    EXPECT_EQ(mLanguage.Get("MAIN.MENU.PLAY"), u"Play \u2708");
    // When a name appears twice in one namespace, the later text wins.
    EXPECT_EQ(mLanguage.Get("MAIN.TWICE"), u"new");
    EXPECT_EQ(mLanguage.Get("AFTER"), u"After");
    // An empty String is not stored, so Query finds nothing and it is not counted; the four texts
    // are BARE, MAIN.MENU.PLAY, MAIN.TWICE counted once, and AFTER.
    EXPECT_EQ(mLanguage.Query("MAIN.EMPTY"), nullptr);
    // A text is found only by its full path with matching case: the bare name PLAY and a
    // lower-case path both miss.
    EXPECT_EQ(mLanguage.Query("PLAY"), nullptr);
    EXPECT_EQ(mLanguage.Query("main.menu.play"), nullptr);
    EXPECT_EQ(mLanguage.Get_Text_Count(), 4u);
    // Get on a missing name throws a message that carries the full path, whereas Query returns
    // null.
    EXPECT_EQ(Error_Of([&] { mLanguage.Get("MAIN.MENU.QUIT"); }), "Cannot find text resource: MAIN.MENU.QUIT");

    EXPECT_EQ(mLanguage.Get_ThousandSeparator(), u'.');
    // DecimalSeparator is written as ", " but only its first character is kept.
    EXPECT_EQ(mLanguage.Get_DecimalSeparator(), u',');
    // The currency symbol keeps the whole attribute string, not just one character.
    EXPECT_EQ(mLanguage.Get_CurrencySymbol(), u"\u20AC");
    EXPECT_FALSE(mLanguage.Get_AllowJustifying());
}

TEST_F(LanguageManagerTest, ASecondFileReplacesEveryTextOfTheFirst)
{
    Write("first.xml", R"(<Language><String Name="ONLY_FIRST">1</String><String Name="BOTH">1</String></Language>)");
    // UTF-16 files read the same.
    Write("second.xml", Utf16_File(u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>"
                                   u"<Language ThousandSeparator=\" \"><String Name=\"BOTH\">zwei \u00DF</String>"
                                   u"</Language>"));
    mLanguage.Load("first.xml");
    // A file without an AllowJustifying attribute leaves the setting true.
    EXPECT_TRUE(mLanguage.Get_AllowJustifying());
    mLanguage.Load("second.xml");
    // ONLY_FIRST is gone after the second load: texts are replaced, not merged.
    EXPECT_EQ(mLanguage.Query("ONLY_FIRST"), nullptr);
    EXPECT_EQ(mLanguage.Get("BOTH"), u"zwei \u00DF");
    EXPECT_EQ(mLanguage.Get_ThousandSeparator(), u' ');
    mLanguage.Clear();
    EXPECT_EQ(mLanguage.Query("BOTH"), nullptr);
}

TEST_F(LanguageManagerTest, BrokenFilesStopWithTheirTexts)
{
    struct Case
    {
        const char* document;
        const char* error;
    };
    // A root other than Language, an empty document, or any element other than String or Namespace
    // at any depth all give the same corrupted message; a bad boolean gives its own.
    const std::vector<Case> cases = {
        {"<Texts><String Name=\"A\">a</String></Texts>", "Language file corrupted"},
        {"", "Language file corrupted"},
        {"<Language><Text Name=\"A\">a</Text></Language>", "Language file corrupted"},
        {"<Language><Namespace Name=\"N\"><Namespace Name=\"M\"><Oops/></Namespace></Namespace></Language>",
         "Language file corrupted"},
        {"<Language AllowJustifying=\"maybe\"/>", "Unrecognized bool value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.document);
        Write("broken.xml", c.document);
        EXPECT_EQ(Error_Of([&] { mLanguage.Load("broken.xml"); }), c.error);
    }
    // A missing file has its own message naming the file.
    EXPECT_EQ(Error_Of([&] { mLanguage.Load("missing.xml"); }), "Language file not found: missing.xml");
}

TEST(CurrencyTest, AmountsAreGroupedAndSignedWithinTheirWidth)
{
    struct Case
    {
        int amount;
        int spaces;
        bool fill;
        std::u16string expected;
    };
    // The width counts the symbol and sign, padding with spaces or, when filling, with grouped
    // zeros: 1234 in 8 gives $  1,234 and $001,234. When the number does not fit, its leading
    // digits are cut, so 1234567 in 6 keeps $4,567, and in a width of 1 even the symbol goes,
    // leaving 4. A width of 0 means no padding.
    const std::vector<Case> cases = {
        {1234567, 0, false, u"$1,234,567"},
        {-5, 0, false, u"-$5"},
        {0, 0, false, u"$0"},
        {-1234, 0, false, u"-$1,234"},
        {123, 0, false, u"$123"},
        {INT_MIN, 0, false, u"-$2,147,483,648"},
        {1234, 8, false, u"$  1,234"},
        {1234, 8, true, u"$001,234"},
        {-1234, 9, false, u"-$  1,234"},
        {-1234, 9, true, u"-$001,234"},
        {123, 8, false, u"$    123"},
        {0, 4, false, u"$  0"},
        {1234, 1, false, u"4"},
        {-7, 1, true, u"7"},
        {1234567, 6, false, u"$4,567"},
        {5, 40, true, u"$00,000,000,000,000,000,000,005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " in " << c.spaces << (c.fill ? " filled" : ""));
        EXPECT_EQ(Format_Currency_Text(c.amount, c.spaces, c.fill, u','), c.expected);
    }
    // The width stops at 31.
    EXPECT_EQ(Format_Currency_Text(5, 40, false, u',').size(), 31u);
    EXPECT_EQ(Format_Currency_Text(1234567, 0, false, u'.'), u"$1.234.567");
}

TEST(LanguageNamesTest, NamesIndexesAndSystemCodes)
{
    // Names match regardless of case; unknown and empty names give 0.
    EXPECT_EQ(Language_Index("german"), 5);
    EXPECT_EQ(Language_Index("JAPANESE"), 14);
    EXPECT_EQ(Language_Index("KLINGON"), 0);
    EXPECT_EQ(Language_Index(""), 0);
    EXPECT_STREQ(Language_Name(5), "GERMAN");
    // An index out of range, above or below, gives the name ENGLISH.
    EXPECT_STREQ(Language_Name(LANGUAGE_COUNT), "ENGLISH");
    EXPECT_STREQ(Language_Name(-1), "ENGLISH");
    // Every index's name maps back to that same index, so no two languages share a name.
    for (int i = 0; i < LANGUAGE_COUNT; ++i)
        EXPECT_EQ(Language_Index(Language_Name(i)), i);

    struct Case
    {
        const char* code;
        int language;
    };
    // Only the leading language letters count, and case is ignored: ca and eu map to Spanish,
    // while unsupported codes such as pl, an empty code and a single letter fall back to English.
    const std::vector<Case> cases = {
        {"es_ES", LANGUAGE_SPANISH},   {"ca", LANGUAGE_SPANISH},      {"eu_ES", LANGUAGE_SPANISH},
        {"pt_BR", LANGUAGE_PORTUGUESE}, {"zh-Hans", LANGUAGE_CHINESE}, {"de_AT", LANGUAGE_GERMAN},
        {"FR", LANGUAGE_FRENCH},       {"is", LANGUAGE_ICELANDIC},    {"nl_BE", LANGUAGE_DUTCH},
        {"sv", LANGUAGE_SWEDISH},      {"en_GB", LANGUAGE_ENGLISH},   {"pl_PL", LANGUAGE_ENGLISH},
        {"", LANGUAGE_ENGLISH},        {"d", LANGUAGE_ENGLISH},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Language_Index_For_Code(c.code), c.language) << c.code;
}

// Sets environment variables for one test and puts them back after it.
class Environment
{
public:
    void Set(const char* name, const char* value)
    {
        // Only the first value seen for a name is saved, so setting it again in the same test
        // still restores what was there before; a null value unsets the variable.
        if (!mSaved.count(name)) {
            const char* old = std::getenv(name);
            mSaved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts every saved variable back, unsetting those that did not exist before.
    ~Environment()
    {
        for (const auto& [name, value] : mSaved)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

private:
    std::map<std::string, std::optional<std::string>> mSaved;
};

TEST(OsLanguageTest, TheUsersLocaleChoosesTheLanguageWithoutTouchingTheProcessLocale)
{
    // Copied into a string because the pointer setlocale returns may be overwritten by later
    // calls.
    const std::string locale_before = std::setlocale(LC_ALL, nullptr);
    struct Case
    {
        const char* lang;
        int language;
    };
    const std::vector<Case> cases = {
        {"de_DE.UTF-8", LANGUAGE_GERMAN},
        {"pt_BR.UTF-8", LANGUAGE_PORTUGUESE},
        {"ca_ES@valencia", LANGUAGE_SPANISH},
        {"C", LANGUAGE_ENGLISH},
        {"C.UTF-8", LANGUAGE_ENGLISH},
        {"", LANGUAGE_ENGLISH},
    };
    for (const Case& c : cases) {
        // Created inside the loop so each case's variables are put back before the next one.
        // LANGUAGE, LC_ALL and LC_MESSAGES are cleared so that only LANG decides.
        Environment environment;
        environment.Set("LANGUAGE", nullptr);
        environment.Set("LC_ALL", nullptr);
        environment.Set("LC_MESSAGES", nullptr);
        environment.Set("LANG", c.lang);
        EXPECT_EQ(S_LanguageManager::Get_OS_Language(), c.language) << c.lang;
    }
    // The process locale is the same after all the cases as before them.
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale_before);
}

} // namespace
