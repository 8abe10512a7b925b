#pragma once

#include <QWidget>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class TWaveMix;
class SoundEffects;

// The title screen, the game's main window. Closing it ends the program.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Creates WaveMix1 (Activated, then Channels = 3) and runs FormCreate.
    // A mixer set-up failure escapes as EWaveMixError and ends start-up.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override; // FormDestroy

    // Plays dat/<fileName> on the mixer's channel 0; never throws.
    void PlayEffect(const std::string& fileName) noexcept;

    SoundEffects& sound() { return *sound_; }

protected:
    void closeEvent(QCloseEvent* event) override; // FormClose

private:
    void FormCreate();
    void FormDestroy();

    std::unique_ptr<TWaveMix> WaveMix1;
    std::unique_ptr<SoundEffects> sound_;
};

extern TForm1* Form1;
