#include "game/airport/ClickClassifier.h"

#include "engine/core/archive/Archive.h"
#include "engine/core/archive/ArchiveChecks.h"
#include "engine/core/archive/ArchiveMath.h"

namespace {
// Far beyond any screen, and small enough to square twice within an int.
constexpr int Max_Coordinate = 16384;
} // namespace

ClickClassifier::Click ClickClassifier::Classify(const Vector2i& mouse, bool left_press, bool native_double,
                                                 float double_click_time)
{
    if (!left_press && !native_double)
        return None;
    const int dx = mouse.x - mClickPosition.x;
    const int dy = mouse.y - mClickPosition.y;
    const bool close = dx * dx + dy * dy < Double_Click_Distance_Squared;
    if (native_double || (mSinceClick < double_click_time && close)) {
        // Used up: the next press, however quick, starts a new click.
        mSinceClick = double_click_time;
        return Double;
    }
    mSinceClick = 0.0f;
    mClickPosition = mouse;
    return Single;
}

void ClickClassifier::Serialize(Archive& archive)
{
    (archive & mSinceClick & mClickPosition);
    if (archive.Is_Loading()) {
        // The distance to the next press is squared in ints: the position
        // must be a mouse position, not anything an int can hold.
        using namespace ArchiveChecks;
        Check_Range(mClickPosition.x, -Max_Coordinate, Max_Coordinate, "ClickClassifier", "click x");
        Check_Range(mClickPosition.y, -Max_Coordinate, Max_Coordinate, "ClickClassifier", "click y");
        Check_Finite("ClickClassifier", {{"seconds since click", mSinceClick}});
    }
}
