#include "content/recording.h"

CRecording::CRecording(CUseCase& useCase)
    : CRecordingScope(useCase.m_background), m_case(useCase) {}

void CRecording::GoToStep(int step) {
    m_step = step;
    m_index.Clear();
}
