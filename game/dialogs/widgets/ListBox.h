#pragma once

#include "game/dialogs/HoverValue.h"
#include "game/dialogs/Widget.h"

#include <functional>
#include <string>
#include <vector>

// A scrolling list of texts (players, levels), `rows` rows tall, centred on
// its position. The selection moves one row with the arrow zones above and
// below the list, the mouse wheel and the Up and Down keys, and the view
// follows it; a click on a row selects it, a click on the selected row
// accepts it. Each row is a control: "<list id>.<item index>".
class ListBox : public Widget
{
public:
    static constexpr const char* kBackArt = "GUI.DIALOGS.COMBOBOX.BACK";
    static constexpr const char* kUpStripArt = "GUI.DIALOGS.COMBOBOX.REMARK_UP";
    static constexpr const char* kDownStripArt = "GUI.DIALOGS.COMBOBOX.REMARK_DOWN";
    static constexpr const char* kArrowArt = "GUI.DIALOGS.COMBOBOX.ARROW";
    static constexpr const char* kItemStripArt = "GUI.DIALOGS.COMBOBOX.TEXT_REMARK";
    // The arrow zones' depth above and below the rows.
    static constexpr float kZone = 30.0f;

    ListBox(float x, float y, int width, int rows, int row_height, std::string control_id);

    void Reset() override;
    void Update(float seconds) override;
    void Draw() override;
    // The selection changed: the action given to Set_Action.
    void Action() override;
    // The selected row was clicked again: the action given to Set_Accept.
    void Secondary_Action() override;
    std::optional<DialogControl> Find_Control(const std::string& id) const override;
    bool Is_Pointed_At() const override { return mPointedAt; }

    void Set_Items(std::vector<std::u16string> items);
    const std::vector<std::u16string>& Get_Items() const { return mItems; }
    // -1: none. The view scrolls to show it.
    void Select(int index);
    int Get_Selection() const { return mSelection; }
    int Get_First_Visible() const { return mFirstVisible; }
    // Keeps the selection in the middle row rather than scrolling only as
    // far as needed.
    void Set_Centred_Scrolling(bool centred) { mCentred = centred; }
    void Set_Action(std::function<void(int selection)> action) { mAction = std::move(action); }
    void Set_Accept(std::function<void(int selection)> accept) { mAccept = std::move(accept); }

private:
    float Get_Height() const { return static_cast<float>(mRows * mRowHeight); }
    // The centre of a visible row (0 is the top one) in widget space.
    float Row_Centre(int row) const;
    // The visible row under a point of widget space, or -1.
    int Row_At(const Vector2f& point) const;
    void Move_Selection(int step);
    void Scroll_To_Selection();
    bool Can_Scroll_Up() const { return mSelection > 0; }
    bool Can_Scroll_Down() const { return mSelection + 1 < static_cast<int>(mItems.size()); }
    void Draw_Arrow(float y, bool mirrored, bool possible) const;

    int mWidth;
    int mRows;
    int mRowHeight;
    std::string mControlId;
    std::vector<std::u16string> mItems;
    std::vector<float> mHighlights;
    int mSelection = -1;
    int mFirstVisible = 0;
    bool mCentred = false;
    bool mPointedAt = false;
    HoverValue mUpHover;
    HoverValue mDownHover;
    std::function<void(int)> mAction;
    std::function<void(int)> mAccept;
};
