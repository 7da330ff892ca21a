#pragma once

#include "engine/platform/os/DirectoryID.h"

#include <memory>
#include <string>
#include <vector>

class CachedFontTT;
class Face;
class Screen;
class SurfaceAtlas;

// A test card for the fonts: every named effect on a sample line, the
// string alignments around marked points, and a paragraph laid out in boxes
// with each horizontal and vertical alignment. It draws into the 800 x 600
// frame of a screen, for a developer to look at or to take a screenshot of.
class FontTestCard
{
public:
    // Opens the game's three faces (cherry_bomb.otf, quicksand_bold.ttf and
    // comic_neue_bold.otf) from `folder` in `directory`; Nimbo::Exception
    // when one does not open. The glyphs go into an atlas of its own.
    explicit FontTestCard(Screen& screen, const std::string& folder = "fonts/",
                          int directory = RESOURCES_DIRECTORY);
    ~FontTestCard();
    FontTestCard(const FontTestCard&) = delete;
    FontTestCard& operator=(const FontTestCard&) = delete;

    // Clears the frame and draws the card.
    void Draw();

private:
    struct Sample
    {
        std::string name;
        std::unique_ptr<CachedFontTT> font;
    };

    void Draw_Effects();
    void Draw_String_Alignments();
    void Draw_Boxes();
    void Draw_Vertical_Alignments();
    void Frame(float x1, float y1, float x2, float y2);

    Screen& mScreen;
    std::unique_ptr<SurfaceAtlas> mAtlas;
    std::shared_ptr<Face> mTitleFace;
    std::shared_ptr<Face> mBodyFace;
    std::shared_ptr<Face> mTeenFace;
    std::vector<Sample> mSamples;
    std::unique_ptr<CachedFontTT> mLabel;
    std::unique_ptr<CachedFontTT> mBody;
    std::unique_ptr<CachedFontTT> mTeen;
    std::unique_ptr<CachedFontTT> mMain;
};
