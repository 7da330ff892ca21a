#pragma once

// Where a file lives. The numbers are stored in scripts and data, so they
// never change.
enum DirectoryID
{
    ABSOLUTE_DIRECTORY = 0,  // the path is used as given
    LOGS_DIRECTORY = 1,      // system.log, play.log
    RESOURCES_DIRECTORY = 2, // the game's data; the only one that falls back to packs
    SAVED_DATA_DIRECTORY = 3, // profiles, sessions, configuration
    USER_REACHABLE_DIRECTORY = 4, // files the player may want to find (documents)
    USER_IMAGES_DIRECTORY = 5,    // screenshots (pictures)
};
