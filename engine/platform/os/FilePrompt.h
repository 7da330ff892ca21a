#pragma once

#include <string>

namespace Platform {

// The desktop's open-file dialog for one kind of file: `description` names
// the filter, `extension` ("xml", no dot) is its pattern. Runs the zenity or
// kdialog helper (the first installed) with an argument vector, never
// through a shell. True with the chosen file's path when the user picks an
// existing file; false when the user cancels or no helper is installed.
bool Open_File_Prompt(const std::string& description, const std::string& extension, std::string& path);

} // namespace Platform
