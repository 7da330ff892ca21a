/*
 * Hands pushed events back first in, first out, moving each out as Poll reads it.
 */
#include "engine/input/ScriptedInputSource.h"

void ScriptedInputSource::Push(InputEvent event)
{
    mEvents.push_back(std::move(event));
}

bool ScriptedInputSource::Poll(InputEvent& event)
{
    if (mEvents.empty())
        return false;
    event = std::move(mEvents.front());
    mEvents.pop_front();
    return true;
}
