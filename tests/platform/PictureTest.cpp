/*
 * Tests of the Picture control, judged by the pixels it leaves on screen rather than by its
 * internals. The fixture puts an 8 x 8 control on a red 40 x 40 window; a test writes image files
 * into a temporary folder, loads them and reads colours back from a rendering of the whole window.
 * Red therefore means that the control painted nothing there. The last test feeds it files it must
 * refuse and checks that the earlier picture survives each one.
 */
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/Picture.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kKey(255, 0, 255);
const QColor kBlue(0, 0, 255);
const QColor kGreen(0, 160, 0);

class PictureControl : public ::testing::Test {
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
        picture = new Picture(&host);
        picture->setGeometry(10, 10, 8, 8);
    }

    std::string path(const char* name) const { return dir.filePath(name).toStdString(); }

    // A bitmap of w x h in `fill`, its lower-left pixel `corner`.
    std::string bitmap(const char* name, int w, int h, QColor fill, QColor corner)
    {
        // QImage counts rows from the top, so row h - 1 is the bottom one. EXPECT is used here
        // because gtest's ASSERT macros need a function that returns void.
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(fill);
        image.setPixelColor(0, h - 1, corner);
        EXPECT_TRUE(image.save(QString::fromStdString(path(name)), "BMP"));
        return path(name);
    }

    void writeFile(const char* name, const QByteArray& bytes)
    {
        // The file closes when `f` goes out of scope, so its bytes are on disk before a test loads
        // it.
        QFile f(QString::fromStdString(path(name)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    // Coordinates are the window's: the control's pixel (x, y) is seen at (x + 10, y + 10), and
    // its area runs from 10 to 17 both ways. Grabbing renders child widgets too and needs no shown
    // window.
    QColor seenAt(int x, int y) { return host.grab().toImage().pixelColor(x, y); }

    QTemporaryDir dir;
    QWidget host;
    // Owned by `host`, its Qt parent, which deletes it.
    Picture* picture = nullptr;
};

TEST_F(PictureControl, withoutPictureDrawsNothingButHearsTheMouse)
{
    EXPECT_FALSE(picture->HasPicture());
    EXPECT_EQ(seenAt(14, 14), kRed);

    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    QSignalSpy moves(picture, &Picture::MouseMove);
    // This point lies outside the control and must not count. The next one, (13, 15), arrives less
    // the control's origin (10, 10), as (3, 5).
    QTest::mouseMove(&host, QPoint(2, 2));
    QTest::mouseMove(&host, QPoint(13, 15));
    ASSERT_EQ(moves.count(), 1);
    EXPECT_EQ(moves.at(0).at(1).toPoint(), QPoint(3, 5));
}

TEST_F(PictureControl, stretchedFillsTheControlUnstretchedKeepsItsSizeClipped)
{
    picture->LoadFromFile(bitmap("small.bmp", 4, 2, kBlue, kBlue));
    picture->SetStretch(true);
    EXPECT_EQ(seenAt(10, 10), kBlue);
    EXPECT_EQ(seenAt(17, 17), kBlue);

    picture->SetStretch(false);
    // Unstretched, 4 x 2 pixels cover columns 10 to 13 and rows 10 to 11: this is the last one
    // covered, and the next two checks lie just right of it and just below it.
    EXPECT_EQ(seenAt(13, 11), kBlue);
    EXPECT_EQ(seenAt(14, 11), kRed);
    EXPECT_EQ(seenAt(10, 12), kRed);

    picture->LoadFromFile(bitmap("large.bmp", 30, 30, kGreen, kGreen));
    EXPECT_EQ(seenAt(17, 17), kGreen);
    EXPECT_EQ(seenAt(18, 18), kRed); // outside the control
}

TEST_F(PictureControl, transparentLeavesOutTheLowerLeftColourOfEachPicture)
{
    picture->SetTransparent(true);
    picture->SetStretch(false);
    {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(kKey);
        image.setPixelColor(3, 3, kBlue);
        ASSERT_TRUE(image.save(QString::fromStdString(path("keyed.bmp")), "BMP"));
    }
    picture->LoadFromFile(path("keyed.bmp"));
    // The picture's lower-left pixel (0, 7), whose magenta is the key.
    EXPECT_EQ(seenAt(10, 17), kRed);
    EXPECT_EQ(seenAt(10, 10), kRed);
    EXPECT_EQ(seenAt(13, 13), kBlue);

    // The next picture brings its own key: magenta is now an ordinary colour.
    picture->LoadFromFile(bitmap("green-key.bmp", 8, 8, kKey, kGreen));
    EXPECT_EQ(seenAt(10, 17), kRed);
    EXPECT_EQ(seenAt(13, 13), kKey);
    // The picture itself stays as loaded.
    EXPECT_EQ(picture->Image().pixelColor(0, 7), kGreen);

    picture->SetTransparent(false);
    EXPECT_EQ(seenAt(10, 17), kGreen);
}

TEST_F(PictureControl, aFileThatIsNoBitmapIsRefusedAndTheOldPictureStays)
{
    picture->LoadFromFile(bitmap("good.bmp", 4, 4, kBlue, kBlue));

    QImage png(4, 4, QImage::Format_RGB32);
    png.fill(kGreen);
    // The explicit format overrides the suffix, so this is PNG data under a bitmap's name.
    ASSERT_TRUE(png.save(dir.filePath("png.bmp"), "PNG"));
    QFile good(QString::fromStdString(path("good.bmp")));
    ASSERT_TRUE(good.open(QIODevice::ReadOnly));
    const QByteArray bmp = good.readAll();
    // The two headers take 14 + 40 = 54 bytes, so the cut falls inside the second.
    writeFile("truncated.bmp", bmp.left(30));
    writeFile("text.bmp", "BM is not enough\n");
    {
        // A valid header that claims 60000 x 60000 pixels and holds none.
        QByteArray header;
        QDataStream out(&header, QIODevice::WriteOnly);
        // QDataStream writes big-endian unless told otherwise, while bitmap headers are
        // little-endian.
        out.setByteOrder(QDataStream::LittleEndian);
        out.writeRawData("BM", 2);
        out << quint32(54) << quint16(0) << quint16(0) << quint32(54);
        // At 24 bits a pixel this claims 60000 x 60000 x 3 bytes, about 10.8 GB.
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
        EXPECT_THROW(picture->LoadFromFile(path(name)), PictureError) << name;
        EXPECT_EQ(picture->Image().pixelColor(1, 1), kBlue) << name;
    }
}

} // namespace
