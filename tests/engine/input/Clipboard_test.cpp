#include "engine/platform/Platform.h"

#include <gtest/gtest.h>

TEST(ClipboardTest, TextRoundTripsThroughTheSystemClipboard)
{
    // Every plane: ASCII, accents, a BMP symbol, and a pair of surrogates.
    const std::u16string text = u"Gate B \u00e9t\u00e9 \u2708 \U0001F6EB!";
    if (!Platform::Copy_To_Clipboard(text))
        GTEST_SKIP() << "the video driver offers no clipboard here";
    EXPECT_EQ(Platform::Get_Clipboard_Text(), text);

    // A lone surrogate cannot be UTF-8: it comes back as the replacement character.
    ASSERT_TRUE(Platform::Copy_To_Clipboard(u"a\xD800z"));
    EXPECT_EQ(Platform::Get_Clipboard_Text(), u"a\uFFFDz");

    ASSERT_TRUE(Platform::Copy_To_Clipboard(u""));
    EXPECT_EQ(Platform::Get_Clipboard_Text(), u"");
}
