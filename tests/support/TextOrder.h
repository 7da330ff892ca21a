#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

// Checks that each of `lines` occurs in `text`, each after the previous one
// (other lines may come between). Used on logs, whose order is the behaviour.
inline void Expect_In_Order(const std::string& text, std::initializer_list<const char*> lines)
{
    size_t position = 0;
    for (const char* line : lines) {
        size_t found = text.find(line, position);
        ASSERT_NE(found, std::string::npos) << "missing or out of order: " << line << "\nin:\n" << text;
        position = found + std::string(line).size();
    }
}

// How many times `part` occurs in `text`: a line logged once must be there
// exactly once.
inline int Count_Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (size_t at = text.find(part); !part.empty() && at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
