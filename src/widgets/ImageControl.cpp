// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#include "widgets/ImageControl.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>
#include <cstring>
#include <utility>
#include <vector>

#include "files/RegularFile.h"
#include "pictures/BitmapHeader.h"
#include "widgets/Accessibility.h"

namespace darken {

namespace {

// Far above any picture of the game, and twice the 128 MB of pixels that
// Qt's reader decodes by default. A larger file is refused before it is
// read into memory.
constexpr std::size_t kMaxPictureFileBytes = 256u << 20;

} // namespace

ImageControl::ImageControl(QWidget* parent) : QWidget(parent)
{
    // A screen reader calls it a picture.
    installAccessibleViews();
}

void ImageControl::loadFromFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    if (const int err = readRegularFile(path, kMaxPictureFileBytes, bytes))
        throw PictureError("cannot read picture " + path + ": " + std::strerror(err));
    // Only Windows bitmaps. Left to itself, the reader would also take PNG,
    // JPEG and the like by their content, and headerless DIBs.
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M')
        throw PictureError("not a bitmap: " + path);
    if (!rewriteBitmapHeader(bytes))
        throw PictureError("24-bit bit fields with other masks than plain RGB: " + path);
    QByteArray view = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&view);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureError("broken bitmap " + path + ": " + reader.errorString().toStdString());

    picture_ = std::move(image);
    rebuildShown();
}

void ImageControl::setStretch(bool stretch)
{
    stretch_ = stretch;
    update();
}

void ImageControl::setTransparent(bool transparent)
{
    if (transparent_ == transparent)
        return;
    transparent_ = transparent;
    rebuildShown();
}

void ImageControl::rebuildShown()
{
    if (picture_.isNull()) {
        shown_ = QPixmap();
    } else if (!transparent_) {
        shown_ = QPixmap::fromImage(picture_);
    } else {
        // An opaque picture is masked straight in the format the pixmap
        // keeps, where its pixels read the same, and handed over whole: a
        // second copy for the conversion would stay behind in the heap.
        const QImage::Format format =
            picture_.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_ARGB32_Premultiplied;
        QImage masked = picture_.convertToFormat(format);
        const QRgb key = masked.pixel(0, masked.height() - 1) | 0xff000000u;
        for (int y = 0; y < masked.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(masked.scanLine(y));
            for (int x = 0; x < masked.width(); ++x)
                if ((line[x] | 0xff000000u) == key)
                    line[x] = 0;
        }
        shown_ = QPixmap::fromImage(std::move(masked));
    }
    update();
}

void ImageControl::paintEvent(QPaintEvent*)
{
    if (shown_.isNull())
        return;
    QPainter painter(this);
    // Smooth wherever the picture is scaled, which a scaled screen does even
    // at the picture's own size. Drawn pixel for pixel, it is a plain copy:
    // the smooth path would give the same pixels at more cost, on threads of
    // Qt's pool.
    const QSize drawn = stretch_ ? size() : shown_.deviceIndependentSize().toSize();
    if (drawn * devicePixelRatioF() != shown_.size())
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) {
        painter.drawPixmap(rect(), shown_);
    } else {
        painter.drawPixmap(0, 0, shown_);
    }
}

} // namespace darken
