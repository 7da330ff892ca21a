/*
 * Fills a hangar descriptor from its table entry: five named values are read first, then the
 * ClickRectangle and NodePosition child elements, each handed to its own leaf reader.
 */
#include "game/actors/HangarDescriptor.h"
#include "game/actors/DescriptorTable.h"

namespace {

// The message Read_Children is given for this table when its children cannot be read.
constexpr std::string_view kError = "HangarDescriptor table corrupted";

} // namespace

void HangarDescriptor::Read(XMLParserASCII& parser)
{
    namespace R = DescriptorReading;
    R::Read(parser, "Speed", mSpeed);
    R::Read(parser, "DespZ", mDespZ);
    R::Read(parser, "RemarkSurfaceResource", mRemarkSurfaceResource);
    R::Read(parser, "FrontSurfaceResource", mFrontSurfaceResource);
    R::Read(parser, "BackSurfaceResource", mBackSurfaceResource);
    R::Read_Children(parser,
                     {
                         {"ClickRectangle", R::Leaf([this](const XMLParserASCII& p) { R::Read(p, mClickRectangle); })},
                         {"NodePosition", R::Leaf([this](const XMLParserASCII& p) { R::Read(p, mNodePosition); })},
                     },
                     kError);
}
