/*
 * Shows the desktop's open-file dialog by running zenity or kdialog as a child process and reading
 * the chosen path from its standard output. Find_Program locates the helper on PATH, Run forks and
 * execs it with a pipe for its output and waits for it, and Open_File_Prompt builds each helper's
 * arguments and checks the result.
 */
#include "engine/platform/os/FilePrompt.h"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace Platform {

namespace {

// The helper's full path when it is somewhere on PATH.
std::string Find_Program(const std::string& name)
{
    const char* path = std::getenv("PATH");
    if (!path)
        return {};
    std::string folders = path;
    size_t start = 0;
    // The `<=` lets the entry after the last colon run too; empty entries, as in "/usr/bin::/bin",
    // are skipped.
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos)
            end = folders.size();
        std::string folder = folders.substr(start, end - start);
        if (!folder.empty()) {
            std::string candidate = folder + "/" + name;
            if (access(candidate.c_str(), X_OK) == 0)
                return candidate;
        }
        start = end + 1;
    }
    return {};
}

// Runs `arguments` (the first is the program's path) and collects its
// standard output; false unless it exits with status 0.
bool Run(const std::vector<std::string>& arguments, std::string& output)
{
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0)
        return false;
    // These pointers point into `arguments`, which outlives the child's execv.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child < 0) {
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        return false;
    }
    if (child == 0) {
        dup2(pipe_ends[1], STDOUT_FILENO);
        close(pipe_ends[0]);
        close(pipe_ends[1]);
        execv(argv[0], argv.data());
        // Reached only when execv fails; _exit skips the atexit handlers and the stdio buffers
        // that fork copied from the parent.
        _exit(127);
    }
    // The parent must close its write end, or read would never see end of file after the child
    // exits.
    close(pipe_ends[1]);
    char buffer[512];
    for (;;) {
        const ssize_t got = read(pipe_ends[0], buffer, sizeof buffer);
        if (got > 0)
            output.append(buffer, static_cast<size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    close(pipe_ends[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool Open_File_Prompt(const std::string& description, const std::string& extension, std::string& path)
{
    std::vector<std::string> arguments;
    if (std::string zenity = Find_Program("zenity"); !zenity.empty()) {
        // Each helper has its own filter syntax: zenity takes "Name | *.xml", kdialog a start
        // folder and "*.xml|Name".
        arguments = {zenity, "--file-selection", "--file-filter=" + description + " | *." + extension};
    } else if (std::string kdialog = Find_Program("kdialog"); !kdialog.empty()) {
        arguments = {kdialog, "--getopenfilename", ".", "*." + extension + "|" + description};
    } else {
        return false;
    }
    std::string output;
    if (!Run(arguments, output))
        return false;
    // The helper ends the path with a newline.
    while (!output.empty() && (output.back() == '\n' || output.back() == '\r'))
        output.pop_back();
    // The file must exist; the path buffer held 511 characters.
    struct stat info;
    if (output.empty() || output.size() > 511 || stat(output.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    path = output;
    return true;
}

} // namespace Platform
