#include "content/recording.h"

CRecording::CRecording(CUseCase& useCase, ELibrary library)
    : CRecordingScope(useCase.m_background), m_case(useCase), m_library(library) {}

void CRecording::GoToStep(int step) {
    m_step = step;
    m_index.Clear();
    // Indices start over with the step: an index of the old one names another object.
    m_added = {};
}
