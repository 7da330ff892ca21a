#pragma once

#include "engine/core/Service.h"

#include <string>
#include <unordered_map>

// Every text the player reads, from the language file of the chosen
// language: dotted identifiers ("FINAL_REPORT_DIALOG.CONTINUE") to 16-bit
// texts, with the language's number conventions.
//
// Texts are data: when one is used as a pattern ("Level %d"), fill it with
// Format_Text (TextFormat.h), never with printf.
class S_LanguageManager : public Service<S_LanguageManager>
{
public:
    static void Solve_Dependencies();

    // Reads a language file (UTF-8 or UTF-16 XML) from the resources folder,
    // replacing every text held before. Throws Nimbo::Exception "Language
    // file not found: NAME" or "Language file corrupted".
    bool Load(const std::string& file_name);
    // Forgets every text (the separators and symbol stay).
    void Clear();

    // Throws Nimbo::Exception "Cannot find text resource: ID" when missing.
    const std::u16string& Get(const std::string& id) const;
    // Null when missing.
    const std::u16string* Query(const std::string& id) const;

    char16_t Get_ThousandSeparator() const { return mThousandSeparator; }
    char16_t Get_DecimalSeparator() const { return mDecimalSeparator; }
    void Get_CurrencySymbol(std::u16string& out) const { out = mCurrencySymbol; }
    const std::u16string& Get_CurrencySymbol() const { return mCurrencySymbol; }
    // Whether text layout may justify lines in this language.
    bool Get_AllowJustifying() const { return mAllowJustifying; }

    // Money for display, with this language's thousand separator and "$":
    // see Format_Currency_Text.
    void Format_Currency(std::u16string& out, int amount, int spaces, bool fill) const;

    // The language index (LanguageNames.h) of the user's preferred language.
    static int Get_OS_Language();

    size_t Get_Text_Count() const { return mTexts.size(); }

private:
    friend class Service<S_LanguageManager>;
    S_LanguageManager();
    ~S_LanguageManager();

    char16_t mThousandSeparator = u',';
    char16_t mDecimalSeparator = u'.';
    std::u16string mCurrencySymbol = u"$";
    bool mAllowJustifying = true;
    std::unordered_map<std::string, std::u16string> mTexts;
};

// `amount` with `separator` between groups of three digits and a "$":
// with `spaces` 0 as wide as needed ("$1,234,567", "-$5"); otherwise exactly
// `spaces` characters (at most 31), right-aligned with the sign at the left
// edge ("$  1,234"), or with `fill` padded with grouped zeros ("$001,234").
// A negative amount puts "-$" at the left edge. One character holds only the
// last digit.
std::u16string Format_Currency_Text(int amount, int spaces, bool fill, char16_t separator);
