#include "ContentFolder.h"
#include "E2eTest.h"
#include "Places.h"
#include "Session.h"
#include "Wait.h"
#include "media/WavWriter.h"
#include "support/ExifJpeg.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>

// A parent makes a word of their own with tessary-record: a 4000 x 3000 phone photo whose EXIF
// data says to turn it a quarter clockwise, a word typed, their voice (a tone played into the
// sink, whose monitor is the default input) recorded and kept; then a word moved to another
// category and one removed. Tessary, started on the folder, shows the new word's picture
// upright in Learn and says it in the parent's voice, and the Match Game uses it.
class AddWordTest : public E2eTest
{
    Q_OBJECT

private:
    static constexpr int category = 1;
    static constexpr int voiceHz = 2700;
    static constexpr int voiceMs = 600;
    // The photo as the sensor saw it: its left 1500 columns magenta, the rest teal. Upright (a
    // quarter turn clockwise) the magenta is on top, and the centred square keeps its top third.
    static constexpr QRgb topColour = qRgb(230, 0, 230);
    static constexpr QRgb bottomColour = qRgb(0, 140, 140);

    static bool near(QRgb a, QRgb b)
    {
        return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40
            && std::abs(qBlue(a) - qBlue(b)) < 40;
    }

    // The new word's picture in a picture box (its border included): magenta in its top third,
    // teal below.
    bool showsTheNewPicture(const DesktopWindow &window, const QRect &box)
    {
        const QPoint inside = box.topLeft() + QPoint(2, 2);
        return near(m_session->colourAt(window, inside + QPoint(66, 12)), topColour)
            && near(m_session->colourAt(window, inside + QPoint(66, 120)), bottomColour)
            && near(m_session->colourAt(window, inside + QPoint(10, 120)), bottomColour);
    }

private slots:
    void initTestCase()
    {
        QString error;
        // Kitchen gives one word away and keeps the three a Match Game needs.
        QVERIFY2(setUp(&error, {3, 4, 3, 3, 3}), qPrintable(error));
        QVERIFY2(m_session->useSinkAsMicrophone(&error), qPrintable(error));
        QVERIFY2(m_bus.start(*m_session, &error), qPrintable(error));
        m_bus.setProgram(QStringLiteral("tessary-record"));
        QVERIFY(QFile::copy(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary-record"),
                            m_content->path() + QStringLiteral("/tessary-record")));
    }

    void addAWordFromAPhotoAndHearItInTessary()
    {
        Session &s = *m_session;
        QString error;
        QImage sensor(4000, 3000, QImage::Format_RGB32);
        sensor.fill(bottomColour);
        for (int y = 0; y < 3000; ++y)
            for (int x = 0; x < 1500; ++x)
                sensor.setPixel(x, y, topColour);
        const QString photo = s.scratch() + QStringLiteral("/photo.jpg");
        QFile file(photo);
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(ExifJpeg::bytes(sensor, 6)) > 0);
        file.close();

        QVERIFY2(s.launch(*m_content, &error, QStringLiteral("tessary-record"), {voiceHz}), qPrintable(error));
        const DesktopWindow window = s.waitSettled([this] { return windowNamed(QStringLiteral("Record Words")); });
        QVERIFY2(!window.isNull(), qPrintable(s.describeWindows()));
        // The controls, found as a screen reader finds them.
        const QRect record = placeOf(window, QStringLiteral("Record")), stop = placeOf(window, QStringLiteral("Stop")),
                    keep = placeOf(window, QStringLiteral("Keep")), back = placeOf(window, QStringLiteral("Back")),
                    addWord = placeOf(window, QStringLiteral("Add word...")),
                    remove = placeOf(window, QStringLiteral("Remove...")),
                    moveTo = placeOf(window, QStringLiteral("(a category)"), QStringLiteral("combo box")),
                    picture = placeOf(window, {}, QStringLiteral("image"));
        QVERIFY(!QTest::currentTestFailed());

        // Add word: the photo's file typed in, the preview upright, the word, Keep.
        s.click(window, addWord);
        const DesktopWindow dialog = s.waitSettled(
            [this] { return windowNamed(QStringLiteral("Add a word to Foods")); });
        QVERIFY2(!dialog.isNull(), qPrintable(s.describeWindows()));
        const QRect pictureFile = placeOf(dialog, QStringLiteral("Picture file")),
                    word = placeOf(dialog, QStringLiteral("Word")), keepWord = placeOf(dialog, QStringLiteral("Keep")),
                    preview = placeOf(dialog, QStringLiteral("As the child sees it"));
        QVERIFY(!QTest::currentTestFailed());
        s.click(dialog, pictureFile);
        type(photo);
        s.desktop().pressKey("Return");
        QVERIFY2(waitUntil([&] { return showsTheNewPicture(dialog, preview); }, Session::patience),
                 "the preview never showed the photo upright");
        s.snapshot(QStringLiteral("add-word-preview"));
        s.click(dialog, word);
        type(QStringLiteral("sun"));
        s.click(dialog, keepWord);
        QVERIFY2(
            waitUntil([&] { return windowNamed(QStringLiteral("Add a word to Foods")).isNull(); }, Session::patience),
            "the word dialog stayed");
        QVERIFY(s.waitIdle(window));
        QVERIFY2(waitUntil([&] { return showsTheNewPicture(window, picture); }, Session::patience),
                 "the recorder does not show the new word");

        // The parent's voice, recorded and kept.
        const QString voice = s.scratch() + QStringLiteral("/voice.wav");
        QVERIFY(WavWriter::save(voice, WavWriter::tone(22050, voiceMs, {double(voiceHz)}, 0.3)));
        s.click(window, record);
        QVERIFY(s.waitIdle(window));
        const QString failed = s.sayIntoMicrophone(voice);
        QVERIFY2(failed.isEmpty(), qPrintable(failed));
        s.click(window, stop);
        QVERIFY(s.waitIdle(window));
        s.click(window, keep);
        QVERIFY(s.waitIdle(window));
        // Kept, the next category's first word comes up: Kitchen's first, which moves to Animals.
        QVERIFY2(waitUntil([&] { return s.itemShown(window, picture, 2) == 1; }, Session::patience),
                 "Kitchen's first word did not come up after Keep");
        const QString moved = m_content->item(2, 1).word;
        s.click(window, moveTo);
        QTest::qWait(500);
        for (int i = 0; i < 5; ++i)
            s.desktop().pressKey("Down");
        s.desktop().pressKey("Return");
        QVERIFY(s.waitIdle(window));
        // It is Animals' last word now; Back goes to the third, which is removed.
        const QString movedLine = QLatin1Char('"') + moved + QLatin1Char('"');
        QVERIFY2(waitUntil(
                     [&] {
                         const QString now = catalogue(m_content->path());
                         return now.count(movedLine) == 1
                             && now.indexOf(movedLine) > now.indexOf(m_content->item(5, 3).picture);
                     },
                     Session::patience),
                 qPrintable(catalogue(m_content->path())));
        s.click(window, back);
        QVERIFY(s.waitIdle(window));
        QVERIFY2(waitUntil([&] { return s.itemShown(window, picture, 5) == 3; }, Session::patience),
                 "Back did not bring Animals' third word");
        const QString removed = m_content->item(5, 3).word;
        s.click(window, remove);
        const DesktopWindow box = s.waitSettled([this] { return messageBox(); });
        QVERIFY2(!box.isNull(), qPrintable(s.describeWindows()));
        answerBeforeTheSafeOne(box); // "Remove"; Cancel has the focus
        QVERIFY2(
            waitUntil(
                [&] { return !catalogue(m_content->path()).contains(QLatin1Char('"') + removed + QLatin1Char('"')); },
                Session::patience),
            qPrintable(catalogue(m_content->path())));
        s.snapshot(QStringLiteral("add-word-done"));
        s.desktop().pressKey("Alt_L", "F4");
        QCOMPARE(s.waitForExit(), 0);

        // The folder as the tool left it.
        const QString folder = m_content->path();
        QCOMPARE(QImage(folder + QStringLiteral("/pics/sun.png")).size(), QSize(133, 133));
        QCOMPARE(QImage(folder + QStringLiteral("/pics/sun@2x.png")).size(), QSize(266, 266));
        QVERIFY(
            QFile::exists(folder + QStringLiteral("/sounds/.tessary-record-backup/") + m_content->item(5, 3).sound));
        QVERIFY(
            QFile::exists(folder + QStringLiteral("/pics/.tessary-record-backup/") + m_content->item(5, 3).picture));
        QProcess check;
        check.start(qEnvironmentVariable("TESSARY_PROGRAM_DIR") + QStringLiteral("/tessary-check"), {folder});
        QVERIFY(check.waitForFinished(Session::patience));
        QVERIFY2(check.exitCode() == 0, qPrintable(QString::fromUtf8(check.readAllStandardOutput())));

        // Tessary: Learn's fourth Foods word is the photo, upright, in the parent's voice.
        QVERIFY2(s.launch(*m_content, &error, {}, {voiceHz}), qPrintable(error));
        const DesktopWindow menu = s.openMenu(&error);
        QVERIFY2(!menu.isNull(), qPrintable(error));
        s.click(menu, Places::menuLearn(category));
        DesktopWindow learn = s.waitFor(Screen::Learn);
        QVERIFY(!learn.isNull());
        for (int step = 2; step <= 4; ++step) {
            QVERIFY(s.waitIdle(learn));
            const qint64 mark = s.soundMark();
            s.click(learn, Places::learnNext);
            s.waitForSounds(mark, 1);
            QVERIFY(s.waitIdle(learn));
            if (step == 4) {
                QVERIFY2(showsTheNewPicture(learn, Places::learnPicture), "Learn does not show the photo upright");
                const QList<ToneDetector::Burst> heard = s.soundsUpToNow(mark);
                QVERIFY2(ToneDetector::wordsOf(heard) == QList<int>{voiceHz}, qPrintable(s.describe(heard)));
                s.snapshot(QStringLiteral("add-word-learn"));
            }
        }
        s.click(learn, Places::learnExit);

        // The Match Game: the photo comes up among a try's pictures.
        const DesktopWindow menuAgain = s.waitSettled(Screen::Menu);
        QVERIFY(!menuAgain.isNull());
        s.click(menuAgain, Places::menuMatch(category));
        const DesktopWindow match = s.waitFor(Screen::Match);
        QVERIFY(!match.isNull());
        bool seen = false;
        for (int attempt = 0; attempt < 10 && !seen; ++attempt) {
            QVERIFY(s.waitIdle(match));
            for (int position = 1; position <= 3; ++position) {
                if (showsTheNewPicture(match, Places::matchPicture(position))) {
                    seen = true;
                    s.snapshot(QStringLiteral("add-word-match"));
                    break;
                }
            }
            if (!seen) {
                const qint64 mark = s.soundMark();
                s.click(match, Places::matchPicture(1));
                s.waitForSounds(mark, 2);
            }
        }
        QVERIFY2(seen, "the new word's picture never came up in the Match Game");
        s.endProgram();
    }
};

QTEST_GUILESS_MAIN(AddWordTest)
#include "AddWordTest.moc"
