#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/xml/XMLParser.h"

#include <string>

// One gas station artwork variant: its images, where its airplane stands
// and where it is clicked.
class GasStationDescriptor
{
public:
    // Reads a "GasStation" entry.
    void Read(XMLParserASCII& parser);

    // Seconds of work done per second.
    float Get_Speed() const { return mSpeed; }
    const std::string& Get_Remark_Surface_Resource() const { return mRemarkSurfaceResource; }
    const std::string& Get_Back_Surface_Resource() const { return mBackSurfaceResource; }
    const std::string& Get_Surface_Spot_Resource() const { return mSurfaceSpotResource; }
    // Depth offset added to the node's y.
    float Get_Z() const { return mZ; }
    // The station's node, relative to its position.
    const Vector2f& Get_Node_Position() const { return mNodePosition; }
    // Click zone relative to the position.
    const Box2i& Get_Rectangle() const { return mRectangle; }

private:
    float mSpeed = 0.0f;
    std::string mRemarkSurfaceResource;
    std::string mBackSurfaceResource;
    std::string mSurfaceSpotResource;
    float mZ = 0.0f;
    Vector2f mNodePosition;
    Box2i mRectangle;
};
