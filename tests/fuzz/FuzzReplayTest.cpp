#include "fuzz/FuzzTargets.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {

using Target = QString (*)(const std::uint8_t *, std::size_t);

// Every file of the seed corpus and of the inputs that once crashed, hung or upset a sanitizer.
void addInputs(const QString &name, Target target)
{
    const QString root = qEnvironmentVariable("TESSARY_SOURCE_DIR") + QStringLiteral("/tests/fuzz/");
    for (const QString &folder : {QStringLiteral("corpus/"), QStringLiteral("regressions/")}) {
        const QDir dir(root + folder + name);
        for (const QString &file : dir.entryList(QDir::Files, QDir::Name))
            QTest::addRow("%s", qPrintable(folder + name + QLatin1Char('/') + file))
                << dir.filePath(file) << reinterpret_cast<quintptr>(target);
    }
}

} // namespace

class FuzzReplayTest : public QObject
{
    Q_OBJECT

private slots:
    void inputsPass_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<quintptr>("target");
        addInputs(QStringLiteral("catalog"), &FuzzTargets::catalogReader);
        addInputs(QStringLiteral("wav"), &FuzzTargets::wavDecoder);
    }

    // Each input goes through the same body the fuzzer runs; under the sanitizer build a memory
    // fault or undefined behaviour stops the test as it stopped the fuzzer.
    void inputsPass()
    {
        QFETCH(QString, path);
        QFETCH(quintptr, target);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
        const QByteArray bytes = file.readAll();
        const QString fault = reinterpret_cast<Target>(target)(
            reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The seeds are there: a replay over an empty folder would pass without testing anything.
    void corpusIsThere()
    {
        const QString root = qEnvironmentVariable("TESSARY_SOURCE_DIR") + QStringLiteral("/tests/fuzz/corpus/");
        QVERIFY(!QDir(root + QStringLiteral("catalog")).isEmpty(QDir::Files));
        QVERIFY(!QDir(root + QStringLiteral("wav")).isEmpty(QDir::Files));
    }
};

QTEST_GUILESS_MAIN(FuzzReplayTest)
#include "FuzzReplayTest.moc"
