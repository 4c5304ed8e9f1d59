// SPDX-License-Identifier: GPL-3.0-or-later
// What the intensity profile shows, made without a window: the reference's legend and scale for
// the electrons on the screen, the legend's values for one setup and for several, the theory's
// name for the setups behind the hits, and bins that span the screen and hold every hit.
#include "tools/profile/ProfileData.h"

#include <QtTest>

#include <numeric>

// Feeds small hand-made tallies and references to the profile's data functions and compares the
// texts, scale and bins that come back. AddHits fills a tally under a chosen setup, and KeptOf
// builds a kept reference without any earlier run. Most tests come in pairs: a slot ending in
// _data lays out rows, and the slot of the same name runs once per row, fetching its values by
// column name, so the names and types in both must agree. A tally has its width set by Reset
// before hits go in, and only then is it passed to MakeProfileData or TheorySetups.
Q_DECLARE_METATYPE(TBeams)

namespace {

constexpr std::int32_t kWidth = 776;

// Count hits at X, under Setup.
void AddHits(THitTally& Tally, const TExperimentSetup& Setup, std::int64_t Count, std::int32_t X)
{
    Tally.UseSetup(Setup);
    for (std::int64_t I = 0; I < Count; ++I)
        Tally.Add({ X, 10 });
}

// A reference with a single bar that holds all Count hits, and with Setup as its only setup. The
// one bar lets a test recognise the reference by its size.
TProfileReference KeptOf(std::int64_t Count, const TExperimentSetup& Setup = {})
{
    return { { TProfileBar { 0, 1, Count, 0 } }, Count, { { Setup, Count } }, Setup };
}

// The width as the legend writes it, with one decimal. Taking it from ProfileScreenWidthMm keeps
// the expected texts right if the screen's size in mm changes.
QString Width()
{
    return QString::number(ProfileScreenWidthMm(), 'f', 1);
}

} // namespace

class ProfileDataTest : public QObject {
    Q_OBJECT

private slots:
    void ReferenceNamedForTheScreenNow_data();
    void ReferenceNamedForTheScreenNow();
    void ReferenceScaledToTheScreenNow_data();
    void ReferenceScaledToTheScreenNow();
    void TheoryValuesNameEachSetupsElectrons();
    void TheoryNamedForTheSetups_data();
    void TheoryNamedForTheSetups();
    void BarsSpanTheScreenAndHoldEveryHit_data();
    void BarsSpanTheScreenAndHoldEveryHit();
};

void ProfileDataTest::ReferenceNamedForTheScreenNow_data()
{
    QTest::addColumn<bool>("Kept");
    QTest::addColumn<qint64>("KeptCount");
    QTest::addColumn<bool>("KeptMarked");
    QTest::addColumn<qint64>("Now");
    QTest::addColumn<QString>("Legend");
    // Without a reference the legend is empty, whatever is on the screen.
    QTest::newRow("none kept") << false << qint64(0) << false << qint64(20) << QString();
    // With no electrons now there is nothing to scale to, so the legend names the kept count
    // alone, just as when both counts are equal.
    QTest::newRow("an empty screen") << true << qint64(20000) << false << qint64(0)
                                     << QStringLiteral("reference: 20000 electrons");
    QTest::newRow("as many as kept") << true << qint64(20000) << false << qint64(20000)
                                     << QStringLiteral("reference: 20000 electrons");
    QTest::newRow("fewer") << true << qint64(20000) << false << qint64(20)
                           << QStringLiteral("reference: 20000 electrons, scaled to 20 electrons");
    QTest::newRow("one kept, more now")
        << true << qint64(1) << false << qint64(5)
        << QStringLiteral("reference: 1 electron, scaled to 5 electrons");
    // Only a setup other than the standard one is named: the rows above keep both beams unmarked
    // and get no such ending.
    QTest::newRow("its setup") << true << qint64(300) << true << qint64(0)
                               << QStringLiteral("reference: 300 electrons, which-way marked");
}

void ProfileDataTest::ReferenceNamedForTheScreenNow()
{
    QFETCH(bool, Kept);
    QFETCH(qint64, KeptCount);
    QFETCH(bool, KeptMarked);
    QFETCH(qint64, Now);
    QFETCH(QString, Legend);
    const TExperimentSetup Setup { .Beams = KeptMarked ? TBeams::BothMarked : TBeams::Both };
    const TProfileReference Reference = Kept ? KeptOf(KeptCount, Setup) : TProfileReference {};
    QCOMPARE(ReferenceLegend(Reference, Now), Legend);
}

void ProfileDataTest::ReferenceScaledToTheScreenNow_data()
{
    QTest::addColumn<qint64>("KeptCount");
    QTest::addColumn<qint64>("Now");
    QTest::addColumn<double>("Scale");
    // The scale is the count now over the count kept, 20 / 20000 = 0.001 in the next row. If
    // either count is 0 it is 1, which avoids a reference flattened to nothing or a division by
    // zero.
    QTest::newRow("an empty screen: its own") << qint64(20000) << qint64(0) << 1.0;
    QTest::newRow("fewer now") << qint64(20000) << qint64(20) << 0.001;
    QTest::newRow("as many") << qint64(500) << qint64(500) << 1.0;
    QTest::newRow("more now") << qint64(100) << qint64(300) << 3.0;
    QTest::newRow("kept from an empty screen") << qint64(0) << qint64(300) << 1.0;
}

void ProfileDataTest::ReferenceScaledToTheScreenNow()
{
    QFETCH(qint64, KeptCount);
    QFETCH(qint64, Now);
    QFETCH(double, Scale);
    THitTally Tally;
    Tally.Reset(kWidth);
    AddHits(Tally, {}, Now, kWidth / 2);
    const TProfileData Data
        = MakeProfileData(Tally, TExperimentSetup::kDefaultFringeCount, {}, KeptOf(KeptCount));
    QCOMPARE(Data.ReferenceScale, Scale);
    // The kept bar is still there at each scale, even when the screen or the reference holds no
    // electrons.
    QCOMPARE(Data.Reference.size(), std::size_t(1));
}

void ProfileDataTest::TheoryValuesNameEachSetupsElectrons()
{
    // The cases are a plain table in one slot, so the failure message has to carry the case's name
    // itself.
    const struct {
        const char* Name;
        std::vector<std::pair<TBeams, std::int64_t>> Hits;
        QString Values;
    } Cases[] = {
        { "none", {}, QStringLiteral("N = 0 electrons, W = %1 mm").arg(Width()) },
        { "one", { { TBeams::Both, 1 } },
            QStringLiteral("N = 1 electron, W = %1 mm").arg(Width()) },
        { "many", { { TBeams::Both, 5000 } },
            QStringLiteral("N = 5000 electrons, W = %1 mm").arg(Width()) },
        { "two setups", { { TBeams::Both, 498 }, { TBeams::BothMarked, 502 } },
            QStringLiteral("N = 498 + 502 electrons, W = %1 mm").arg(Width()) },
    };
    for (const auto& Case : Cases) {
        THitTally Tally;
        Tally.Reset(kWidth);
        for (const auto& [Beams, Count] : Case.Hits)
            AddHits(Tally, { .Beams = Beams }, Count, 100);
        const TProfileData Data
            = MakeProfileData(Tally, TExperimentSetup::kDefaultFringeCount, {}, {});
        QVERIFY2(Data.TheoryValues == Case.Values,
            qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(Case.Name), Data.TheoryValues)));
    }
}

void ProfileDataTest::TheoryNamedForTheSetups_data()
{
    QTest::addColumn<QList<int>>("Beams");
    QTest::addColumn<QString>("Name");
    // The formula is written out with the standard setup's numbers, contrast 0.8 and 4 fringes, so
    // a change to those defaults changes this text too.
    QTest::newRow("standard") << QList<int> { int(TBeams::Both) }
                              << QStringLiteral("theory (N/W)·(1 + 0.8·cos(2π·4·(x − W/2)/W))");
    QTest::newRow("which-way marked")
        << QList<int> { int(TBeams::BothMarked) } << QStringLiteral("theory N/W: no fringes");
    QTest::newRow("one beam blocked")
        << QList<int> { int(TBeams::LeftOnly) } << QStringLiteral("theory N/W: no fringes");
    QTest::newRow("two setups") << QList<int> { int(TBeams::Both), int(TBeams::BothMarked) }
                                << QStringLiteral(
                                       "theory: each setup's pattern for its electrons, added");
}

void ProfileDataTest::TheoryNamedForTheSetups()
{
    QFETCH(QList<int>, Beams);
    QFETCH(QString, Name);
    THitTally Tally;
    Tally.Reset(kWidth);
    // The beams travel through the table as ints and are cast back here. Each entry adds 3 hits
    // under its own setup, so two entries leave two setups behind the hits.
    for (int Each : Beams)
        AddHits(Tally, { .Beams = static_cast<TBeams>(Each) }, 3, 200);
    QCOMPARE(TheoryName(TheorySetups(Tally)), Name);
}

void ProfileDataTest::BarsSpanTheScreenAndHoldEveryHit_data()
{
    QTest::addColumn<int>("ScreenWidth");
    QTest::addColumn<int>("X");
    QTest::newRow("layout, middle") << kWidth << kWidth / 2;
    QTest::newRow("layout, left edge") << kWidth << 0;
    // X may equal the width: a hit on the right edge is valid and must fall into the last bar.
    QTest::newRow("layout, right edge") << kWidth << kWidth;
    // 1164 is 776 · 1.5. The bars must still end at the same width in mm, as they are measured on
    // the screen and not in columns.
    QTest::newRow("scaled by 1.5, right edge") << 1164 << 1164;
}

void ProfileDataTest::BarsSpanTheScreenAndHoldEveryHit()
{
    QFETCH(int, ScreenWidth);
    QFETCH(int, X);
    THitTally Tally;
    Tally.Reset(ScreenWidth);
    AddHits(Tally, {}, 7, X);
    const TProfileData Data = MakeProfileData(Tally, TExperimentSetup::kDefaultFringeCount, {}, {});
    // Checked first, because front() and back() below need at least one bar.
    QVERIFY(!Data.Bars.empty());
    QCOMPARE(Data.Bars.front().Left, 0.0);
    QCOMPARE(Data.Bars.back().Right, ProfileScreenWidthMm());
    // Each bar starts where the one before it ends, so with both ends fixed above there is no gap
    // or overlap in which a hit could be lost or counted twice.
    for (std::size_t I = 1; I < Data.Bars.size(); ++I)
        QCOMPARE(Data.Bars[I].Left, Data.Bars[I - 1].Right);
    // The start value's type is the type of the sum, so the std::int64_t keeps it from being
    // narrowed to int.
    const std::int64_t Hits = std::accumulate(Data.Bars.begin(), Data.Bars.end(), std::int64_t(0),
        [](std::int64_t Sum, const TProfileBar& Bar) { return Sum + Bar.Hits; });
    QCOMPARE(Hits, std::int64_t(7));
    QCOMPARE(Data.Theory.front().x(), 0.0);
    QCOMPARE(Data.Theory.back().x(), ProfileScreenWidthMm());
    QVERIFY2(Data.Summary.startsWith(QStringLiteral("7 electrons · ")), qPrintable(Data.Summary));
}

QTEST_MAIN(ProfileDataTest)
#include "ProfileDataTest.moc"
