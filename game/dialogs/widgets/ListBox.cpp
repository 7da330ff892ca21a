/*
 * Implements the scrolling list. Set_Items resets the view and the selection, Select clamps an
 * index into range, and Scroll_To_Selection moves the first visible row so the selection is shown.
 * Each Update eases every item's highlight towards the selection and eases the two arrow zones'
 * hover values. While the dialog is open, it then moves the selection by one for an arrow-zone
 * click, the wheel or the Up and Down keys, and handles a click on a row. Draw lays the frame, the
 * hovered strips, both arrows and only the visible rows.
 */
#include "game/dialogs/widgets/ListBox.h"

#include "engine/graphics/font/CachedFontTT.h"
#include "engine/graphics/surface/SlicedDrawing.h"
#include "engine/graphics/surface/Surface.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "game/dialogs/DialogArt.h"

#include <algorithm>

namespace {

// Item highlights follow the selection at this rate per second.
constexpr float kHighlightRate = 5.0f;

} // namespace

ListBox::ListBox(float x, float y, int width, int rows, int row_height, std::string control_id)
    : Widget(x, y), mWidth(width), mRows(rows), mRowHeight(row_height), mControlId(std::move(control_id))
{
}

void ListBox::Set_Items(std::vector<std::u16string> items)
{
    mItems = std::move(items);
    // There is one highlight per item, all starting dark; Update and Draw index them by item.
    mHighlights.assign(mItems.size(), 0.0f);
    mFirstVisible = 0;
    // Select(-1) leaves mFirstVisible at 0, since Scroll_To_Selection returns early when nothing
    // is selected.
    Select(-1);
}

void ListBox::Select(int index)
{
    // Example: with 5 items, 9 becomes 4 and −7 becomes −1; with no items every index becomes −1.
    mSelection = std::clamp(index, -1, static_cast<int>(mItems.size()) - 1);
    Scroll_To_Selection();
}

void ListBox::Reset()
{
    mPointedAt = false;
    mUpHover.Reset();
    mDownHover.Reset();
}

float ListBox::Row_Centre(int row) const
{
    // Rows are centred about the widget: with 4 rows of 20, row 0 is at −30 and row 3 at 30.
    return -(Get_Height() - static_cast<float>(mRowHeight)) / 2.0f + static_cast<float>(row * mRowHeight);
}

int ListBox::Row_At(const Vector2f& point) const
{
    const float half_width = static_cast<float>(mWidth) / 2.0f;
    const float top = -Get_Height() / 2.0f;
    if (point.x < -half_width || point.x >= half_width || point.y < top || point.y >= -top)
        return -1;
    // This is the row counted from the top; it is −1 when it would land past the last item, so 3
    // items in 4 rows leave the bottom row dead.
    const int row = static_cast<int>((point.y - top) / static_cast<float>(mRowHeight));
    return mFirstVisible + row < static_cast<int>(mItems.size()) ? row : -1;
}

void ListBox::Update(float seconds)
{
    Widget::Update(seconds);
    for (std::size_t i = 0; i < mHighlights.size(); ++i) {
        // Example: at 5 per second, a newly selected item's highlight takes 0.2 s to reach full,
        // and the old one fades over the same time.
        const float step = (static_cast<int>(i) == mSelection ? kHighlightRate : -kHighlightRate) * seconds;
        mHighlights[i] = std::clamp(mHighlights[i] + step, 0.0f, 1.0f);
    }
    const bool open = Is_Dialog_Open();
    const Vector2f at = Get_Mouse_Position();
    const float half_width = static_cast<float>(mWidth) / 2.0f;
    const float half_height = Get_Height() / 2.0f;
    const bool across = at.x >= -half_width && at.x < half_width;
    // The arrow zones are kZone pixels deep, just outside the rows and across the list's width.
    const bool over_up = open && across && at.y >= -half_height - kZone && at.y < -half_height;
    const bool over_down = open && across && at.y >= half_height && at.y < half_height + kZone;
    mUpHover.Update(over_up, seconds);
    mDownHover.Update(over_down, seconds);
    const int row = Row_At(at);
    // Pointing counts only while the dialog is open.
    mPointedAt = over_up || over_down || (open && row >= 0);
    if (!open)
        return;
    Mouse& mouse = Get_Mouse();
    Keyboard& keyboard = Get_Keyboard();
    // The else-if allows at most one step per frame, and an up step wins over a down one.
    if ((over_up && mouse.Take_Button_Click(MOUSE_BUTTON_LEFT)) || mouse.Take_Button_Click(MOUSE_BUTTON_WHEEL_UP) ||
        keyboard.Take_Key_Stroke(KEY_UP)) {
        Move_Selection(-1);
    } else if ((over_down && mouse.Take_Button_Click(MOUSE_BUTTON_LEFT)) ||
               mouse.Take_Button_Click(MOUSE_BUTTON_WHEEL_DOWN) || keyboard.Take_Key_Stroke(KEY_DOWN)) {
        Move_Selection(1);
    }
    // The arrow zones lie outside the rows, so Row_At is −1 there and an arrow-zone click is never
    // also taken as a row click.
    if (row < 0 || !mouse.Take_Button_Click(MOUSE_BUTTON_LEFT))
        return;
    // A click on the item already selected accepts it. A click on any other visible row selects it
    // without scrolling, since it is already in view.
    if (mFirstVisible + row == mSelection) {
        Secondary_Action();
    } else {
        mSelection = mFirstVisible + row;
        Action();
    }
}

void ListBox::Move_Selection(int step)
{
    // The selection stops at the ends. With no selection (−1), Up does nothing and Down selects
    // item 0.
    if ((step < 0 && !Can_Scroll_Up()) || (step > 0 && !Can_Scroll_Down()))
        return;
    mSelection += step;
    Scroll_To_Selection();
    Action();
}

void ListBox::Scroll_To_Selection()
{
    // This is the largest first row that still fills the view, and 0 when all items fit; for
    // example, 10 items in 4 rows give 6.
    const int last_first = std::max(static_cast<int>(mItems.size()) - mRows, 0);
    if (mSelection < 0)
        return;
    // Example: selection 7 in 4 rows gives first row 7 − 2 = 5 before the clamp.
    if (mCentred)
        mFirstVisible = mSelection - mRows / 2;
    else if (mSelection < mFirstVisible)
        mFirstVisible = mSelection;
    else if (mSelection >= mFirstVisible + mRows)
        mFirstVisible = mSelection - mRows + 1;
    // The clamp keeps the view inside the list at both ends.
    mFirstVisible = std::clamp(mFirstVisible, 0, last_first);
}

void ListBox::Action()
{
    if (mAction)
        mAction(mSelection);
}

void ListBox::Secondary_Action()
{
    if (mAccept)
        mAccept(mSelection);
}

std::optional<DialogControl> ListBox::Find_Control(const std::string& id) const
{
    // Example: for list id "levels", "levels.3" is item 3, while "levels.", "levels.x" and other
    // lists' ids give nothing.
    const std::string prefix = mControlId + ".";
    if (id.rfind(prefix, 0) != 0)
        return std::nullopt;
    const std::string number = id.substr(prefix.size());
    if (number.empty() || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const int index = std::stoi(number);
    if (index >= static_cast<int>(mItems.size()))
        return std::nullopt;
    // A row scrolled out of view reports in_view false, so it is shown but not clickable.
    const int row = index - mFirstVisible;
    return Make_Control(true, 0.0f, Row_Centre(row), row >= 0 && row < mRows);
}

void ListBox::Draw()
{
    // The frame reaches 24 pixels wider and 64 pixels taller than the rows.
    const float width = static_cast<float>(mWidth + 24);
    const float height = Get_Height() + 64.0f;
    const Transform& transform = Get_Absolute_Transform();
    if (Surface* back = DialogArt::Find_Surface(kBackArt))
        Draw_Nine_Part_Frame(*back, transform, -width / 2.0f, -height / 2.0f, width, height,
                             SliceBorders{12, 32, 12, 32});
    const float half_height = Get_Height() / 2.0f;
    Transform up_zone;
    up_zone.Move(0.0f, -half_height - kZone / 2.0f);
    if (Surface* strip = DialogArt::Find_Surface(kUpStripArt); strip && mUpHover.Get() > 0.0f)
        strip->Draw(up_zone * With_Opacity(mUpHover.Get()));
    Transform down_zone;
    down_zone.Move(0.0f, half_height + kZone / 2.0f);
    if (Surface* strip = DialogArt::Find_Surface(kDownStripArt); strip && mDownHover.Get() > 0.0f)
        strip->Draw(down_zone * With_Opacity(mDownHover.Get()));
    // An arrow that cannot move the selection any further is drawn at 0.7 opacity.
    Draw_Arrow(-half_height - kZone / 2.0f, false, Can_Scroll_Up());
    Draw_Arrow(half_height + kZone / 2.0f, true, Can_Scroll_Down());

    Surface* item_strip = DialogArt::Find_Surface(kItemStripArt);
    CachedFontTT* font = DialogArt::Find_Font(DialogArt::kWhiteFont);
    // Only the visible rows are drawn, and fewer when the list ends before the view does.
    const int last = std::min(mFirstVisible + mRows, static_cast<int>(mItems.size()));
    for (int index = mFirstVisible; index < last; ++index) {
        Transform row;
        row.Move(0.0f, Row_Centre(index - mFirstVisible));
        if (item_strip && mHighlights[static_cast<std::size_t>(index)] > 0.0f)
            item_strip->Draw(row * With_Opacity(mHighlights[static_cast<std::size_t>(index)]));
        if (font)
            font->Draw(row * transform, mItems[static_cast<std::size_t>(index)], H_CENTER, V_CENTER);
    }
}

void ListBox::Draw_Arrow(float y, bool mirrored, bool possible) const
{
    Surface* arrow = DialogArt::Find_Surface(kArrowArt);
    if (!arrow)
        return;
    Transform at;
    // The down arrow is the same art mirrored, applied before the move to its zone.
    if (mirrored)
        at.Vertical_Mirror();
    at.Move(0.0f, y);
    arrow->Draw(at * With_Opacity(possible ? 1.0f : 0.7f));
}
