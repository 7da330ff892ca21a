/*
 * Keeps the window's input source in one file-local pointer, set and read through two functions.
 */
#include "engine/input/InputSource.h"

namespace {

InputSource* gWindowSource = nullptr;

} // namespace

void Set_Window_Input_Source(InputSource* source)
{
    gWindowSource = source;
}

InputSource* Get_Window_Input_Source()
{
    return gWindowSource;
}
