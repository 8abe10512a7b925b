// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
// Renders one SVG source into the picture the game loads: an uncompressed
// 24-bit Windows bitmap, a PNG for the desktop icon, or a Windows icon of
// several sizes for the executable.
//
//   render_svg [--key] [--under BG.svg X Y] IN.svg OUT.bmp WIDTH HEIGHT
//   render_svg --png IN.svg OUT.png SIZE
//   render_svg --ico IN.svg OUT.ico SIZE...
//
// --key: the picture is shown with its lower-left pixel's colour left out.
//   The figure is drawn on a transparent canvas and every pixel is then
//   either the key colour (alpha below one half) or the figure's own
//   colour, so anti-aliased edges never blend into the key and show a pink
//   fringe in the game.
// --under: the picture is shown opaque over the background BG, with its
//   upper-left corner at (X, Y) of it; that part of BG is drawn first so the
//   picture and the background meet without a seam.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr QRgb kKey = qRgb(0xff, 0x00, 0xff);

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "render_svg: %s\n", message.c_str());
    std::exit(1);
}

void usage()
{
    fail("usage: render_svg [--key] [--under BG.svg X Y] IN.svg OUT.bmp WIDTH HEIGHT\n"
         "       render_svg --png IN.svg OUT.png SIZE\n"
         "       render_svg --ico IN.svg OUT.ico SIZE...");
}

int parseNumber(const char* text, long min, const char* what)
{
    char* end = nullptr;
    long value = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || value < min || value > 4096) {
        fail(std::string("bad ") + what + ": " + text);
    }
    return static_cast<int>(value);
}

// Draws the whole SVG into the rectangle `target` of `image`.
void render(const QString& path, QImage& image, const QRectF& target)
{
    QSvgRenderer renderer(path);
    if (!renderer.isValid()) {
        fail("cannot read SVG " + path.toStdString());
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, target);
}

void putLe(std::vector<char>& out, uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
    }
}

// BITMAPFILEHEADER + BITMAPINFOHEADER, 24 bits per pixel, BI_RGB, rows
// bottom-up and padded to four bytes.
std::vector<char> encodeBmp(const QImage& image)
{
    const uint32_t w = static_cast<uint32_t>(image.width());
    const uint32_t h = static_cast<uint32_t>(image.height());
    const uint32_t rowBytes = (w * 3 + 3) & ~3u;
    const uint32_t dataBytes = rowBytes * h;
    const uint32_t offset = 14 + 40;
    std::vector<char> out;
    out.reserve(offset + dataBytes);
    out.push_back('B');
    out.push_back('M');
    putLe(out, offset + dataBytes, 4);
    putLe(out, 0, 4);  // two reserved words
    putLe(out, offset, 4);
    putLe(out, 40, 4);
    putLe(out, w, 4);
    putLe(out, h, 4);  // positive height: bottom-up
    putLe(out, 1, 2);  // planes
    putLe(out, 24, 2);
    putLe(out, 0, 4);  // BI_RGB
    putLe(out, dataBytes, 4);
    putLe(out, 3780, 4);  // 96 dpi
    putLe(out, 3780, 4);
    putLe(out, 0, 4);
    putLe(out, 0, 4);
    for (int y = static_cast<int>(h) - 1; y >= 0; --y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (uint32_t x = 0; x < w; ++x) {
            out.push_back(static_cast<char>(qBlue(row[x])));
            out.push_back(static_cast<char>(qGreen(row[x])));
            out.push_back(static_cast<char>(qRed(row[x])));
        }
        for (uint32_t pad = w * 3; pad < rowBytes; ++pad) {
            out.push_back(0);
        }
    }
    return out;
}

QByteArray encodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) {
        fail("cannot encode a PNG");
    }
    return bytes;
}

// An icon directory whose images are PNGs, as Windows reads them from
// Vista on: ICONDIR, one ICONDIRENTRY per size (256 written as 0), then
// the images in that order.
std::vector<char> encodeIco(const std::vector<QImage>& images)
{
    std::vector<QByteArray> pngs;
    for (const QImage& image : images) {
        pngs.push_back(encodePng(image));
    }
    std::vector<char> out;
    putLe(out, 0, 2);
    putLe(out, 1, 2);  // an icon, not a cursor
    putLe(out, static_cast<uint32_t>(images.size()), 2);
    uint32_t offset = 6 + 16 * static_cast<uint32_t>(images.size());
    for (size_t n = 0; n < images.size(); ++n) {
        const uint32_t size = static_cast<uint32_t>(images[n].width());
        putLe(out, size >= 256 ? 0 : size, 1);
        putLe(out, size >= 256 ? 0 : size, 1);
        putLe(out, 0, 1);  // no palette
        putLe(out, 0, 1);
        putLe(out, 1, 2);  // planes
        putLe(out, 32, 2);
        putLe(out, static_cast<uint32_t>(pngs[n].size()), 4);
        putLe(out, offset, 4);
        offset += static_cast<uint32_t>(pngs[n].size());
    }
    for (const QByteArray& png : pngs) {
        out.insert(out.end(), png.begin(), png.end());
    }
    return out;
}

// Written beside the target and renamed over it, so that a failed run
// leaves no half picture that the build would take as up to date.
void writeFile(const QString& path, const std::vector<char>& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)
        || file.write(bytes.data(), static_cast<qint64>(bytes.size()))
               != static_cast<qint64>(bytes.size())
        || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        fail("cannot write " + path.toStdString());
    }
    if (!file.commit()) {
        fail("cannot write " + path.toStdString());
    }
}

bool nearKey(QRgb c)
{
    return qRed(c) >= 0xc0 && qGreen(c) <= 0x50 && qBlue(c) >= 0xc0;
}

// Turns the transparent canvas into hard-edged figure pixels on the key.
void applyKey(QImage& image, const QString& source)
{
    image = image.convertToFormat(QImage::Format_ARGB32);  // un-premultiplied
    for (int y = 0; y < image.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(row[x]) < 128) {
                row[x] = kKey;
                continue;
            }
            const QRgb opaque = qRgb(qRed(row[x]), qGreen(row[x]), qBlue(row[x]));
            if (nearKey(opaque)) {
                fail(source.toStdString() + ": figure colour too close to the key at "
                     + std::to_string(x) + "," + std::to_string(y));
            }
            row[x] = opaque;
        }
    }
    if (image.pixel(0, image.height() - 1) != kKey) {
        fail(source.toStdString() + ": the lower-left pixel must be transparent");
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    // Build steps run without a display; text in an SVG still needs fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Nor do they have a session: Qt's start-up looks into the runtime
    // folder (for a Wayland display, whatever the platform) and complains
    // on every run where there is none. An empty one of our own serves;
    // static, so that a failure's exit() removes it too.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        static QTemporaryDir runtime;
        if (runtime.isValid()) {
            qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
        }
    }
    QGuiApplication app(argc, argv);

    std::vector<std::string> args(argv + 1, argv + argc);
    bool key = false;
    bool png = false;
    bool ico = false;
    QString under;
    int underX = 0;
    int underY = 0;
    size_t i = 0;
    while (i < args.size() && args[i].rfind("--", 0) == 0) {
        if (args[i] == "--key") {
            key = true;
            i += 1;
        } else if (args[i] == "--png") {
            png = true;
            i += 1;
        } else if (args[i] == "--ico") {
            ico = true;
            i += 1;
        } else if (args[i] == "--under" && i + 3 < args.size()) {
            under = QString::fromStdString(args[i + 1]);
            underX = parseNumber(args[i + 2].c_str(), 0, "offset");
            underY = parseNumber(args[i + 3].c_str(), 0, "offset");
            i += 4;
        } else {
            usage();
        }
    }
    const size_t rest = args.size() - i;
    if (ico) {
        // Sizes up to 256, the largest an icon's directory can name.
        if (rest < 3 || key || png || !under.isEmpty()) {
            usage();
        }
        std::vector<QImage> images;
        for (size_t n = i + 2; n < args.size(); ++n) {
            const int size = parseNumber(args[n].c_str(), 1, "size");
            if (size > 256) {
                fail("bad size: " + args[n]);
            }
            QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            render(QString::fromStdString(args[i]), image, QRectF(0, 0, size, size));
            images.push_back(image.convertToFormat(QImage::Format_ARGB32));
        }
        writeFile(QString::fromStdString(args[i + 1]), encodeIco(images));
        return 0;
    }
    if (png ? (rest != 3 || key || !under.isEmpty()) : rest != 4 || (key && !under.isEmpty())) {
        usage();
    }
    const QString in = QString::fromStdString(args[i]);
    const QString out = QString::fromStdString(args[i + 1]);
    const int width = parseNumber(args[i + 2].c_str(), 1, "size");
    const int height = png ? width : parseNumber(args[i + 3].c_str(), 1, "size");

    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (!under.isEmpty()) {
        QSvgRenderer background(under);
        if (!background.isValid()) {
            fail("cannot read SVG " + under.toStdString());
        }
        const QSize full = background.defaultSize();
        render(under, image, QRectF(-underX, -underY, full.width(), full.height()));
    }
    render(in, image, QRectF(0, 0, width, height));

    if (png) {
        QSaveFile file(out);
        if (!file.open(QIODevice::WriteOnly) || !image.save(&file, "PNG") || !file.commit()) {
            fail("cannot write " + out.toStdString());
        }
        return 0;
    }
    if (key) {
        applyKey(image, in);
    } else {
        // Whatever the source leaves uncovered shows as ink, never as a
        // random colour of an undefined canvas.
        QImage opaque(width, height, QImage::Format_RGB32);
        opaque.fill(QColor(0x1b, 0x1b, 0x1f));
        QPainter(&opaque).drawImage(0, 0, image);
        image = opaque;
    }
    writeFile(out, encodeBmp(image.convertToFormat(QImage::Format_RGB32)));
    return 0;
}
