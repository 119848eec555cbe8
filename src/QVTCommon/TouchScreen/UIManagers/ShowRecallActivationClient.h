// A touch screen's end of the show-recall handshake ("TouchScreen Show
// Recall Active Client"), linked to the rack's "Show Recall Activation
// Manager": the manager announces a pending recall, the screen tears down
// what it shows (ShowRecallPending) and answers that it is ready; once the
// recall is done the manager announces completion and the screen rebuilds
// (ShowRecallComplete). Exactly one ready answer goes back per
// announcement.
//
// Announcements arrive on the dispatch thread; the answer is sent from the
// GUI thread under the dispatch lock.
#pragma once

#include "JTNet/Core/NetObject.h"

#include <QObject>

#include <atomic>

class cShowRecallActivationClient : public QObject, public cNetObject
{
    Q_OBJECT
public:
    static constexpr char OBJECT_NAME[] = "TouchScreen Show Recall Active Client";
    static constexpr UWORD NUMBER_OF_PARAMETERS = 2;
    // In: one byte, 1 while a recall is pending; out: the empty ready answer.
    static constexpr UWORD P_PENDING = 0x1000;
    // In: one byte, 1 when the recall has completed.
    static constexpr UWORD P_COMPLETE = 0x1001;

    // GUI thread, under the dispatch lock (or with no dispatch thread).
    explicit cShowRecallActivationClient(QObject *parent = nullptr, const char *name = OBJECT_NAME);
    ~cShowRecallActivationClient() override;
    cShowRecallActivationClient(const cShowRecallActivationClient &) = delete;
    cShowRecallActivationClient &operator=(const cShowRecallActivationClient &) = delete;

    // Under the dispatch lock: both links with the rack prefix + "Show
    // Recall Activation Manager", the pending one with sync.
    void CreateAssignments(const char *rackPrefix);

    // A recall started on this side: pending as if announced.
    void ShowRecallActivationPending();
    // Any thread.
    bool IsPending() const { return mPending.load(std::memory_order_acquire); }
    bool IsAwaitingCompletion() const { return mAwaitingCompletion.load(std::memory_order_acquire); }

    // Dispatch thread.
    void EntrypointMessage(cJTNetMessage &message) override;

signals:
    void ShowRecallPending();
    void ShowRecallComplete();

public slots:
    // Sends the ready answer when a recall is pending, once; takes the
    // dispatch lock.
    void ShowRecallActivationReady();

private:
    void Announce();
    void SendReady();

    std::atomic<bool> mPending{false};
    std::atomic<bool> mAwaitingCompletion{false};
};
