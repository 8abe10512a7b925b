// SPDX-FileCopyrightText: 2026 侍ダルケン開発チーム
// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <stdexcept>
#include <string>

namespace darken {

// A bitmap file that could not be read as one; the picture stays as it was.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A control that shows a picture: stretched to the control, or at its own
// size from the upper-left corner, optionally leaving out the colour of its
// lower-left pixel. Without a picture it draws nothing.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);

    // Replaces the picture by the Windows bitmap at path (a file-system path
    // in the local encoding), its header rewritten first where Qt's reader
    // would refuse it (rewriteBitmapHeader). Throws PictureError on a
    // missing, unreadable or non-bitmap file, or one that is not a regular
    // file, and keeps the old picture then.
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
