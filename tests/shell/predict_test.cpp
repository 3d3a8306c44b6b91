// Predict mode in the window: off, it changes nothing; on, playing stops before each answer
// and the panel takes the answer by keys, by the field and by a click on the canvas.
#include "demos/casebuilders.h"
#include "shell/predictpanel.h"
#include "shell/predictprogress.h"
#include "shellfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class PredictTest : public ShellTest {
protected:
    PredictTest() {
        Doc().SetCaseBuilders(DemoCaseBuilders());
        Panel().PredictAction()->setChecked(false);
        QSettings().remove(CPredictProgress::kGroup);
    }
    ~PredictTest() override {
        QSettings().remove(CPredictPanel::kPredictKey);
        QSettings().remove(CPredictProgress::kGroup);
    }

    CPredictPanel& Panel() { return *Frame().PredictPanel(); }

    void ChooseExample(const char* text) {
        const CParsed<CExampleSpec> spec = ParseExampleSpec(text);
        ASSERT_TRUE(spec.Ok()) << spec.m_error;
        Frame().ChooseExample(spec.m_value);
        Settle();
    }
    /// Plays on, tick by tick, until a question is asked or the case has played to its end.
    const CQuizQuestion* PlayToQuestion() {
        for (int tick = 0; tick < 2000 && !Panel().Asked(); ++tick) {
            if (!Playback().IsPlaying() && CanvasView().IsIdle())
                break;
            Canvas().Tick();
            Settle();
        }
        return Panel().Asked();
    }
    /// The sentence that tells the question's answer is not shown yet.
    void ExpectAnswerHidden(const CQuizQuestion& question) {
        EXPECT_TRUE(Playback().Step() < question.m_step ||
                    (Playback().Step() == question.m_step &&
                     Playback().ReachedOperation() < question.m_operation))
            << Playback().Position();
    }
    void Type(const char* text) {
        QTest::keyClicks(Panel().AnswerField(), text);
        QTest::keyClick(Panel().AnswerField(), Qt::Key_Return);
        Settle();
    }
    /// Where the canvas shows element `index` of `container` in the current step.
    QPoint ElementOnCanvas(const CString& container, int index) {
        for (const auto& object : Playback().CurrentStep()->m_frames.front().m_objects)
            if (object->m_identity == CObjectIdentity::Element(container, index)) {
                const RECT& r = object->m_rect;
                return Canvas().Zoom().Transform().Matrix().map(
                    QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2));
            }
        ADD_FAILURE() << "no element " << index << " of " << container;
        return {};
    }
};

TEST_F(PredictTest, OffItIsHiddenAndTheCasePlaysThroughWithoutAQuestion) {
    ChooseExample("lower_bound(4): 1 2 4 4 5");
    EXPECT_FALSE(Panel().isVisible());
    Frame().PlaybackBar()->PlayAction()->trigger();
    EXPECT_EQ(PlayToQuestion(), nullptr);
    EXPECT_FALSE(Playback().HasNextStep());
    EXPECT_EQ(Panel().Run().Answered(), 0);
}

// The flow of a whole case: a number typed (wrong, then within the bound), a yes/no by its
// key, a wrong one skipped with Esc, the element clicked on the canvas, the printed line
// typed; each question stops playing before its answer shows, and each is announced.
TEST_F(PredictTest, AsksEachQuestionBeforeItsAnswerShowsAndTakesKeysFieldAndClicks) {
    Panel().PredictAction()->trigger();
    EXPECT_TRUE(QSettings().value(CPredictPanel::kPredictKey).toBool());
    ChooseExample("lower_bound(4): 1 2 4 4 5");
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_TRUE(Panel().Prompt()->text().startsWith("5 questions"))
        << Panel().Prompt()->text().toStdString();
    Frame().PlaybackBar()->PlayAction()->trigger();

    const CQuizQuestion* count = PlayToQuestion();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->m_kind, EQuizKind::Number);
    ExpectAnswerHidden(*count);
    EXPECT_FALSE(Playback().IsPlaying());
    Type("7");
    EXPECT_EQ(Panel().Asked(), count);
    EXPECT_TRUE(Panel().Feedback()->text().contains("log2(N) + 1"));
    Type("3");
    EXPECT_TRUE(Panel().Feedback()->text().startsWith(QString::fromUtf8("\u2713")));

    const QString name = QString::fromUtf8(Playback().Case()->m_name.c_str());
    EXPECT_EQ(CPredictProgress::Of(name), (CCaseProgress{5, 1, 1}));
    EXPECT_EQ(CProgressDelegate::Mark(CPredictProgress::Of(name)), QString::fromUtf8("\u25D0"));

    const CQuizQuestion* first = PlayToQuestion();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_prompt, "Is v[2] (4) less than 4?");
    ExpectAnswerHidden(*first);
    ASSERT_EQ(Panel().ChoiceButtons().size(), 2u);
    QTest::keyClick(&Panel(), Qt::Key_N);
    Settle();

    const CQuizQuestion* second = PlayToQuestion();
    ASSERT_NE(second, nullptr);
    ExpectAnswerHidden(*second);
    QTest::keyClick(&Panel(), Qt::Key_N);
    EXPECT_EQ(Panel().Asked(), second);
    QTest::keyClick(&Panel(), Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(Panel().Feedback()->text().startsWith("skipped"));

    const CQuizQuestion* where = PlayToQuestion();
    ASSERT_NE(where, nullptr);
    EXPECT_EQ(where->m_kind, EQuizKind::Position);
    ExpectAnswerHidden(*where);
    QTest::mouseClick(&Canvas(), Qt::LeftButton, {}, ElementOnCanvas("v", 2));
    Settle();
    EXPECT_TRUE(Panel().Feedback()->text().startsWith(QString::fromUtf8("\u2713")))
        << Panel().Feedback()->text().toStdString();

    const CQuizQuestion* line = PlayToQuestion();
    ASSERT_NE(line, nullptr);
    ExpectAnswerHidden(*line);
    Type("position 2");
    EXPECT_EQ(PlayToQuestion(), nullptr);
    EXPECT_EQ(Panel().Prompt()->text(), "4 of 5 right");
    // The count, five questions, seven answers and the score.
    EXPECT_EQ(Panel().Announced().size(), 14) << Panel().Announced().join('\n').toStdString();

    // The progress is kept in the settings, marks the case done, and Reset forgets it.
    EXPECT_EQ(CPredictProgress::Of(name), (CCaseProgress{5, 5, 4}));
    EXPECT_EQ(CProgressDelegate::Mark(CPredictProgress::Of(name)), QString::fromUtf8("\u2713"));
    Panel().ResetProgressAction()->trigger();
    EXPECT_EQ(CPredictProgress::Of(name), CCaseProgress{});
}

TEST_F(PredictTest, ArrowKeysChooseAPositionAndEnterAnswersIt) {
    Panel().PredictAction()->setChecked(true);
    ChooseExample("find(9): 1 2 3");
    Frame().PlaybackBar()->PlayAction()->trigger();
    const CQuizQuestion* asked = PlayToQuestion();
    while (asked && asked->m_kind != EQuizKind::Position) {
        Panel().SkipQuestion();
        asked = PlayToQuestion();
    }
    ASSERT_NE(asked, nullptr);
    EXPECT_EQ(asked->m_answer, "end");
    for (int press = 0; press < 5; ++press)
        QTest::keyClick(Panel().AnswerField(), Qt::Key_Right);
    EXPECT_EQ(Panel().AnswerField()->text(), "end");
    QTest::keyClick(Panel().AnswerField(), Qt::Key_Return);
    Settle();
    EXPECT_TRUE(Panel().Feedback()->text().startsWith(QString::fromUtf8("\u2713")));
}

} // namespace
