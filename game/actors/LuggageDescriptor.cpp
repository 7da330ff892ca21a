/*
 * Fills a luggage place descriptor from its table entry. Seven named values come first, then child
 * elements: most of them hold one position each, and an Animation child fills the nested Animation
 * record.
 */
#include "game/actors/LuggageDescriptor.h"
#include "game/actors/DescriptorTable.h"

namespace {

constexpr std::string_view kError = "LuggageDescriptor table corrupted";

namespace R = DescriptorReading;

// A leaf reader that stores one child's position into `out`. The reference is used only while
// Read_Children runs, and every target is a member of the descriptor being read.
R::ChildReader Position(Vector2f& out)
{
    return R::Leaf([&out](const XMLParserASCII& p) { R::Read(p, out); });
}

// An Animation child carries its position, then the named speed, frame count, resource format and
// the two parcel flags.
void Read_Animation(const XMLParserASCII& p, LuggageDescriptor::Animation& out)
{
    R::Read(p, out.position);
    R::Read(p, "speed", out.speed);
    R::Read(p, "frames", out.frames);
    R::Read(p, "Resource", out.resource);
    R::Read(p, "Parcels", out.parcels);
    R::Read(p, "ParcelsFlip", out.parcels_flip);
}

} // namespace

void LuggageDescriptor::Read(XMLParserASCII& parser)
{
    R::Read(parser, "Speed", mSpeed);
    R::Read(parser, "DespZ", mDespZ);
    R::Read(parser, "RemarkSurfaceResource", mRemarkSurfaceResource);
    R::Read(parser, "FrontSurfaceResource", mFrontSurfaceResource);
    R::Read(parser, "BackSurfaceResource", mBackSurfaceResource);
    R::Read(parser, "SpotSurfaceResource", mSpotSurfaceResource);
    R::Read(parser, "SoundResource", mSoundResource);
    R::Read_Children(parser,
                     {
                         {"ClickRectangle", R::Leaf([this](const XMLParserASCII& p) { R::Read(p, mClickRectangle); })},
                         {"NodePosition", Position(mNodePosition)},
                         {"ParcerMarksPosition", Position(mParcelMarksPosition)},
                         {"AuxNode1", Position(mAuxNode1)},
                         {"AuxNode2", Position(mAuxNode2)},
                         {"BarrierNode1", Position(mBarrierNode1)},
                         {"BarrierNode2", Position(mBarrierNode2)},
                         {"Animation", R::Leaf([this](const XMLParserASCII& p) { Read_Animation(p, mAnimation); })},
                     },
                     kError);
}
