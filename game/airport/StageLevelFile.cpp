/*
 * Reads one level's arrivals from an XML stage level file into a PlaneSchedule. Read checks the
 * root element and works out which extra-plane variant is wanted. It then scans the Level elements
 * and reads only the first one whose Id and HasExtraPlane both match. Finish always runs
 * afterwards, even when no level matched. In that case, any arrivals the schedule already held are
 * sorted and counted again. Malformed files throw Nimbo::Exception.
 */
#include "game/airport/StageLevelFile.h"

#include "engine/core/Exception.h"
#include "engine/core/xml/ListAttribute.h"
#include "engine/core/xml/XMLParser.h"
#include "game/airport/PlaneSchedule.h"

#include <algorithm>
#include <array>
#include <limits>
#include <cstdio>
#include <string_view>

namespace {

// Listed in the colour and passenger enum order, so a name's position is its value.
constexpr std::array<std::string_view, PLANE_COLOR_COUNT> Color_Names = {
    "NULL", "BLUE", "ORANGE", "GREEN", "CYAN", "PINK", "YELLOW", "VIOLET", "BLACK"};
constexpr std::array<std::string_view, PASSENGERS_COUNT> Passenger_Names = {"NORMAL", "PRESIDENT", "PREGNANT",
                                                                             "ORGAN"};

// The index of `name` in `names`; an unknown name gives 0.
template <size_t N>
int Index_Of(const std::array<std::string_view, N>& names, std::string_view name)
{
    for (size_t i = 0; i < N; ++i) {
        if (Equals_Ignoring_Case(name, names[i]))
            return static_cast<int>(i);
    }
    // An unknown name maps to the null colour or to normal passengers, and Add accepts both.
    return 0;
}

[[noreturn]] void Fail_Expected(const char* element, const std::string& file_name)
{
    char message[512];
    // Messages longer than the buffer are cut at 511 characters.
    std::snprintf(message, sizeof message, "Expected <%s> not found in stage level file (%s)", element,
                  file_name.c_str());
    throw Nimbo::Exception(message);
}

// A need that is left out is no need.
bool Need(const XMLParserASCII& parser, std::string_view name)
{
    bool need = false;
    // The attribute query leaves need at false when the attribute is absent.
    parser.QueryBoolAttribute(name, need);
    return need;
}

void Read_Plane(const XMLParserASCII& parser, PlaneSchedule& schedule)
{
    const std::string side = parser.GetAttributeValue("Side");
    const bool left = Equals_Ignoring_Case(side, "LEFT");
    // Any value other than the two sides throws, so a misspelled side does not default to either.
    if (!left && !Equals_Ignoring_Case(side, "RIGHT"))
        throw Nimbo::Exception("Side mismatch in Plane in Stage Level file");
    const std::string sex = parser.GetAttributeValue("Sex");
    const bool male = Equals_Ignoring_Case(sex, "MALE");
    if (!male && !Equals_Ignoring_Case(sex, "FEMALE"))
        throw Nimbo::Exception("Sex mismatch in Plane in Stage Level file");

    const int needs = (Need(parser, "NeedService") ? PLANE_NEED_SERVICE : 0) |
                      (Need(parser, "NeedGas") ? PLANE_NEED_GAS : 0) | (Need(parser, "NeedWash") ? PLANE_NEED_WASH : 0) |
                      (Need(parser, "NeedLuggage") ? PLANE_NEED_LUGGAGE : 0);
    // from_right and female are the negations of the left and male checks above, which is valid
    // because each attribute must be exactly one of its two values.
    schedule.Add(parser.GetAttributeAsInt("Type"), Index_Of(Color_Names, parser.GetAttributeValue("Color")),
                 parser.GetAttributeAsFloat("Time"), !left, !male, needs,
                 Index_Of(Passenger_Names, parser.GetAttributeValue("Passengers")));
}

void Read_Level(XMLParserASCII& parser, const std::string& file_name, PlaneSchedule& schedule)
{
    schedule.Set_TotalTime(parser.GetAttributeAsFloat("TotalTime"));
    // An empty Level element leaves only the total time set, with no arrivals.
    if (parser.isEmptyElement())
        return;
    while (parser.FetchElement()) {
        if (!Equals_Ignoring_Case(parser.GetNodeName(), "Plane"))
            Fail_Expected("Plane", file_name);
        Read_Plane(parser, schedule);
        // Moves past the Plane's content so the next fetch reads its next sibling.
        parser.SkipNode();
    }
}

} // namespace

void StageLevelFile::Read(const std::string& file_name, int directory_id, int level,
                          const HasImprovement& has_improvement, bool shift_for_game_tip, PlaneSchedule& schedule)
{
    std::unique_ptr<XMLParserASCII> parser = Open_XMLParserASCII(file_name, directory_id);
    if (!parser)
        throw Nimbo::Exception("Stage Levels file not found");
    if (!parser->FetchElement() || !Equals_Ignoring_Case(parser->GetNodeName(), "MapLevels"))
        Fail_Expected("MapLevels", file_name);

    // Clamping keeps the addition below from overflowing: a value above INT_MAX minus the base is
    // cut to that limit.
    const int extra_plane = std::min(parser->GetAttributeAsInt("ExtraPlane"),
                                     std::numeric_limits<int>::max() - Extra_Plane_Improvement_Base);
    const int improvement = extra_plane + Extra_Plane_Improvement_Base;
    // With no callback, the variant without the extra plane is chosen.
    const bool wanted_extra_plane = has_improvement && has_improvement(improvement);

    if (!parser->isEmptyElement()) {
        bool read = false;
        while (parser->FetchElement()) {
            if (!Equals_Ignoring_Case(parser->GetNodeName(), "Level"))
                Fail_Expected("Level", file_name);
            bool extra_plane = false;
            parser->QueryBoolAttribute("HasExtraPlane", extra_plane);
            // Only the first level that matches; a repeated one is skipped.
            if (!read && parser->GetAttributeAsInt("Id") == level && extra_plane == wanted_extra_plane) {
                Read_Level(*parser, file_name, schedule);
                read = true;
            } else {
                parser->SkipNode();
            }
        }
    }
    // Runs even when no Level matched, leaving the schedule's earlier total time and list in
    // place.
    schedule.Finish(shift_for_game_tip);
}
