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
