/*
 * Turns a step index into the learner's "Step n of m" text.
 */
#include "shell/stepnumber.h"

QString StepOfText(int stepIndex, int stepCount) {
    return QString("Step %1 of %2").arg(StepNumber(stepIndex)).arg(stepCount);
}
