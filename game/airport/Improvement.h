#pragma once

#include <string>

// One improvement a stage offers in the shop, as its script registers it:
// the shop lists them and the play log reads them.
struct Improvement
{
    int id = 0;
    int value = 0;                // its price
    std::string resource_id;      // prefix of its icon images
    std::u16string name;          // looked up in the language
    std::u16string description;   // looked up in the language
    bool offered = false;
    int second_value = 0;         // the first level that offers it
};
