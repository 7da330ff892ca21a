#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/xml/XMLParser.h"

#include <array>
#include <string>

// One gate artwork variant: its images, how fast it works, where its
// airplane stands and the waypoints, labels and click zone around it. All
// positions are relative to the gate's position.
class GateDescriptor
{
public:
    static constexpr int kFriendNodes = 3;

    // Reads a "Gate" entry.
    void Read(XMLParserASCII& parser);

    // Seconds of work done per second.
    float Get_Speed() const { return mSpeed; }
    // Heading, in degrees, of an airplane standing at the gate.
    float Get_Plane_Orientation() const { return mPlaneOrientation; }
    // Depth offset added to the gate's y.
    float Get_Desp_Z() const { return mDespZ; }
    // Whether the letter is drawn with the gate's transform.
    bool Get_Scale_Number() const { return mScaleNumber; }

    const std::string& Get_Remark_Surface_Resource() const { return mRemarkSurfaceResource; }
    const std::string& Get_Front_Surface_Resource() const { return mFrontSurfaceResource; }
    const std::string& Get_Color_Surface_Resource() const { return mColorSurfaceResource; }
    // A resource-id format filled with the gate number (0 for A).
    const std::string& Get_Letter_Surface_Resource() const { return mLetterSurfaceResource; }
    // Resource-id prefixes of the two sets of four arrows ("%s.%d").
    const std::string& Get_Loading_Arrows_Resource() const { return mLoadingArrows; }
    const std::string& Get_Unloading_Arrows_Resource() const { return mUnloadingArrows; }

    const Vector2f& Get_Bonus_Position() const { return mBonusPosition; }
    const Vector2f& Get_Name_Surface_Position() const { return mNameSurfacePosition; }
    const Vector2f& Get_Icon_Bar_Position() const { return mIconBarPosition; }
    const Vector2f& Get_Arrows_Position() const { return mArrowsPosition; }
    const Vector2f& Get_Node_Position() const { return mNodePosition; }
    const Box2i& Get_Click_Rectangle() const { return mClickRectangle; }
    // The three extra waypoints; `id` 0..2.
    const Vector2f& Get_Friend_Node(int id) const { return mFriendNodes.at(static_cast<size_t>(id)); }

private:
    void Read_Surface_Resources(const XMLParserASCII& parser);

    float mSpeed = 0.0f;
    float mPlaneOrientation = 0.0f;
    float mDespZ = 0.0f;
    bool mScaleNumber = false;
    std::string mRemarkSurfaceResource;
    std::string mFrontSurfaceResource;
    std::string mColorSurfaceResource;
    std::string mLetterSurfaceResource;
    std::string mLoadingArrows;
    std::string mUnloadingArrows;
    Vector2f mBonusPosition;
    Vector2f mNameSurfacePosition;
    Vector2f mIconBarPosition;
    Vector2f mArrowsPosition;
    Vector2f mNodePosition;
    Box2i mClickRectangle;
    std::array<Vector2f, kFriendNodes> mFriendNodes{};
};
