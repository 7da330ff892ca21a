/*
 * Reads one gas station entry: its attributes first, then the NodePosition and Rectangle children
 * through Read_Children, where any other child throws the entry-level error text.
 */
#include "game/actors/GasStationDescriptor.h"
#include "game/actors/DescriptorTable.h"

namespace {

// (sic) the entry-level text has always been spelt so.
constexpr std::string_view kError = "GassStationDescriptor table corrupted";

} // namespace

void GasStationDescriptor::Read(XMLParserASCII& parser)
{
    namespace R = DescriptorReading;
    R::Read(parser, "Speed", mSpeed);
    R::Read(parser, "RemarkSurfaceResource", mRemarkSurfaceResource);
    R::Read(parser, "BackSurfaceResource", mBackSurfaceResource);
    R::Read(parser, "SurfaceSpotResource", mSurfaceSpotResource);
    R::Read(parser, "Z", mZ);
    // Absent attributes and children leave those members as they were default-constructed.
    R::Read_Children(parser,
                     {
                         {"NodePosition", R::Leaf([this](const XMLParserASCII& p) { R::Read(p, mNodePosition); })},
                         {"Rectangle", R::Leaf([this](const XMLParserASCII& p) { R::Read(p, mRectangle); })},
                     },
                     kError);
}
