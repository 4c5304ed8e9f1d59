// What the size keeper decides for the sequences window managers send: each row plays state
// changes and settled looks in order and names the decision each must give.
#include "platform/SizeKeeper.h"

#include <QtTest>

#include <vector>

namespace {

constexpr QSize kDesigned { 792, 508 };
constexpr QSize kMaximised { 1280, 761 };

struct TStep {
    enum TKind { State, Size, Settle } Kind;
    TSizeKeeper::TLook Look;
    bool Blank = false;
    std::optional<QSize> ResizeTo;
    bool SettleAgain = false;
};

TStep StateTo(bool Maximised, bool Blank, bool Minimised = false)
{
    TStep Step { TStep::State, {}, Blank, {}, false };
    Step.Look.StateMaximised = Maximised;
    Step.Look.Minimised = Minimised;
    return Step;
}

TStep Reported()
{
    return { TStep::Size, {}, false, {}, false };
}

struct TSettleAt {
    QSize Size;
    bool Maximised = false;
    bool Minimised = false;
    bool Fills = false;
    bool Held = false;
};

TStep Settle(TSettleAt At, bool Blank, std::optional<QSize> ResizeTo, bool Again = false)
{
    return { TStep::Settle, { At.Size, At.Maximised, At.Minimised, At.Fills, At.Held }, Blank,
        ResizeTo, Again };
}

using TSteps = std::vector<TStep>;

} // namespace

Q_DECLARE_METATYPE(TSteps)

class SizeKeeperTest : public QObject {
    Q_OBJECT

private slots:
    void Decides_data()
    {
        QTest::addColumn<TSteps>("Steps");
        const QSize Dragged { 892, 588 };
        const QSize Other { 900, 600 };

        QTest::newRow("undone resize: snap back, no blank") << TSteps {
            Settle({ Other }, false, kDesigned),
            Reported(),
            Settle({ kDesigned }, false, {}),
        };
        QTest::newRow("maximise and restore by state: each blanks once") << TSteps {
            StateTo(true, true),
            Reported(),
            Settle({ kMaximised, true }, false, {}),
            StateTo(false, true),
            Reported(),
            Settle({ kDesigned }, false, {}),
        };
        QTest::newRow("size before state, both settled: maximise, no snap-back") << TSteps {
            Reported(),
            StateTo(true, true),
            Settle({ kMaximised, true }, false, {}),
        };
        QTest::newRow("state lost by the toolkit: the shown state restores") << TSteps {
            StateTo(true, true),
            Reported(),
            Settle({ kDesigned, false }, true, {}),
            StateTo(false, false),
        };
        QTest::newRow("manager insists on its size: accepted after one request") << TSteps {
            Settle({ Other }, false, kDesigned),
            Reported(),
            Settle({ Other }, false, {}),
            Reported(),
            Settle({ Other }, false, {}),
        };
        QTest::newRow("manager answers each request with another size: bounded") << TSteps {
            Settle({ { 900, 600 } }, false, kDesigned),
            Reported(),
            Settle({ { 850, 560 } }, false, kDesigned),
            Reported(),
            Settle({ { 830, 540 } }, false, kDesigned),
            Reported(),
            Settle({ { 820, 530 } }, false, {}),
        };
        QTest::newRow("a drag still held: wait, then snap back") << TSteps {
            Settle({ Dragged, false, false, false, true }, false, {}, true),
            Settle({ Dragged }, false, kDesigned),
            Reported(),
            Settle({ kDesigned }, false, {}),
        };
        QTest::newRow("unanswered request: asked again") << TSteps {
            Settle({ Dragged }, false, kDesigned),
            Settle({ Dragged }, false, kDesigned),
            Settle({ kDesigned }, false, {}),
        };
        QTest::newRow("frame fills the screen, no state: maximise and restore") << TSteps {
            Reported(),
            Settle({ kMaximised, false, false, true }, true, {}),
            Reported(),
            Settle({ kDesigned }, true, {}),
        };
        QTest::newRow("once the state told maximise, filling the screen is a drag") << TSteps {
            StateTo(true, true),
            StateTo(false, true),
            Settle({ { 1240, 740 }, false, false, true }, false, kDesigned),
        };
        QTest::newRow("minimise and show again: nothing") << TSteps {
            StateTo(false, false, true),
            Settle({ kDesigned, false, true }, false, {}),
            StateTo(false, false),
            Settle({ kDesigned }, false, {}),
        };
        QTest::newRow("minimise a maximised window and show it again: nothing") << TSteps {
            StateTo(true, true),
            StateTo(true, false, true),
            Settle({ kMaximised, true, true }, false, {}),
            StateTo(true, false),
            Settle({ kMaximised, true }, false, {}),
        };
    }

    void Decides()
    {
        QFETCH(TSteps, Steps);
        TSizeKeeper Keeper(kDesigned);
        for (std::size_t I = 0; I < Steps.size(); ++I) {
            const TStep& Step = Steps[I];
            const QByteArray Where = "step " + QByteArray::number(static_cast<int>(I));
            switch (Step.Kind) {
            case TStep::State:
                QVERIFY2(Keeper.StateChanged(Step.Look.StateMaximised, Step.Look.Minimised)
                        == Step.Blank,
                    Where);
                break;
            case TStep::Size:
                Keeper.SizeReported();
                break;
            case TStep::Settle: {
                const TSizeKeeper::TDecision Decision = Keeper.Settled(Step.Look);
                QVERIFY2(Decision.Blank == Step.Blank, Where);
                QVERIFY2(Decision.ResizeTo == Step.ResizeTo, Where);
                QVERIFY2(Decision.SettleAgain == Step.SettleAgain, Where);
                break;
            }
            }
        }
    }

    // A button the toolkit never saw released postpones the snap-back a bounded number of times.
    void HeldButtonWaitsEnd()
    {
        TSizeKeeper Keeper(kDesigned);
        TSizeKeeper::TLook Held { { 892, 588 } };
        Held.PointerHeld = true;
        int Waits = 0;
        while (Keeper.Settled(Held).SettleAgain && Waits <= TSizeKeeper::kMaxHeldWaits)
            ++Waits;
        QCOMPARE(Waits, TSizeKeeper::kMaxHeldWaits);
    }

    // A manager that ignores every request is asked a bounded number of times.
    void UnansweredRequestsEnd()
    {
        TSizeKeeper Keeper(kDesigned);
        int Requests = 0;
        for (int I = 0; I < 100; ++I)
            Requests += Keeper.Settled({ { 892, 588 } }).ResizeTo.has_value();
        QCOMPARE(Requests, 1 + TSizeKeeper::kMaxUnanswered);
    }
};

QTEST_APPLESS_MAIN(SizeKeeperTest)
#include "SizeKeeperTest.moc"
