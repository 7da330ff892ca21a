#pragma once

#include "game/airport/FinishedLevel.h"
#include "game/dialogs/StandInDialog.h"

// The report at the end of a level: the score against the bars, the rank,
// and Continue, which accepts the results and leads on (the stage summary
// after a stage's last level, then the map). A stand-in: it logs the results
// and presses Continue on the next frame.
class FinalReportDialog : public StandInDialog
{
public:
    const char* Get_Class_Name() const override { return "FinalReportDialog"; }
    bool Update(float seconds) override;

    void Open(const FinishedLevel& finished);

private:
    void Continue();

    FinishedLevel mFinished;
    bool mOpen = false;
};
