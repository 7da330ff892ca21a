#pragma once

#include <functional>
#include <string>

class PlaneSchedule;

// Reads the arrival schedule of one level from a stage level file: the
// root <MapLevels ExtraPlane="n"> holds a <Level Id HasExtraPlane TotalTime>
// per level and variant, each a list of <Plane> arrivals. Names and the
// enumerated values are compared without regard to case.
class StageLevelFile
{
public:
    // Whether the current user's record of the level holds an improvement.
    using HasImprovement = std::function<bool(int improvement)>;

    // The extra-plane improvement of a level is the file's ExtraPlane
    // attribute plus this.
    static constexpr int Extra_Plane_Improvement_Base = 199;

    // Appends the arrivals of `level` to `schedule`, in the variant with the
    // extra airplane when `has_improvement` answers true for that
    // improvement, sets the schedule's total time from it and finishes the
    // schedule (see PlaneSchedule::Finish). A file without a matching level
    // leaves the list and total time as they were; finishing still runs.
    // Throws Nimbo::Exception when the file is missing or malformed.
    static void Read(const std::string& file_name, int directory_id, int level, const HasImprovement& has_improvement,
                     bool shift_for_game_tip, PlaneSchedule& schedule);
};
