/*
 * Keeps the installed game services behind a file-level pointer, and throws when asked for them
 * before any are installed.
 */
#include "game/services/GameServices.h"

#include "engine/core/Exception.h"

namespace {
GameServices* sInstalled = nullptr;
} // namespace

GameServices& GameServices::Get()
{
    if (!sInstalled)
        throw Nimbo::Exception("The game's services are not installed");
    return *sInstalled;
}

void GameServices::Install(GameServices& services)
{
    // Only the address is kept, so the services must outlive every Get; a later Install replaces
    // the earlier one.
    sInstalled = &services;
}
