/*
 * Marks the selected airplane's orders with flags. Each order gets two flags owned by the
 * airport's level layer; this keeps raw pointers to them so that Clear can send them all away at
 * once.
 */
#include "game/actors/QueueFlags.h"

#include "engine/core/archive/Archive.h"
#include "game/actors/AirportInterface.h"
#include "game/actors/PlanesColorPalette.h"
#include "game/actors/QueueFlag.h"

#include <memory>

namespace {
// The faint copy is drawn above everything else on the field.
constexpr float Over_Everything = 1000.0f;
} // namespace

void QueueFlags::Clear()
{
    for (QueueFlag* flag : mFlags)
        flag->Leave();
    // Clearing only drops the pointers: the flags stay in the level layer until they shrink out
    // and remove themselves.
    mFlags.clear();
}

void QueueFlags::Add_Flag(const Vector2f& node_position, int colour, int number)
{
    AirportInterface* airport = AirportInterface::Get_Current();
    if (!airport)
        return;
    const PlanesColorPalette& palette = airport->Get_Main_Palette();
    // Throws for a colour outside 0..8.
    const Color& top = palette.Get_ColorA(colour);
    const Color& bottom = palette.Get_ColorB(colour);
    const struct { float depth; float opacity; } copies[] = {
        {node_position.y - 11.0f, 1.0f},
        {Over_Everything, 0.5f},
    };
    for (const auto& copy : copies) {
        auto flag = std::make_unique<QueueFlag>(node_position, copy.depth, top, bottom, number, copy.opacity);
        // The pointer is taken before the move, which hands ownership to the layer.
        mFlags.push_back(flag.get());
        airport->Add_To_Level_Layer(std::move(flag));
    }
}

void QueueFlags::Serialize(Archive& archive)
{
    archive.Serialize_References(mFlags);
}
