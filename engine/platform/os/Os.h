#pragma once

// The operating system below the engine: folders, durable writes, time, the
// desktop's settings, the screen saver, message boxes and dynamic
// libraries. Only engine/platform/os implements it; it includes nothing of
// the engine, so the engine's core can stand on it.

#include "engine/platform/os/DirectoryID.h"

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace Platform {

// ---- Folders -------------------------------------------------------------

// Everything the game writes (saved data, logs, the single-instance lock,
// documents and pictures) goes under `home` instead of the XDG folders when
// it is not empty. Called once, before the first log line.
void Set_Home_Override(const std::string& home);
// The resources folder. Empty: the "data" folder beside the executable.
void Set_Data_Directory(const std::string& data);

// The folder for `id`, ending in '/', created if missing (saved data and logs
// with mode 0700). ABSOLUTE_DIRECTORY answers "". Throws std::invalid_argument
// "Directory requested not recognised" for any other number (the engine's
// Get_Directory turns it into its own exception).
std::string Get_Directory_Path(int id);

// Where the single-instance lock lives: the home override when set, else the
// per-user runtime folder (private by definition), else the saved-data
// folder; never a shared, predictable place like /tmp.
std::string Get_Lock_Directory();

// The folder holding the running executable, ending in '/'.
std::string Get_Executable_Directory();

// ---- Durable writes ------------------------------------------------------------

// Pushes what was written to `file` down to the disk (fflush, then fsync).
bool Sync_File(std::FILE* file);
// Makes a rename inside `folder` (ending in '/') survive a power cut.
bool Sync_Folder(const std::string& folder);

// ---- Time -----------------------------------------------------------------

// A 32-bit millisecond reading of the monotonic clock; it wraps around.
uint32_t Milliseconds();
// SDL's high-resolution counter and its frequency (counts per second).
int64_t Performance_Counter();
double Performance_Frequency();
// The finest sleep granularity in milliseconds.
unsigned Timer_Period();
void Sleep_Milliseconds(unsigned milliseconds);

struct LocalDateTime
{
    int year, month, day, hour, minute, second;
};
LocalDateTime Get_Local_Date_Time();

// ---- Screen saver -----------------------------------------------------------

bool Is_Screen_Saver_Enabled();
void Set_Screen_Saver_Enabled(bool enabled);

// ---- Desktop settings ---------------------------------------------------------

// The double-click time in seconds: SDL's hint when set, else 0.4.
float Get_Double_Click_Time();

// ---- Message boxes ------------------------------------------------------------

// Every modal box goes through these two handlers, so tests can replace them
// and a run without a display still reports (on stderr).
struct MessageBoxHandlers
{
    std::function<void(const std::string& text, const std::string& caption)> message;
    std::function<bool(const std::string& text, const std::string& caption)> ask_yes_no;
};
// Installs `handlers` and returns the previous ones.
MessageBoxHandlers Set_Message_Box_Handlers(MessageBoxHandlers handlers);
void Message_Box(const std::string& text, const std::string& caption);
bool Ask_Yes_No(const std::string& text, const std::string& caption);

// ---- Dynamic libraries ----------------------------------------------------------

// Null when the library cannot be loaded. Names of Windows libraries
// (ending in ".dll") are refused without trying.
void* Load_Library(const std::string& name);
void Unload_Library(void* handle);

// ---- Shut-down ------------------------------------------------------------

// Closes SDL's video subsystem if something opened it.
void Shutdown_Video();

} // namespace Platform
