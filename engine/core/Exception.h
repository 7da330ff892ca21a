#pragma once

#include <exception>
#include <string>

namespace Nimbo {

// The engine's one exception type, thrown for unrecoverable errors. Each
// exception owns its text, so a later throw (or another thread) can never
// change the message an earlier catch is about to show.
class Exception : public std::exception
{
public:
    explicit Exception(std::string message) : mMessage(std::move(message)) {}

    const char* what() const noexcept override { return mMessage.c_str(); }
    const std::string& Get_Message() const noexcept { return mMessage; }

private:
    std::string mMessage;
};

} // namespace Nimbo
