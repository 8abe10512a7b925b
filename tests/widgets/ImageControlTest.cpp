// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <array>
#include <bit>
#include <vector>
#include <gtest/gtest.h>

#include "OtherTools.h"
#include "SpecialFiles.h"
#include "widgets/ImageControl.h"

using namespace darken;

namespace {

const QColor kRed(255, 0, 0);
const QColor kKey(255, 0, 255);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);

class ImageControlTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // A red window behind the control shows what it leaves out.
        host.setAutoFillBackground(true);
        QPalette pal = host.palette();
        pal.setColor(QPalette::Window, kRed);
        host.setPalette(pal);
        host.resize(40, 40);
        picture = new ImageControl(&host);
        picture->setGeometry(10, 10, 8, 8);
    }

    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    // A bitmap of w x h in `fill`, its lower-left pixel `corner`.
    std::string bitmap(const char* name, int w, int h, QColor fill, QColor corner)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(fill);
        image.setPixelColor(0, h - 1, corner);
        EXPECT_TRUE(image.save(QString::fromStdString(path(name)), "BMP"));
        return path(name);
    }

    void writeFile(const char* name, const QByteArray& bytes)
    {
        QFile f(QString::fromStdString(path(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QColor seenAt(int x, int y) { return host.grab().toImage().pixelColor(x, y); }

    QTemporaryDir dir;
    QWidget host;
    ImageControl* picture = nullptr;
};

TEST_F(ImageControlTest, withoutPictureDrawsNothing)
{
    EXPECT_FALSE(picture->hasPicture());
    EXPECT_EQ(seenAt(14, 14), kRed);
}

TEST_F(ImageControlTest, stretchedFillsTheControlUnstretchedKeepsItsSizeClipped)
{
    picture->loadFromFile(bitmap("small.bmp", 4, 2, kBlue, kBlue));
    picture->setStretch(true);
    EXPECT_EQ(seenAt(10, 10), kBlue);
    EXPECT_EQ(seenAt(17, 17), kBlue);

    picture->setStretch(false);
    EXPECT_EQ(seenAt(13, 11), kBlue);
    EXPECT_EQ(seenAt(14, 11), kRed);
    EXPECT_EQ(seenAt(10, 12), kRed);

    picture->loadFromFile(bitmap("large.bmp", 30, 30, kGreen, kGreen));
    EXPECT_EQ(seenAt(17, 17), kGreen);
    EXPECT_EQ(seenAt(18, 18), kRed); // outside the control
}

TEST_F(ImageControlTest, transparentLeavesOutTheLowerLeftColourOfEachPicture)
{
    picture->setTransparent(true);
    picture->setStretch(false);
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(kKey);
        image.setPixelColor(3, 3, kBlue);
        ASSERT_TRUE(image.save(QString::fromStdString(path("keyed.bmp")), "BMP"));
    }
    picture->loadFromFile(path("keyed.bmp"));
    EXPECT_EQ(seenAt(10, 17), kRed);
    EXPECT_EQ(seenAt(10, 10), kRed);
    EXPECT_EQ(seenAt(13, 13), kBlue);

    // The next picture brings its own key: magenta is now an ordinary colour.
    picture->loadFromFile(bitmap("green-key.bmp", 8, 8, kKey, kGreen));
    EXPECT_EQ(seenAt(10, 17), kRed);
    EXPECT_EQ(seenAt(13, 13), kKey);
    // The picture itself stays as loaded.
    EXPECT_EQ(picture->image().pixelColor(0, 7), kGreen);

    picture->setTransparent(false);
    EXPECT_EQ(seenAt(10, 17), kGreen);
}

using Masks = std::array<quint32, 4>; // red, green, blue, alpha

const Masks kArgb{0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000};
const Masks kRgb{0x00FF0000, 0x0000FF00, 0x000000FF, 0};
const Masks kRgb555{0x7C00, 0x03E0, 0x001F, 0};

// The pixels of every test bitmap, a row of three per line, top first: each
// channel differs, and so does the alpha, down to fully transparent.
const QRgb kPixels[2][3] = {{qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 128), qRgba(0, 0, 255, 0)},
                            {qRgba(10, 20, 30, 255), qRgba(200, 100, 50, 64), qRgba(1, 2, 3, 200)}};

quint32 pack(QRgb colour, const Masks& masks)
{
    const int channels[4] = {qRed(colour), qGreen(colour), qBlue(colour), qAlpha(colour)};
    quint32 value = 0;
    for (int i = 0; i < 4; ++i) {
        if (masks[i] == 0)
            continue;
        const int shift = std::countr_zero(masks[i]);
        value |= quint32(channels[i]) * (masks[i] >> shift) / 255 << shift;
    }
    return value;
}

// kPixels as a bitmap file with a header of `headerBytes` (40, 52, 56, 108
// or 124), `bits` per pixel and `compression`, laid out by `masks`. The
// masks go into the header as far as it has room for them, and after it as
// many more as the compression calls for (3 for bit fields, 4 for alpha bit
// fields). Plain pixels (compression 0) lie as kRgb says, or for 16 bits as
// kRgb555; plain 32-bit pixels given kArgb carry their alpha in the fourth
// byte. `gap` bytes lie between the headers and the pixels, as some writers
// leave them. The rows go from the bottom up, or with `topDown` from the top.
QByteArray bitmapFile(quint32 headerBytes, quint16 bits, quint32 compression, const Masks& masks, int gap = 0,
                      bool topDown = false)
{
    const int width = 3, height = 2;
    const int rowBytes = (width * bits / 8 + 3) / 4 * 4;
    const int inHeader = std::min<int>((headerBytes - 40) / 4, 4);
    const int afterHeader = std::max(0, (compression == 6 ? 4 : compression == 3 ? 3 : 0) - inHeader);
    const quint32 pixelsAt = 14 + headerBytes + 4 * afterHeader + gap;

    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("BM", 2);
    out << quint32(pixelsAt + rowBytes * height) << quint32(0) << pixelsAt;
    out << headerBytes << qint32(width) << qint32(topDown ? -height : height) << quint16(1) << bits << compression
        << quint32(rowBytes * height) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    for (int i = 0; i < inHeader + afterHeader; ++i)
        out << masks[i];
    if (headerBytes >= 108)
        out << quint32(0x73524742); // sRGB
    while (file.size() < qsizetype(pixelsAt))
        out << quint8(0); // the rest of the header (end points, gamma, profile), the gap
    const Masks plain = bits == 16 ? kRgb555 : bits == 32 && masks == kArgb ? kArgb : kRgb;
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        for (int x = 0; x < width; ++x) {
            const quint32 value = pack(kPixels[y][x], compression == 0 ? plain : masks);
            for (int b = 0; b < bits / 8; ++b)
                out << quint8(value >> (8 * b));
        }
        for (int pad = width * bits / 8; pad < rowBytes; ++pad)
            out << quint8(0);
    }
    return file;
}

// Headers and compressions that Qt's reader refuses read as the same
// picture written the way it reads them, alpha included.
TEST_F(ImageControlTest, bitFieldHeadersQtRefusesShowAsTheHeaderItReads)
{
    const Masks rgba{0xFF000000, 0x00FF0000, 0x0000FF00, 0x000000FF};
    const Masks rgb565{0xF800, 0x07E0, 0x001F, 0};
    const QByteArray argb108 = bitmapFile(108, 32, 3, kArgb);
    const QByteArray plain24 = bitmapFile(40, 24, 0, {});
    struct Case {
        const char* what;
        QByteArray file;
        QByteArray sameAs;
    };
    const Case cases[] = {
        {"the 56-byte header with an alpha mask", bitmapFile(56, 32, 3, kArgb), argb108},
        {"the 56-byte header, the pixels further on", bitmapFile(56, 32, 3, kArgb, 6), argb108},
        {"alpha bit fields after the 40-byte header", bitmapFile(40, 32, 6, kArgb), argb108},
        {"alpha bit fields in the 108-byte header", bitmapFile(108, 32, 6, kArgb), argb108},
        {"the 56-byte header with the masks in another order", bitmapFile(56, 32, 3, rgba), bitmapFile(108, 32, 3, rgba)},
        {"the 52-byte header, without alpha", bitmapFile(52, 32, 3, kRgb), bitmapFile(108, 32, 3, kRgb)},
        {"16-bit bit fields in the 56-byte header", bitmapFile(56, 16, 3, rgb565), bitmapFile(108, 16, 3, rgb565)},
        {"24-bit bit fields after the 40-byte header", bitmapFile(40, 24, 3, kRgb), plain24},
        {"24-bit bit fields in the 56-byte header", bitmapFile(56, 24, 3, kRgb), plain24},
        {"24-bit bit fields in the 108-byte header", bitmapFile(108, 24, 3, kRgb), plain24},
    };

    // The equivalents Qt reads hold the pixels built.
    writeFile("argb108.bmp", argb108);
    picture->loadFromFile(path("argb108.bmp"));
    ASSERT_EQ(picture->image().format(), QImage::Format_ARGB32);
    writeFile("plain24.bmp", plain24);
    const QImage argb = picture->image();
    picture->loadFromFile(path("plain24.bmp"));
    const QImage rgb = picture->image();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(argb.pixel(x, y), kPixels[y][x]) << x << "," << y;
            EXPECT_EQ(rgb.pixel(x, y), kPixels[y][x] | 0xFF000000u) << x << "," << y;
        }

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("same.bmp", c.sameAs);
        picture->loadFromFile(path("same.bmp"));
        const QImage expected = picture->image();
        writeFile("shape.bmp", c.file);
        picture->loadFromFile(path("shape.bmp"));
        EXPECT_EQ(picture->image(), expected);
    }

    // Drawn over what lies beneath: the transparent pixel shows the red host.
    picture->setStretch(false);
    writeFile("shape.bmp", bitmapFile(56, 32, 3, kArgb));
    picture->loadFromFile(path("shape.bmp"));
    EXPECT_EQ(seenAt(12, 10), kRed);
    EXPECT_EQ(seenAt(10, 10), QColor(255, 0, 0));
    EXPECT_EQ(seenAt(10, 11), QColor(10, 20, 30));
}

TEST_F(ImageControlTest, twentyFourBitFieldsWithOtherMasksAreRefused)
{
    picture->loadFromFile(bitmap("good.bmp", 4, 4, kBlue, kBlue));
    const Masks bgr{0x000000FF, 0x0000FF00, 0x00FF0000, 0};
    for (quint32 headerBytes : {40u, 56u, 108u}) {
        SCOPED_TRACE(headerBytes);
        writeFile("bgr.bmp", bitmapFile(headerBytes, 24, 3, bgr));
        EXPECT_THROW(picture->loadFromFile(path("bgr.bmp")), PictureError);
        EXPECT_EQ(picture->image().pixelColor(1, 1), kBlue);
    }
}

TEST_F(ImageControlTest, aFileThatIsNoBitmapIsRefusedAndTheOldPictureStays)
{
    picture->loadFromFile(bitmap("good.bmp", 4, 4, kBlue, kBlue));

    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(kGreen);
    ASSERT_TRUE(png.save(dir.filePath("png.bmp"), "PNG"));
    QFile good(QString::fromStdString(path("good.bmp")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bmp = good.readAll();
    writeFile("truncated.bmp", bmp.left(30));
    writeFile("text.bmp", "BM is not enough\n");
    {
        // A valid header that claims 60000 x 60000 pixels and holds none.
        QByteArray header;
        QDataStream out(&header, QIODevice::WriteOnly);
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("BM", 2);
        out << quint32(54) << quint16(0) << quint16(0) << quint32(54);
        out << quint32(40) << qint32(60000) << qint32(60000) << quint16(1) << quint16(24);
        out << quint32(0) << quint32(0) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
        writeFile("huge.bmp", header);
    }
    writeFile("empty.bmp", "");
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.bmp"));
    // Opened as a file, a pipe that no one writes would hold the game up.
    std::vector<const char*> names{"missing.bmp", "png.bmp",   "truncated.bmp", "text.bmp",
                                   "huge.bmp",    "empty.bmp", "folder.bmp"};
    if (makeNamedPipe(path("pipe.bmp")))
        names.push_back("pipe.bmp");

    for (const char* name : names) {
        EXPECT_THROW(picture->loadFromFile(path(name)), PictureError) << name;
        EXPECT_EQ(picture->image().pixelColor(1, 1), kBlue) << name;
    }
}

// The 16-bit field at `at` of a file.
int readLe16(const std::string& file, qint64 at)
{
    QFile f(QString::fromStdString(file));
    if (!f.open(QIODevice::ReadOnly) || !f.seek(at))
        return -1;
    const QByteArray b = f.read(2);
    return b.size() == 2 ? quint8(b[0]) | quint8(b[1]) << 8 : -1;
}

// kPixels as 8-bit RGBA, the top row first.
QByteArray rgbaOfPixels()
{
    QByteArray raw;
    for (const auto& row : kPixels)
        for (QRgb p : row)
            for (int channel : {qRed(p), qGreen(p), qBlue(p), qAlpha(p)})
                raw.append(char(channel));
    return raw;
}

// A 3 x 2 file's pixels as ImageMagick reads them, the top row first.
std::vector<QRgb> magickPixels(const std::string& file, const std::string& raw)
{
    if (!run("convert " + file + " -depth 8 rgba:" + raw))
        return {};
    QFile f(QString::fromStdString(raw));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray b = f.readAll();
    std::vector<QRgb> pixels;
    for (qsizetype i = 0; i + 3 < b.size(); i += 4)
        pixels.push_back(qRgba(quint8(b[i]), quint8(b[i + 1]), quint8(b[i + 2]), quint8(b[i + 3])));
    return pixels;
}

// 32-bit pictures with compression 0, as written by the tools that put
// alpha there. They show what ImageMagick reads, alpha and all. One whose
// fourth bytes are all 0 is opaque, whatever masks a longer header holds.
TEST_F(ImageControlTest, thirtyTwoBitPicturesShowTheAlphaTheirToolsWroteAsImageMagickReadsIt)
{
    writeFile("source.rgba", rgbaOfPixels());
    const std::string source = "-size 3x2 -depth 8 rgba:" + path("source.rgba");
    ASSERT_TRUE(run("convert " + source + " -define bmp3:alpha=true BMP3:" + path("magick.bmp")));
    ASSERT_TRUE(run("/usr/bin/python3 -c \"from PIL import Image; "
                    "Image.frombytes('RGBA', (3, 2), open('" + path("source.rgba") + "', 'rb').read())"
                    ".save('" + path("pil.bmp") + "')\""));
    writeFile("top-down.bmp", bitmapFile(40, 32, 0, kArgb, 0, true));
    writeFile("opaque.bmp", bitmapFile(40, 32, 0, kRgb));
    QByteArray v4 = bitmapFile(108, 32, 0, kArgb);
    writeFile("v4.bmp", v4);
    for (qsizetype at = 14 + 108 + 3; at < v4.size(); at += 4)
        v4[at] = 0;
    writeFile("v4-opaque.bmp", v4);
    struct Case {
        const char* file;
        bool alpha;
        bool magickAgrees; // false: checked against the pixels built instead
    };
    const Case cases[] = {
        {"pil.bmp", true, true},       {"magick.bmp", true, true}, {"top-down.bmp", true, true},
        {"opaque.bmp", false, true},   {"v4-opaque.bmp", false, true},
        // ImageMagick (6.9 and 7.1) reads fourth-byte alpha behind the 40-byte header only.
        {"v4.bmp", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<QRgb> magick =
            c.magickAgrees ? magickPixels(path(c.file), path("magick.rgba")) : std::vector<QRgb>{};
        ASSERT_EQ(magick.size(), c.magickAgrees ? 6u : 0u);
        picture->loadFromFile(path(c.file));
        const QImage image = picture->image();
        EXPECT_EQ(image.hasAlphaChannel(), c.alpha);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const QRgb built = c.alpha ? kPixels[y][x] : kPixels[y][x] | 0xFF000000u;
                if (!c.magickAgrees) {
                    EXPECT_EQ(image.pixel(x, y), built) << x << "," << y;
                    continue;
                }
                // ImageMagick 7 writes a fully transparent pixel white: only its alpha is certain.
                const QRgb read = magick[3 * y + x];
                EXPECT_EQ(qAlpha(read), qAlpha(built)) << "ImageMagick at " << x << "," << y;
                if (qAlpha(built) != 0) {
                    EXPECT_EQ(read, built) << "ImageMagick at " << x << "," << y;
                }
                EXPECT_EQ(image.pixel(x, y), read) << x << "," << y;
            }
    }
}

// 16-bit pictures: each field is scaled to 8 bits as v * 255 / max,
// rounded, and a set alpha bit is opaque. The fields' own values are those
// built; for ImageMagick's files, its reading of them, of which only the
// top bits count (ImageMagick 6.9 makes a set alpha bit 128, and cannot
// read compression 6).
TEST_F(ImageControlTest, sixteenBitPicturesScaleEachFieldExactly)
{
    writeFile("source.rgba", rgbaOfPixels());
    const std::string source = "convert -size 3x2 -depth 8 rgba:" + path("source.rgba");
    // ImageMagick writes a picture with alpha in an alpha subtype only.
    for (const char* subtype : {"RGB565", "RGB555"})
        ASSERT_TRUE(run(source + " -alpha off -define bmp:subtype=" + subtype + " " + path(subtype) + ".bmp"));
    for (const char* subtype : {"ARGB1555", "ARGB4444"})
        ASSERT_TRUE(run(source + " -define bmp:subtype=" + subtype + " " + path(subtype) + ".bmp"));
    const Masks rgb565{0xF800, 0x07E0, 0x001F, 0}, argb1555{0x7C00, 0x03E0, 0x001F, 0x8000};
    const Masks argb4444{0x0F00, 0x00F0, 0x000F, 0xF000};
    writeFile("plain.bmp", bitmapFile(40, 16, 0, {}));
    writeFile("fields565.bmp", bitmapFile(40, 16, 3, rgb565));
    writeFile("alphaFields1555.bmp", bitmapFile(40, 16, 6, argb1555));
    writeFile("v3-4444.bmp", bitmapFile(56, 16, 3, argb4444));
    struct Case {
        const char* file;
        Masks masks; // as built; none: ImageMagick's file
        int bits[4]; // red, green, blue, alpha; no alpha bits: opaque
    };
    const Case cases[] = {
        {"RGB565.bmp", {}, {5, 6, 5, 0}},
        {"RGB555.bmp", {}, {5, 5, 5, 0}},
        {"ARGB1555.bmp", {}, {5, 5, 5, 1}},
        {"ARGB4444.bmp", {}, {4, 4, 4, 4}},
        {"plain.bmp", kRgb555, {5, 5, 5, 0}},
        {"fields565.bmp", rgb565, {5, 6, 5, 0}},
        {"alphaFields1555.bmp", argb1555, {5, 5, 5, 1}},
        {"v3-4444.bmp", argb4444, {4, 4, 4, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(readLe16(path(c.file), 28), 16);
        const bool built = c.masks[0] != 0;
        const std::vector<QRgb> magick = built ? std::vector<QRgb>{} : magickPixels(path(c.file), path("magick.rgba"));
        ASSERT_TRUE(built || magick.size() == 6u);
        picture->loadFromFile(path(c.file));
        const QImage image = picture->image();
        EXPECT_EQ(image.hasAlphaChannel(), c.bits[3] != 0);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 3; ++x) {
                const QRgb read = built ? kPixels[y][x] : magick[3 * y + x];
                const int channels[4] = {qRed(read), qGreen(read), qBlue(read), qAlpha(read)};
                int expected[4];
                for (int i = 0; i < 4; ++i) {
                    const int max = (1 << c.bits[i]) - 1;
                    const int value = built ? channels[i] * max / 255 : channels[i] >> (8 - c.bits[i]);
                    expected[i] = c.bits[i] == 0 ? 255 : (value * 255 + max / 2) / max;
                }
                EXPECT_EQ(image.pixel(x, y), qRgba(expected[0], expected[1], expected[2], expected[3]))
                    << x << "," << y << " from " << std::hex << read;
            }
    }
}

} // namespace
