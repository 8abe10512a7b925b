// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace darken {

// A bitmap file that could not be read. The control keeps its old picture.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A control that shows a picture, stretched to the control or at its own
// size from the upper-left corner. It can leave out the colour of the
// picture's lower-left pixel (setTransparent). Without a picture it draws
// nothing.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // Replaces the picture by the Windows bitmap at `path`, a file-system
    // path in the local encoding. A header that Qt's reader would refuse is
    // rewritten first (rewriteBitmapHeader). Throws PictureError, and keeps
    // the old picture, for a file that is missing, unreadable, too large,
    // not a regular file or not a bitmap, for 24-bit bit fields with other
    // masks than plain RGB, and for a bitmap Qt's reader cannot decode.
    void loadFromFile(const std::string& path);

    void setStretch(bool stretch);
    void setTransparent(bool transparent);

    bool hasPicture() const { return !picture_.isNull(); }
    // The picture as loaded, before any transparency is applied.
    const QImage& image() const { return picture_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuildShown();

    QImage picture_;
    QPixmap shown_; // picture_ with the transparent colour left out, if set
    bool stretch_ = false;
    bool transparent_ = false;
};

} // namespace darken
