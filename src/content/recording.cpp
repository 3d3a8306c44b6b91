#include "content/recording.h"

CRecording::CRecording(CUseCase& useCase)
    : CRecordingScope(useCase.m_background), m_case(useCase) {}

void CRecording::GoToStep(int step) {
    m_step = step;
    m_index.Clear();
    // Indices start over with the step: an index of the old one names another object.
    m_added = {};
}
