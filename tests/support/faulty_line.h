#pragma once

#include <QThread>
#include <atomic>

class QTcpSocket;

namespace firm::test {

// A relay on the loopback address that breaks a connection at its commit. An Installation on PostgreSQL that is
// made while this lives reaches its server through it:
//
//     FaultyLine line;
//     HrFixture f;
//     line.breakAtNextCommit(FaultyLine::AnswerLostForGood);
class FaultyLine : private QThread {
public:
    enum Fault {
        None,
        CommitLost,        // the server gets no commit, and does not notice that the client has gone
        AnswerLost,        // the server commits
        AnswerLostForGood, // the server commits, and no new connection gets through until mend()
    };

    FaultyLine();
    ~FaultyLine() override;

    // Of the line that lives; empty if there is none.
    static QString address();

    void breakAtNextCommit(Fault fault) { fault_ = fault; }
    void mend() { down_ = false; }

private:
    void run() override;
    void relay(QTcpSocket* client);

    const quint16 serverPort_;
    std::atomic<Fault> fault_ = None;
    std::atomic<bool> down_ = false;
};

} // namespace firm::test
