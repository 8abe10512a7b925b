#pragma once

#include <QDialog>

// The training screen, shown modally from the title screen.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Shows the screen modally; returns when it has been closed.
    int ShowModal();
};

extern TForm2* Form2;
