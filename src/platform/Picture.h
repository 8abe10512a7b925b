#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <stdexcept>
#include <string>

// A bitmap file that could not be read as one; the picture stays as it was.
class PictureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The image control: an optional picture drawn stretched to the control or
// at its own size from the upper-left corner, optionally leaving out the
// colour of its lower-left pixel. Without a picture it draws nothing but
// still reports pointer movement, which makes it an invisible hit zone.
class Picture : public QWidget {
    Q_OBJECT
public:
    explicit Picture(QWidget* parent = nullptr);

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

    // For a window's mouseMoveEvent: a move made with a button other than
    // the left one held goes to the topmost picture under the pointer, as
    // only the left button holds the pointer for the control it was pressed
    // on. Returns whether a picture took it.
    static bool routeHeldMove(QWidget* window, QMouseEvent* event);
    // Reports a pointer at pos (in window's coordinates) to the topmost
    // child there, if that is a picture, as a move with `buttons` held: for
    // pointers that no control holds, such as a finger or a pen. Returns
    // whether a picture was there.
    static bool routeMove(QWidget* window, const QPoint& pos, Qt::MouseButtons buttons);

signals:
    void pointerMoved(Qt::MouseButtons buttons, const QPoint& pos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void rebuildShown();

    QImage picture_;
    QPixmap shown_; // picture_ with the transparent colour left out, if set
    bool stretch_ = false;
    bool transparent_ = false;
};
