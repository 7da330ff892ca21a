#pragma once

#include "engine/core/math/Box2.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/xml/XMLParser.h"

#include <string>

// One luggage place artwork variant: its images and sound, its belt
// animation, where its airplane stands and the waypoints around it.
class LuggageDescriptor
{
public:
    // The belt animation: frame images from a resource-id format filled
    // with the frame number.
    struct Animation
    {
        Vector2f position;
        float speed = 0.0f;
        int frames = 0;
        std::string resource;
        bool parcels = false;
        bool parcels_flip = false;
    };

    // Reads a "Luggage" entry.
    void Read(XMLParserASCII& parser);

    // Seconds of work done per second.
    float Get_Speed() const { return mSpeed; }
    // Depth offset added to the position's y.
    float Get_Desp_Z() const { return mDespZ; }
    const std::string& Get_Remark_Surface_Resource() const { return mRemarkSurfaceResource; }
    const std::string& Get_Front_Surface_Resource() const { return mFrontSurfaceResource; }
    const std::string& Get_Back_Surface_Resource() const { return mBackSurfaceResource; }
    const std::string& Get_Spot_Surface_Resource() const { return mSpotSurfaceResource; }
    // The looping service sound.
    const std::string& Get_Sound_Resource() const { return mSoundResource; }
    // Positions relative to the place's position.
    const Box2i& Get_Click_Rectangle() const { return mClickRectangle; }
    const Vector2f& Get_Node_Position() const { return mNodePosition; }
    const Vector2f& Get_Parcel_Marks_Position() const { return mParcelMarksPosition; }
    const Vector2f& Get_Aux_Node_1() const { return mAuxNode1; }
    const Vector2f& Get_Aux_Node_2() const { return mAuxNode2; }
    const Vector2f& Get_Barrier_Node_1() const { return mBarrierNode1; }
    const Vector2f& Get_Barrier_Node_2() const { return mBarrierNode2; }
    const Animation& Get_Animation() const { return mAnimation; }

private:
    float mSpeed = 0.0f;
    float mDespZ = 0.0f;
    std::string mRemarkSurfaceResource;
    std::string mFrontSurfaceResource;
    std::string mBackSurfaceResource;
    std::string mSpotSurfaceResource;
    std::string mSoundResource;
    Box2i mClickRectangle;
    Vector2f mNodePosition;
    Vector2f mParcelMarksPosition;
    Vector2f mAuxNode1;
    Vector2f mAuxNode2;
    Vector2f mBarrierNode1;
    Vector2f mBarrierNode2;
    Animation mAnimation;
};
