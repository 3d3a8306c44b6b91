#pragma once

#include "shell/lumoapp.h"

#include <QObject>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

class CMonkey;
class QWidget;

/// One kind of input a user gives the window; weight is its share of the events.
struct CMonkeyAction {
    const char* name;
    int weight;
    void (*act)(CMonkey& monkey);
};

/// The inputs the monkey chooses from. A new kind of input (a new control, a new shortcut)
/// is one line in this table.
const std::vector<CMonkeyAction>& MonkeyActions();

/// Closes every modal dialog as soon as it is shown, first with Escape as a user would, then
/// by closing it should Escape not do it, so that a dialog never stops the monkey.
class CModalCloser : public QObject {
public:
    CModalCloser();
    ~CModalCloser() override;
    /// How many dialogs were closed, and how many of them by force because Escape left them open.
    int Closed() const { return m_closed; }
    int ForcedCloses() const { return m_forced; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void CloseModals();

    bool m_trace = false;
    int m_closed = 0;
    int m_forced = 0;
};

/// Random input on a shown main window, reproducible from its seed: the same seed and the
/// same number of events give the same inputs (the animation is ticked as an input, not by
/// the clock).
class CMonkey {
public:
    /// The application must have its window shown; neither is owned.
    CMonkey(CLumoApp& app, std::uint32_t seed);

    /// Chooses one input by weight, records its name and gives it.
    void RunOne();
    /// True when the event loop runs a posted probe within the stall limit.
    bool Answers();
    /// The seed, the events given so far and the latest inputs, for a failure message.
    std::string Report() const;
    long Events() const { return m_events; }
    const CModalCloser& Closer() const { return m_closer; }

    CLumoApp& App() { return m_app; }
    /// A number in [0, n) from the seeded generator (n > 0).
    int Random(int n);
    /// A point inside the widget, uniformly.
    QPoint RandomPoint(const QWidget& widget);
    void Click(QWidget* widget, Qt::MouseButton button, QPoint at);
    void Key(QWidget* widget, int key, Qt::KeyboardModifiers modifiers = {});
    /// The widget that has the keyboard focus, or the main window.
    QWidget* FocusWidget();
    /// Delivers what the last input posted (paints, deferred layouts).
    static void Settle();

private:
    CLumoApp& m_app;
    std::uint32_t m_seed;
    std::mt19937 m_random;
    long m_events = 0;
    bool m_trace = false;
    std::deque<std::string> m_recent;
    CModalCloser m_closer;
};
