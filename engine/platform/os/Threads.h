#pragma once

namespace Platform {

// Processors of the machine, and those this process may run on.
int Count_System_Cores();
int Count_Process_Cores();
// Names the calling thread for debuggers and `top -H`.
void Name_Current_Thread(const char* name);

} // namespace Platform
