#pragma once

#include <string>

// The packer's commands. Each returns the process exit status (0 success,
// 1 failure) and reports failures on stderr.

// Packs every file under `folder` (except its pack-rules.txt and names
// starting with '.') into `pack`, sorted by their '/'-separated paths
// relative to `folder`, which become the entry names. The pack is replaced
// in one step, only when complete.
int Build_Pack(const std::string& pack, const std::string& folder);

// One line per entry, sorted by name: name, mode, unpacked size, stored size
// and CRC-32 as 8 hex digits, separated by tabs.
int List_Pack(const std::string& pack);

// The entry's bytes, to `output` or (when empty) to stdout.
int Extract_Entry(const std::string& pack, const std::string& entry, const std::string& output);
