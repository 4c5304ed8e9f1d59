// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the pseudo-translation the overflow test lays the windows out with: every text of the
// template .ts accented and 40 % longer, its markup, placeholders and accelerators kept, so a
// text that has no room for a longer translation shows, and one that is not translated at all
// stands out as plain English.
// Usage: PseudoTranslate TEMPLATE.ts OUT.ts
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <cstdio>

namespace {

constexpr double kLonger = 0.4;

QChar Accented(QChar Letter)
{
    static const QHash<QChar, QChar> Accents = [] {
        const QString Plain = QStringLiteral("aeiouycnszrtlgdkhwAEIOUYCNSZRTLGDKHW");
        const QString Marked = QStringLiteral("áéíöüýçñšžřţĺğďķĥŵÅÉÎÖÜÝÇÑŠŽŘŢĹĞĎĶĤŴ");
        QHash<QChar, QChar> Map;
        for (qsizetype I = 0; I < Plain.size(); ++I)
            Map.insert(Plain[I], Marked[I]);
        return Map;
    }();
    return Accents.value(Letter, Letter);
}

// A run of plain text, accented, with letters of its own added before its trailing blanks.
QString Stretched(const QString& Run)
{
    QString Letters;
    for (const QChar Character : Run)
        if (Character.isLetter())
            Letters += Accented(Character);
    QString Text;
    for (const QChar Character : Run)
        Text += Accented(Character);
    if (Letters.isEmpty())
        return Text;
    const auto Extra = static_cast<qsizetype>(std::ceil(kLonger * Run.trimmed().size()));
    QString Filler;
    for (qsizetype I = 0; I < Extra; ++I)
        Filler += Letters[I % Letters.size()];
    qsizetype End = Text.size();
    while (End > 0 && Text[End - 1].isSpace())
        --End;
    return Text.left(End) + Filler + Text.mid(End);
}

// Tags, entities and placeholders stay as they are; "&" before a letter stays an accelerator.
QString Pseudo(const QString& Source)
{
    static const QRegularExpression Kept(
        QStringLiteral("<[^>]*>|&[a-zA-Z]+;|&#[0-9]+;|%L?[0-9]{1,2}|%L?n"));
    QString Text;
    qsizetype At = 0;
    for (auto Match = Kept.globalMatch(Source); Match.hasNext();) {
        const QRegularExpressionMatch Found = Match.next();
        Text += Stretched(Source.mid(At, Found.capturedStart() - At)) + Found.captured();
        At = Found.capturedEnd();
    }
    return Text + Stretched(Source.mid(At));
}

} // namespace

int main(int Argc, char** Argv)
{
    QCoreApplication Application(Argc, Argv);
    if (Argc != 3) {
        std::fprintf(stderr, "usage: PseudoTranslate TEMPLATE.ts OUT.ts\n");
        return 2;
    }
    QFile In(QString::fromLocal8Bit(Argv[1]));
    QFile Out(QString::fromLocal8Bit(Argv[2]));
    if (!In.open(QIODevice::ReadOnly) || !Out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "PseudoTranslate: cannot open %s or %s\n", Argv[1], Argv[2]);
        return 1;
    }
    QXmlStreamReader Reader(&In);
    QXmlStreamWriter Writer(&Out);
    Writer.setAutoFormatting(true);
    Writer.writeStartDocument();
    Writer.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    QString Source;
    QString Disambiguation;
    bool Numerus = false;
    int Messages = 0;
    while (!Reader.atEnd()) {
        Reader.readNext();
        const auto Name = Reader.name();
        if (Reader.isStartElement()) {
            if (Name == QLatin1String("TS")) {
                Writer.writeStartElement(QStringLiteral("TS"));
                Writer.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
                // English plural rules: one form for one, another for the rest.
                Writer.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
            } else if (Name == QLatin1String("context")) {
                Writer.writeStartElement(QStringLiteral("context"));
            } else if (Name == QLatin1String("name")) {
                Writer.writeTextElement(QStringLiteral("name"), Reader.readElementText());
            } else if (Name == QLatin1String("message")) {
                Numerus
                    = Reader.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                Source.clear();
                Disambiguation.clear();
            } else if (Name == QLatin1String("source")) {
                Source = Reader.readElementText();
            } else if (Name == QLatin1String("comment")) {
                // Part of the message's key, unlike the translators' comments.
                Disambiguation = Reader.readElementText();
            }
        } else if (Reader.isEndElement()) {
            if (Name == QLatin1String("message")) {
                Writer.writeStartElement(QStringLiteral("message"));
                if (Numerus)
                    Writer.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                Writer.writeTextElement(QStringLiteral("source"), Source);
                if (!Disambiguation.isEmpty())
                    Writer.writeTextElement(QStringLiteral("comment"), Disambiguation);
                Writer.writeStartElement(QStringLiteral("translation"));
                if (Numerus) {
                    Writer.writeTextElement(QStringLiteral("numerusform"), Pseudo(Source));
                    Writer.writeTextElement(QStringLiteral("numerusform"), Pseudo(Source));
                } else {
                    Writer.writeCharacters(Pseudo(Source));
                }
                Writer.writeEndElement();
                Writer.writeEndElement();
                ++Messages;
            } else if (Name == QLatin1String("context") || Name == QLatin1String("TS")) {
                Writer.writeEndElement();
            }
        }
    }
    Writer.writeEndDocument();
    if (Reader.hasError() || Messages == 0) {
        std::fprintf(stderr, "PseudoTranslate: %s: %s\n", Argv[1],
            Reader.hasError() ? qPrintable(Reader.errorString()) : "no messages");
        return 1;
    }
    return 0;
}
