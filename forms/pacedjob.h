#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace forms {

// A job that runs at most once a screen refresh however often it is asked for, so that a flood
// of input costs it no more than the screen can show; but a few runs close together, as one
// click brings them (the button pressed, then released, then the frame that shows its lines),
// each come at once. A request runs the job once the events already waiting have been
// dispatched (at low priority, after those events' own work), while runs are left in hand:
// there are `Burst` of them, and one more comes back each refresh. Requests that come while
// none is left, or while a run is due, are merged into one run at the moment one comes back.
// The refresh period is the primary screen's (16 ms where the screen says nothing sensible).
class PacedJob final : public QObject
{
public:
    static constexpr int Burst = 4;

    PacedJob(QObject *parent, std::function<void()> job);

    void request();
    bool isPending() const { return m_pending; }
    // Runs the job now if it was asked for and has not run since.
    void runPending();

    // The refresh period, in milliseconds.
    static int periodMs();

protected:
    bool event(QEvent *event) override;

private:
    void refill();

    std::function<void()> m_job;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_refilledNs = 0;
    double m_inHand = Burst; // runs that may come at once
    bool m_pending = false;
};

} // namespace forms
