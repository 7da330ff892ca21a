#pragma once

#include "engine/core/object/Object.h"

#include <string>

class CachedFontTT;

// The stage-and-level label ("1-3") in the lower left corner of a level: it
// grows into view when the level starts and stays there.
class ShowAreaLevel : public Object
{
public:
    static constexpr float X = 25.0f;
    static constexpr float Y = 585.0f;

    ShowAreaLevel();
    ShowAreaLevel(int stage, int level);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using Object::Draw;

    void Show() { mShown = true; }
    bool Is_Shown() const { return mShown; }
    float Get_Amount() const { return mAmount; }
    const std::u16string& Get_Text() const { return mText; }

private:
    void Load_Resources();

    bool mShown = false;
    float mAmount = 0.0f;
    std::u16string mText;
    CachedFontTT* mFont = nullptr;
};
