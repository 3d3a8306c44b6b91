// Predict mode in the window: off, it changes nothing; on, playing stops before each answer
// and the panel takes the answer by keys, by the field and by a click on the canvas.
#include "demos/casebuilders.h"
#include "demos/containerexample.h"
#include "shell/narrationpane.h"
#include "shell/playbackbar.h"
#include "shell/predictpanel.h"
#include "shell/predictprogress.h"
#include "shellfixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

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
        const CParsed<CExampleSpec> spec = ParseExample(text);
        ASSERT_TRUE(spec.Ok()) << spec.m_error;
        Frame().ChooseExample(spec.m_value);
        Settle();
    }
    /// Plays on to the next question of `kind`, skipping the others; null when none comes.
    const CQuizQuestion* PlayToQuestionOf(EQuizKind kind) {
        const CQuizQuestion* asked = PlayToQuestion();
        while (asked && asked->m_kind != kind) {
            Panel().SkipQuestion();
            asked = PlayToQuestion();
        }
        return asked;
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
    /// The sentence that tells the question's answer is not shown yet, nor anything drawn
    /// with it: the canvas shows the picture of the operation the narration stands on.
    void ExpectAnswerHidden(const CQuizQuestion& question) {
        EXPECT_TRUE(Playback().Step() < question.m_step ||
                    (Playback().Step() == question.m_step &&
                     Playback().ReachedOperation() < question.m_operation))
            << Playback().Position();
        if (question.m_stop < 0) {
            EXPECT_EQ(Playback().Step(), question.m_step - 1);
            EXPECT_EQ(Playback().Frame(), 0u) << Playback().Position();
            return;
        }
        const CCaseStep& step = *Playback().CurrentStep();
        EXPECT_EQ(Playback().Operation(), question.m_stop);
        EXPECT_EQ(Playback().Frame(), Playback().OperationFrame(question.m_stop));
        // The overlay that was newest while the answer was told may hold its drawing.
        EXPECT_LT(int(Playback().Frame()),
                  step.m_events[std::size_t(question.m_operation)].m_frame - 1);
        const CNarrationModel& narration = Frame().NarrationPane()->Model();
        for (int row = 0; row < narration.rowCount(); ++row)
            EXPECT_LE(narration.EventIndex(row), question.m_stop) << row;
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

TEST_F(PredictTest, ThePlaybackBarsToggleIsViewPredict) {
    ASSERT_EQ(Frame().PlaybackBar()->Toggles().size(), 1);
    QToolButton* toggle = Frame().PlaybackBar()->Toggles().front();
    EXPECT_EQ(toggle->defaultAction(), Panel().PredictAction());
    EXPECT_EQ(toggle->toolButtonStyle(), Qt::ToolButtonIconOnly);
    EXPECT_TRUE(toggle->toolTip().startsWith("Predict"));
    ChooseExample("lower_bound(4): 1 2 4 4 5");
    QTest::mouseClick(toggle, Qt::LeftButton);
    Settle();
    EXPECT_TRUE(Panel().PredictAction()->isChecked());
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_TRUE(Panel().isVisible());
    EXPECT_TRUE(QSettings().value(CPredictPanel::kPredictKey).toBool());
    // The menu's command moves the bar's button, and the button the command.
    Panel().PredictAction()->trigger();
    EXPECT_FALSE(toggle->isChecked());
    QTest::mouseClick(toggle, Qt::LeftButton);
    QTest::mouseClick(toggle, Qt::LeftButton);
    Settle();
    EXPECT_FALSE(Panel().PredictAction()->isChecked());
    EXPECT_FALSE(Panel().isVisible());
}

// Which node is the root after s.insert(30): 20 rises by a rotation. The keys are chosen in
// key order with the arrows, the new node's among them although it is not drawn yet.
TEST_F(PredictTest, ATreesRootIsChosenByItsKeyWithTheArrowKeys) {
    Panel().PredictAction()->setChecked(true);
    ChooseExample("set: insert 10 20 30");
    Frame().PlaybackBar()->PlayAction()->trigger();
    const CQuizQuestion* root = PlayToQuestionOf(EQuizKind::Node);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->m_prompt, "Which node is the root after s.insert(30)?");
    ExpectAnswerHidden(*root);
    EXPECT_EQ(Panel().AnswerField()->text(), "10");
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(Panel().AnswerField(), Qt::Key_Right);
    EXPECT_EQ(Panel().AnswerField()->text(), "30");
    QTest::keyClick(Panel().AnswerField(), Qt::Key_Left);
    QTest::keyClick(Panel().AnswerField(), Qt::Key_Return);
    Settle();
    EXPECT_TRUE(Panel().Feedback()->text().startsWith(QString::fromUtf8("\u2713")))
        << Panel().Feedback()->text().toStdString();
    EXPECT_EQ(PlayToQuestionOf(EQuizKind::Node), nullptr);
}

// Which iterators the vector's insert invalidates: the iterators' buttons toggle their names
// into the answer, in the order they are drawn.
TEST_F(PredictTest, InvalidatedIteratorsAreChosenByTheirButtons) {
    Panel().PredictAction()->setChecked(true);
    // The containers' chapter opens folded: its case is shown before it is clicked.
    QTreeWidgetItem* item = Item("vector insert and erase");
    for (QTreeWidgetItem* folder = item->parent(); folder; folder = folder->parent())
        folder->setExpanded(true);
    Frame().TreeView()->scrollToItem(item);
    Settle();
    Choose("vector insert and erase");
    Frame().PlaybackBar()->PlayAction()->trigger();
    const CQuizQuestion* asked = PlayToQuestionOf(EQuizKind::Iterators);
    ASSERT_NE(asked, nullptr);
    ExpectAnswerHidden(*asked);
    ASSERT_EQ(Panel().ChoiceButtons().size(), 2u);
    EXPECT_EQ(Panel().AnswerField()->text(), "none");
    QTest::mouseClick(Panel().ChoiceButtons()[1], Qt::LeftButton);
    QTest::mouseClick(Panel().ChoiceButtons()[0], Qt::LeftButton);
    EXPECT_EQ(Panel().AnswerField()->text(), "p q");
    QTest::mouseClick(Panel().ChoiceButtons()[0], Qt::LeftButton);
    EXPECT_FALSE(Panel().ChoiceButtons()[0]->isChecked());
    EXPECT_EQ(Panel().AnswerField()->text(), "q");
    QTest::keyClick(Panel().AnswerField(), Qt::Key_Return);
    Settle();
    EXPECT_TRUE(Panel().Feedback()->text().startsWith(QString::fromUtf8("\u2713")))
        << Panel().Feedback()->text().toStdString();
}

// The built-in "find" draws its whole walk in one overlay before it tells a sentence of the
// call: its questions wait before that overlay, and playing on after an answer never paints
// it while a question about the walk is still to come.
TEST_F(PredictTest, QuestionsOnACallThatDrawsFirstWaitBeforeItsPicture) {
    Panel().PredictAction()->setChecked(true);
    Choose("find");
    Frame().PlaybackBar()->PlayAction()->trigger();
    const CQuizQuestion* count = PlayToQuestion();
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->m_kind, EQuizKind::Number);
    ExpectAnswerHidden(*count);
    const unsigned stopFrame = Playback().Frame();
    Type("4");
    EXPECT_TRUE(Panel().Feedback()->text().startsWith(QString::fromUtf8("\u2713")));
    for (int tick = 0; tick < 50 && !Panel().Asked(); ++tick) {
        EXPECT_LE(Playback().Frame(), stopFrame) << Playback().Position();
        Canvas().Tick();
        Settle();
    }
    const CQuizQuestion* comparison = Panel().Asked();
    ASSERT_NE(comparison, nullptr);
    EXPECT_EQ(comparison->m_prompt, "Is vect[0] ( 10, 22 ) equal to ( 6, 1 )?");
    ExpectAnswerHidden(*comparison);
    EXPECT_FALSE(Playback().IsPlaying());
    // The walk's next question waits at the same place.
    QTest::keyClick(&Panel(), Qt::Key_N);
    Settle();
    const CQuizQuestion* next = PlayToQuestion();
    ASSERT_NE(next, nullptr);
    ExpectAnswerHidden(*next);
}

// The tree's marks come from one copy of the progress: read from the settings once, kept
// up to date as answers come and emptied by Reset; every item keeps room for a mark.
TEST_F(PredictTest, TheTreeReadsProgressFromOneCopyThatFollowsAnswersAndReset) {
    CPredictProgress progress;
    progress.Keep("a/b example", {3, 1, 1});
    EXPECT_EQ(progress.Cached("a/b example"), (CCaseProgress{3, 1, 1}));
    // As after a restart.
    const CPredictProgress restarted;
    EXPECT_EQ(restarted.Cached("a/b example"), (CCaseProgress{3, 1, 1}));
    EXPECT_EQ(restarted.Cached("never tried"), CCaseProgress{});
    progress.Reset();
    EXPECT_EQ(progress.Cached("a/b example"), CCaseProgress{});
    EXPECT_EQ(CPredictProgress::Of("a/b example"), CCaseProgress{});

    CLumoView& tree = *Frame().TreeView();
    const QModelIndex index = tree.indexFromItem(Item("find"));
    QStyleOptionViewItem option;
    option.initFrom(tree.viewport());
    option.font = tree.font();
    option.fontMetrics = tree.fontMetrics();
    const QStyledItemDelegate plain;
    const QSize withRoom = tree.itemDelegate()->sizeHint(option, index);
    EXPECT_GT(withRoom.width(), plain.sizeHint(option, index).width() +
                                    option.fontMetrics.horizontalAdvance(
                                        CProgressDelegate::Mark(CCaseProgress{1, 1, 1})));
}

} // namespace
