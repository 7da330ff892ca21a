#include "game/actors/RunwayDescriptor.h"
#include "game/actors/DescriptorTable.h"

namespace {

// Runway entries have no children of their own, so a child breaks the
// table as a whole.
constexpr std::string_view kError = "RunwayDescriptorTable table corrupted";

} // namespace

void RunwayDescriptor::Read(XMLParserASCII& parser)
{
    namespace R = DescriptorReading;
    R::Read(parser, "ComboTimeTotal", mComboTimeTotal);
    R::Read(parser, "BackSurfaceResource", mBackSurfaceResource);
    R::Read_Children(parser, {}, kError);
}
