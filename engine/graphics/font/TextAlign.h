#pragma once

// Where a text goes relative to its position or box. The numbers are the
// script enumeration's values.
enum HAlign
{
    H_LEFT = 0,
    H_CENTER = 1,
    H_RIGHT = 2,
    // Lines of a box stretched to its width; a single line draws as H_LEFT.
    H_JUSTIFIED = 3,
};

enum VAlign
{
    V_TOP = 0,
    V_CENTER = 1,
    V_BASELINE = 2,
    V_BOTTOM = 3,
};

// Some languages must never be stretched: text boxes that would justify ask
// the language whether it allows it and fall back to the left edge.
inline HAlign Justified_Or_Left(bool allow_justifying)
{
    return allow_justifying ? H_JUSTIFIED : H_LEFT;
}
