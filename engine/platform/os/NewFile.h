#pragma once

#include <string>

namespace Platform {

// Creates `path` as a new empty file, only if nothing of that name exists
// (in one step, so that two writers can never both claim the same name).
// False when the name is taken or the file cannot be created.
bool Claim_New_File(const std::string& path);

} // namespace Platform
