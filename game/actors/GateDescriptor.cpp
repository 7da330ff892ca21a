/*
 * Fills a GateDescriptor from one "Gate" entry. Speed, orientation, depth offset and the
 * letter-scaling flag are read from the entry itself. Each named child element is then handed to
 * its own small reader through Read_Children, and kError is the message given to those helpers.
 * The Position helper lets each point-valued child share one reader shape.
 */
#include "game/actors/GateDescriptor.h"
#include "game/actors/DescriptorTable.h"

namespace {

constexpr std::string_view kError = "GateDescriptor table corrupted";

namespace R = DescriptorReading;

// The returned reader captures `out` by reference, so it must run while that field still exists,
// as the descriptor's own members do during Read.
R::ChildReader Position(Vector2f& out)
{
    return R::Leaf([&out](const XMLParserASCII& p) { R::Read(p, out); });
}

} // namespace

void GateDescriptor::Read(XMLParserASCII& parser)
{
    R::Read(parser, "Speed", mSpeed);
    R::Read(parser, "PlaneOrientation", mPlaneOrientation);
    R::Read(parser, "DespZ", mDespZ);
    R::Read(parser, "ScaleNumber", mScaleNumber);
    R::Read_Children(
        parser,
        {
            {"SurfaceResources", R::Leaf([this](const XMLParserASCII& p) { Read_Surface_Resources(p); })},
            {"ArrowsResources", R::Leaf([this](const XMLParserASCII& p) {
                 R::Read(p, "Loading", mLoadingArrows);
                 R::Read(p, "Unloading", mUnloadingArrows);
             })},
            {"BonusPosition", Position(mBonusPosition)},
            {"NameSurfacePosition", Position(mNameSurfacePosition)},
            {"IconBarPosition", Position(mIconBarPosition)},
            {"ArrowsPosition", Position(mArrowsPosition)},
            {"NodePosition", Position(mNodePosition)},
            {"ClickRectangle", R::Leaf([this](const XMLParserASCII& p) { R::Read(p, mClickRectangle); })},
            {"FriendNodes", R::Indexed("Node", "Id", kFriendNodes, kError,
                                       [this](const XMLParserASCII& p, int id) {
                                           // The id indexes mFriendNodes with no check of its own
                                           // here, so it has to lie in 0..kFriendNodes-1.
                                           R::Read(p, mFriendNodes[static_cast<size_t>(id)]);
                                       })},
        },
        kError);
}

void GateDescriptor::Read_Surface_Resources(const XMLParserASCII& parser)
{
    R::Read(parser, "RemarkSurfaceResource", mRemarkSurfaceResource);
    R::Read(parser, "FrontSurfaceResource", mFrontSurfaceResource);
    R::Read(parser, "ColorSurfaceResource", mColorSurfaceResource);
    R::Read(parser, "LetterSurfaceResource", mLetterSurfaceResource);
}
