// emoji-render: draws Noto Color Emoji glyphs into a PNG, JPEG or PPM.
//
//   emoji-render [options] OUTPUT GLYPH...
//
// GLYPH is CODES[:LEFT,TOP,RIGHT,BOTTOM][@X,Y,SIZE[,mirror]]: CODES is the emoji as hex code
// points joined by '-' (1F34E, 1F9D1-200D-1F373), a PNG file of its artwork (apple.png, drawn
// instead of the font's glyph), or literal text; the four fractions after a
// colon keep only that part of the glyph's visible box (1F374:0,0,0.5,1 is the left half); X and
// Y place its centre as fractions of the canvas, SIZE is its longest side as a fraction of the
// canvas' shorter side. One glyph with no placement is centred and fills most of the canvas.
// Runs on the offscreen platform.

#include "EmojiScene.h"

#include <QCommandLineParser>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageWriter>
#include <QPainter>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdlib>

namespace {

[[noreturn]] void fail(const QString &message)
{
    QTextStream(stderr) << "emoji-render: " << message << '\n';
    std::exit(1);
}

QSize parseSize(const QString &text)
{
    static const QRegularExpression pattern(QStringLiteral("^(\\d+)(?:x(\\d+))?$"));
    const auto match = pattern.match(text);
    if (!match.hasMatch())
        fail(QStringLiteral("bad size '%1', want N or WxH").arg(text));
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).isEmpty() ? width : match.captured(2).toInt();
    if (width < 1 || height < 1 || width > 4096 || height > 4096)
        fail(QStringLiteral("size out of range: %1").arg(text));
    return {width, height};
}

QColor parseColour(const QString &text)
{
    const QColor colour = QColor::fromString(text);
    if (!colour.isValid())
        fail(QStringLiteral("bad colour '%1'").arg(text));
    return colour;
}

// "1F9D1-200D-1F373" gives the code points; anything else is taken as the text itself.
QString parseCodes(const QString &text)
{
    static const QRegularExpression hex(QStringLiteral("^(?:U\\+)?[0-9A-Fa-f]{2,6}(?:-(?:U\\+)?[0-9A-Fa-f]{2,6})*$"));
    if (!hex.match(text).hasMatch())
        return text;
    QString result;
    for (QString part : text.split(u'-')) {
        part.remove(QStringLiteral("U+"));
        const char32_t code = part.toUInt(nullptr, 16);
        result += QString::fromUcs4(&code, 1);
    }
    return result;
}

// ":LEFT,TOP,RIGHT,BOTTOM" at the end of the glyph's text, fractions of its visible box.
QRectF parsePart(QString *text)
{
    static const QRegularExpression pattern(QStringLiteral(":([0-9.]+),([0-9.]+),([0-9.]+),([0-9.]+)$"));
    const auto match = pattern.match(*text);
    if (!match.hasMatch())
        return {0, 0, 1, 1};
    double edge[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        edge[i] = match.captured(i + 1).toDouble(&ok);
        if (!ok || edge[i] > 1)
            fail(QStringLiteral("bad part in '%1', want fractions 0 to 1").arg(*text));
    }
    if (edge[2] <= edge[0] || edge[3] <= edge[1])
        fail(QStringLiteral("empty part in '%1'").arg(*text));
    text->truncate(match.capturedStart());
    return QRectF(QPointF(edge[0], edge[1]), QPointF(edge[2], edge[3]));
}

EmojiScene::Glyph parseGlyph(const QString &spec)
{
    EmojiScene::Glyph glyph;
    const qsizetype at = spec.lastIndexOf(u'@');
    QString text = at < 0 ? spec : spec.left(at);
    glyph.part = parsePart(&text);
    if (text.endsWith(QLatin1String(".png"), Qt::CaseInsensitive)) {
        glyph.image = QImage(text);
        if (glyph.image.isNull())
            fail(QStringLiteral("cannot read %1").arg(text));
    }
    glyph.text = parseCodes(text);
    if (at < 0)
        return glyph;
    const QStringList fields = spec.mid(at + 1).split(u',');
    if (fields.size() < 3 || fields.size() > 4)
        fail(QStringLiteral("bad placement in '%1', want @X,Y,SIZE[,mirror]").arg(spec));
    bool ok[3];
    glyph.centre = QPointF(fields[0].toDouble(&ok[0]), fields[1].toDouble(&ok[1]));
    glyph.size = fields[2].toDouble(&ok[2]);
    if (!ok[0] || !ok[1] || !ok[2] || glyph.size <= 0)
        fail(QStringLiteral("bad numbers in '%1'").arg(spec));
    if (fields.size() == 4) {
        if (fields[3] != QLatin1String("mirror"))
            fail(QStringLiteral("unknown flag '%1'").arg(fields[3]));
        glyph.mirrored = true;
    }
    return glyph;
}

QFont emojiFont(const QString &fontFile)
{
    if (fontFile.isEmpty())
        return QFont(QStringLiteral("Noto Color Emoji"));
    const int id = QFontDatabase::addApplicationFont(fontFile);
    if (id < 0)
        fail(QStringLiteral("cannot load font %1").arg(fontFile));
    return QFont(QFontDatabase::applicationFontFamilies(id).value(0));
}

void save(const QImage &image, const QString &path, bool transparent, int quality)
{
    QImageWriter writer(path);
    const QByteArray format = writer.format();
    const bool jpeg = format == "jpeg" || format == "jpg";
    QImage out = image;
    if (jpeg || !transparent) {
        // No alpha channel to keep: put the picture on white and drop it.
        out = QImage(image.size(), QImage::Format_RGB32);
        out.fill(Qt::white);
        QPainter(&out).drawImage(0, 0, image);
    } else {
        out = image.convertToFormat(QImage::Format_ARGB32);
    }
    if (jpeg) {
        writer.setQuality(quality);
        writer.setOptimizedWrite(true);
    }
    if (!writer.write(out))
        fail(QStringLiteral("cannot write %1: %2").arg(path, writer.errorString()));
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws emoji glyphs into a PNG, JPEG or PPM."));
    parser.addHelpOption();
    const QCommandLineOption sizeOption({QStringLiteral("s"), QStringLiteral("size")},
                                        QStringLiteral("Canvas size, N or WxH (default 128)."), QStringLiteral("size"),
                                        QStringLiteral("128"));
    const QCommandLineOption backgroundOption(
        {QStringLiteral("b"), QStringLiteral("background")},
        QStringLiteral("white, transparent, a colour, or TOP/BOTTOM for a gradient (default white)."),
        QStringLiteral("background"), QStringLiteral("white"));
    const QCommandLineOption floorOption(QStringLiteral("floor"),
                                         QStringLiteral("A floor band, COLOUR@TOP with TOP a fraction of the height."),
                                         QStringLiteral("floor"));
    const QCommandLineOption outlineOption(
        QStringLiteral("outline"),
        QStringLiteral("A line around each glyph, COLOUR@WIDTH with WIDTH a fraction of the shorter side."),
        QStringLiteral("outline"));
    const QCommandLineOption qualityOption({QStringLiteral("q"), QStringLiteral("quality")},
                                           QStringLiteral("JPEG quality (default 90)."), QStringLiteral("quality"),
                                           QStringLiteral("90"));
    const QCommandLineOption fontOption(QStringLiteral("font"),
                                        QStringLiteral("Font file to use instead of the installed Noto Color Emoji."),
                                        QStringLiteral("file"));
    parser.addOptions({sizeOption, backgroundOption, floorOption, outlineOption, qualityOption, fontOption});
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PNG or JPEG to write."));
    parser.addPositionalArgument(
        QStringLiteral("glyph"),
        QStringLiteral("CODES[:L,T,R,B][@X,Y,SIZE[,mirror]], e.g. 1F34E, 1F374:0,0,0.5,1 or 1F415@0.3,0.6,0.4,mirror."),
        QStringLiteral("glyph..."));
    parser.process(app);

    const QStringList args = parser.positionalArguments();
    if (args.size() < 2)
        parser.showHelp(2);

    EmojiScene scene(parseSize(parser.value(sizeOption)), emojiFont(parser.value(fontOption)));
    const QString background = parser.value(backgroundOption);
    const bool transparent = background == QLatin1String("transparent");
    if (transparent) {
        scene.setTransparent();
    } else {
        const QStringList colours = background.split(u'/');
        if (colours.size() > 2)
            fail(QStringLiteral("bad background '%1'").arg(background));
        scene.setBackground(parseColour(colours.first()), parseColour(colours.last()));
    }
    if (parser.isSet(floorOption)) {
        const QStringList parts = parser.value(floorOption).split(u'@');
        bool ok = parts.size() == 2;
        const double top = ok ? parts[1].toDouble(&ok) : 0;
        if (!ok)
            fail(QStringLiteral("bad floor '%1', want COLOUR@TOP").arg(parser.value(floorOption)));
        scene.setFloor(parseColour(parts[0]), top);
    }
    if (parser.isSet(outlineOption)) {
        const QStringList parts = parser.value(outlineOption).split(u'@');
        bool ok = parts.size() == 2;
        const double width = ok ? parts[1].toDouble(&ok) : 0;
        if (!ok || width <= 0)
            fail(QStringLiteral("bad outline '%1', want COLOUR@WIDTH").arg(parser.value(outlineOption)));
        scene.setOutline(parseColour(parts[0]), width);
    }
    for (const QString &spec : args.mid(1))
        scene.addGlyph(parseGlyph(spec));

    QString error;
    const QImage image = scene.render(&error);
    if (image.isNull())
        fail(error);
    bool ok = false;
    const int quality = parser.value(qualityOption).toInt(&ok);
    if (!ok || quality < 1 || quality > 100)
        fail(QStringLiteral("bad quality '%1'").arg(parser.value(qualityOption)));
    save(image, args.first(), transparent, quality);
    return 0;
}
