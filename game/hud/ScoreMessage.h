#pragma once

#include "engine/core/object/Object.h"

#include <string>

class CachedFontTT;

// A short announcement under the score strip ("Goal reached!"): it fades in,
// grows a little while it rises, and fades out again.
class ScoreMessage : public Object
{
public:
    static constexpr float Lifetime = 3.0f; // seconds
    static constexpr float Start_X = 361.0f;
    static constexpr float Start_Y = 16.0f;

    ScoreMessage();
    explicit ScoreMessage(std::u16string text);

    const char* Get_Class_Name() const override;
    void Serialize(Archive& archive) override;
    bool Update(float seconds) override;
    void Draw() override;
    using Object::Draw;

    const std::u16string& Get_Text() const { return mText; }
    float Get_Age() const { return mAge; }
    float Get_Opacity() const;
    float Get_Scale() const { return 0.6f + 0.1f * mAge; }
    float Get_Y() const;

private:
    void Load_Resources();

    std::u16string mText;
    float mAge = 0.0f;
    CachedFontTT* mFont = nullptr;
};
