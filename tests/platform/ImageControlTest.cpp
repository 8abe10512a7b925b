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
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/ImageControl.h"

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

// The pixels of every test bitmap, one row of three a line, top first: each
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
// fields). Plain pixels (compression 0) lie as kRgb says. `gap` bytes lie
// between the headers and the pixels, as some writers leave them.
QByteArray bitmapFile(quint32 headerBytes, quint16 bits, quint32 compression, const Masks& masks, int gap = 0)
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
    out << headerBytes << qint32(width) << qint32(height) << quint16(1) << bits << compression
        << quint32(rowBytes * height) << qint32(2835) << qint32(2835) << quint32(0) << quint32(0);
    for (int i = 0; i < inHeader + afterHeader; ++i)
        out << masks[i];
    if (headerBytes >= 108)
        out << quint32(0x73524742); // sRGB
    while (file.size() < qsizetype(pixelsAt))
        out << quint8(0); // the rest of the header (end points, gamma, profile), the gap
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const quint32 value = pack(kPixels[y][x], compression == 0 ? kRgb : masks);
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
    ASSERT_EQ(mkfifo(path("pipe.bmp").c_str(), 0644), 0);

    for (const char* name : {"missing.bmp", "png.bmp", "truncated.bmp", "text.bmp", "huge.bmp", "empty.bmp",
                             "folder.bmp", "pipe.bmp"}) {
        EXPECT_THROW(picture->loadFromFile(path(name)), PictureError) << name;
        EXPECT_EQ(picture->image().pixelColor(1, 1), kBlue) << name;
    }
}

} // namespace
