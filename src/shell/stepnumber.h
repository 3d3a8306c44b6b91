#pragma once

#include <QString>

/// Steps as the learner counts them, everywhere the learner reads or types one: the window's
/// counter and timeline, handouts, printing and the command line. 0 is a case's opening
/// picture and 1 its first step, so the number of the last step is the step count. Inside the
/// program a step is an index, -1 for the opening picture.
constexpr int StepNumber(int stepIndex) {
    return stepIndex + 1;
}
constexpr int StepIndex(int stepNumber) {
    return stepNumber - 1;
}

/// "Step 6 of 18" for the step of index 5 in a case of 18 steps; "Step 0 of 18" at the
/// opening picture.
QString StepOfText(int stepIndex, int stepCount);
