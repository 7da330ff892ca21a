/*
 * Implements the packer's build, list and extract commands. Each returns exit status 0 or 1 and
 * prints failures to standard error after "packer:". Build reads every visible data file in name
 * order, takes each mode from the folder's rules and adds it to a PackWriter, then writes the pack
 * through a SafeFileWriter that is committed or abandoned. List and extract load the pack with
 * FilePack, and engine exceptions become the printed message.
 */
#include "PackerCommands.h"
#include "PackRules.h"
#include "engine/core/Exception.h"
#include "engine/core/file/FilePack.h"
#include "engine/core/file/PackWriter.h"
#include "engine/core/file/SafeFileWriter.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr const char* kRulesFile = "pack-rules.txt";

int Fail(const std::string& message)
{
    std::fprintf(stderr, "packer: %s\n", message.c_str());
    return 1;
}

// The whole content of a file, or nothing when it cannot be read.
std::optional<std::vector<uint8_t>> Read_Whole(File& file)
{
    // A negative size or a failed seek gives nothing rather than a partial read.
    int64_t size = file.Get_Size();
    if (size < 0 || file.Seek(0, 0) != 0)
        return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    // An empty file skips the read and yields an empty vector, not nothing; a short read yields
    // nothing.
    if (!bytes.empty() && file.Read(bytes.data(), 1, bytes.size()) != bytes.size())
        return std::nullopt;
    return bytes;
}

std::optional<std::vector<uint8_t>> Read_Whole(const std::string& path)
{
    std::unique_ptr<File> file = Open_File(path, "rb", ABSOLUTE_DIRECTORY);
    if (!file)
        return std::nullopt;
    return Read_Whole(*file);
}

// Any path part beginning with '.' hides the file, so files under a ".git/" folder are skipped as
// well as ".hidden".
bool Is_Hidden(const fs::path& relative)
{
    return std::any_of(relative.begin(), relative.end(),
                       [](const fs::path& part) { return part.string().starts_with('.'); });
}

// The files to pack, by entry name, in byte order of the names.
std::vector<std::string> Data_Files(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        fs::path relative = entry.path().lexically_relative(folder);
        // Only the rule file at the top of the folder is left out; a pack-rules.txt in a subfolder
        // is packed.
        if (entry.is_regular_file() && !Is_Hidden(relative) && relative != kRulesFile)
            names.push_back(relative.generic_string());
    }
    // Sorting fixes the order in which files are added, whatever order the directory iteration
    // gives.
    std::sort(names.begin(), names.end());
    return names;
}

PackRules Read_Rules(const fs::path& folder)
{
    const fs::path path = folder / kRulesFile;
    // With no rule file, every file takes its default mode.
    if (!fs::exists(path))
        return {};
    std::optional<std::vector<uint8_t>> text = Read_Whole(path.string());
    if (!text)
        throw Nimbo::Exception("cannot read " + path.string());
    return PackRules::Parse(std::string(text->begin(), text->end()));
}

} // namespace

int Build_Pack(const std::string& pack, const std::string& folder)
{
    PackWriter writer;
    try {
        // Checked first so a missing folder gets this message rather than the iterator's
        // filesystem error.
        if (!fs::is_directory(folder))
            return Fail("no such folder: " + folder);
        const PackRules rules = Read_Rules(folder);
        for (const std::string& name : Data_Files(folder)) {
            std::optional<std::vector<uint8_t>> bytes = Read_Whole((fs::path(folder) / name).string());
            if (!bytes)
                return Fail("cannot read " + name);
            writer.Add(name, rules.Mode_For(name, bytes->size()), *bytes);
        }
    } catch (const Nimbo::Exception& error) {
        return Fail(error.Get_Message());
    } catch (const fs::filesystem_error& error) {
        return Fail(error.what());
    }

    // The output is opened only after every input was read and every mode chosen, so a bad rule
    // file or an unreadable file returns before the pack path is touched.
    SafeFileWriter output(pack, ABSOLUTE_DIRECTORY, SafeFileWriter::Backup::None);
    File* file = output.Get_File();
    // A short write abandons the output. With no file, or when Commit fails, the writer's error is
    // reported.
    if (file && !writer.Write(*file))
        output.Abandon("a write came up short");
    else if (file && output.Commit())
        return 0;
    return Fail(output.Get_Error());
}

int List_Pack(const std::string& pack)
{
    try {
        std::unique_ptr<FilePack> loaded = FilePack::Load(pack, ABSOLUTE_DIRECTORY);
        if (!loaded)
            return Fail("cannot open " + pack);
        // Copied into a vector and sorted by name, so the listing does not depend on the
        // container's own order.
        std::vector<std::pair<std::string, FilePack::Entry>> entries(loaded->Get_Entries().begin(),
                                                                     loaded->Get_Entries().end());
        std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        // One tab-separated line per entry: name, mode number, unpacked size, stored size, and CRC
        // as eight hex digits.
        for (const auto& [name, entry] : entries)
            std::printf("%s\t%" PRIu32 "\t%" PRIu32 "\t%" PRIu32 "\t%08" PRIx32 "\n", name.c_str(), entry.mode,
                        entry.unpacked_size, entry.stored_size, entry.crc);
    } catch (const Nimbo::Exception& error) {
        return Fail(error.Get_Message());
    }
    // A failed flush counts as failure, so output that could not be delivered gives exit status 1.
    return std::fflush(stdout) == 0 ? 0 : Fail("cannot write the listing");
}

int Extract_Entry(const std::string& pack, const std::string& entry, const std::string& output)
{
    std::vector<uint8_t> bytes;
    try {
        std::unique_ptr<FilePack> loaded = FilePack::Load(pack, ABSOLUTE_DIRECTORY);
        if (!loaded)
            return Fail("cannot open " + pack);
        // Damage found while opening or reading the entry throws an engine exception, so no bytes
        // reach the output.
        std::unique_ptr<File> file = loaded->Open(entry, "rb");
        if (!file)
            return Fail("no entry " + entry + " in " + pack);
        std::optional<std::vector<uint8_t>> read = Read_Whole(*file);
        if (!read)
            return Fail("cannot read " + entry);
        bytes = std::move(*read);
    } catch (const Nimbo::Exception& error) {
        return Fail(error.Get_Message());
    }

    // An empty output path means standard output, which the tests use to compare bytes.
    if (output.empty()) {
        bool written = std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0;
        return written ? 0 : Fail("cannot write to the standard output");
    }
    SafeFileWriter writer(output, ABSOLUTE_DIRECTORY, SafeFileWriter::Backup::None);
    File* file = writer.Get_File();
    if (file)
        file->Write(bytes.data(), 1, bytes.size());
    // With no file, or when Commit fails, the writer's error message is printed with status 1.
    return file && writer.Commit() ? 0 : Fail(writer.Get_Error());
}
