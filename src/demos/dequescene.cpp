#include "demos/dequescene.h"

#include "demos/vocabulary.h"
#include "scene/scenebuilder.h"
#include "visual/datavalue.h"

namespace {

/// 64 bytes, so that a block of 512 holds eight: few enough to draw each one.
constexpr int kItemBytes = 64;
/// The output box stands under the picture's sizes line.
constexpr const char* kOutputCell = "B19";

} // namespace

const std::initializer_list<const char*> kDequeItem = {
    "struct Item // 64 bytes: libstdc++'s deque blocks of 512 bytes hold 8 of them",
    "{",
    "\tint value;",
    "\tchar padding[ 60 ];",
    "\tItem( int v ) : value( v ) {}",
    "};",
    "",
    "int main()",
    "{"};

void CDequeScene::Open(const CString& name, const CString& declaration, int firstColumn) {
    m_d.emplace(name, "B2", declaration, "Item", kItemBytes, firstColumn);
    m_out = std::make_unique<astream>(CellPlacement(kOutputCell));
}

void CDequeScene::PrintThrough(const char* name) {
    int value = 0;
    if (!m_d->Dereference(name, value)) {
        m_stopped = true;
        return;
    }
    *m_out << value << g_endl;
}

void CDequeScene::Close() {
    m_d->Destroy();
    m_out.reset();
}

CUseCase MakeDequeCase(const char* name, const char* title, const std::vector<CDequeStep>& script) {
    std::vector<CCaseStep> steps;
    for (std::size_t i = 0; i < script.size(); ++i) {
        CCaseStep step;
        if (i == 0)
            for (const char* line : kDequeItem)
                step.m_lines.emplace_back(line);
        for (const char* line : script[i].m_lines)
            step.m_lines.emplace_back(line);
        steps.push_back(step);
    }
    return CUseCase(name, title, steps, [script](CRecording&) {
        CDequeScene scene;
        for (std::size_t i = 0; i < script.size(); ++i) {
            if (i > 0)
                NextStep();
            script[i].m_act(scene);
            // Nothing the steps after undefined behaviour would show could be trusted.
            if (scene.m_stopped) {
                // The output box stays with what the program printed before it stopped.
                const int box = scene.m_out->m_box;
                scene.m_out.reset();
                ShowObject(box);
                return;
            }
        }
    });
}
