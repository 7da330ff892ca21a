#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/xml/XMLParser.h"

#include <string>

// One hangar artwork variant: its images, where its airplane stands and
// where it is clicked.
class HangarDescriptor
{
public:
    // Reads a "Hangar" entry.
    void Read(XMLParserASCII& parser);

    // Seconds of work done per second.
    float Get_Speed() const { return mSpeed; }
    // Depth offset added to the node's y.
    float Get_Desp_Z() const { return mDespZ; }
    const std::string& Get_Remark_Surface_Resource() const { return mRemarkSurfaceResource; }
    const std::string& Get_Front_Surface_Resource() const { return mFrontSurfaceResource; }
    const std::string& Get_Back_Surface_Resource() const { return mBackSurfaceResource; }
    // Click zone relative to the position.
    const Box2i& Get_Click_Rectangle() const { return mClickRectangle; }
    // The hangar's node, relative to its position.
    const Vector2f& Get_Node_Position() const { return mNodePosition; }

private:
    float mSpeed = 0.0f;
    float mDespZ = 0.0f;
    std::string mRemarkSurfaceResource;
    std::string mFrontSurfaceResource;
    std::string mBackSurfaceResource;
    Box2i mClickRectangle;
    Vector2f mNodePosition;
};
