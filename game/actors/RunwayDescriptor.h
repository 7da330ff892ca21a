#pragma once

#include "engine/core/xml/XMLParser.h"

#include <string>

// One runway artwork variant: its image and the combo time of the runways
// built from it.
class RunwayDescriptor
{
public:
    // Reads a "Runway" entry; an entry has attributes only.
    void Read(XMLParserASCII& parser);

    // Seconds a landing or take-off combo stays open (the base time).
    float Get_Combo_Time_Total() const { return mComboTimeTotal; }
    const std::string& Get_Back_Surface_Resource() const { return mBackSurfaceResource; }

private:
    float mComboTimeTotal = 0.0f;
    std::string mBackSurfaceResource;
};
