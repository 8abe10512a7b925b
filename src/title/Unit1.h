#pragma once

#include <QWidget>
#include <memory>
#include <string>

class QLabel;
class QPushButton;
class WaveMixer;
class SoundEffects;

// The title screen, the game's main window. Closing it ends the program.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Creates WaveMix1 (Activated, then Channels = 3) and runs FormCreate.
    // A mixer set-up failure escapes as WaveMixError and ends start-up.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override; // FormDestroy

    // Plays dat/<fileName> on the mixer's channel 0; never throws.
    void PlayEffect(const std::string& fileName) noexcept;

    SoundEffects& sound() { return *sound_; }

    // The about page; its credits are ours, the frame of it is fixed.
    static QString AboutText();

protected:
    void closeEvent(QCloseEvent* event) override; // FormClose
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormDestroy();

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Button7Click();

    QPushButton* makeButton(const char* name, const QString& caption, int x, int y, int w, int h);

    std::unique_ptr<WaveMixer> WaveMix1;
    std::unique_ptr<SoundEffects> sound_;

    QLabel* moji_l2 = nullptr;
    QPushButton* chatin_b = nullptr;
    bool shownOnce_ = false;
};

extern TForm1* Form1;
