#include "title/Unit1.h"

#include <QCloseEvent>
#include <QPushButton>

#include "platform/Dialogs.h"
#include "platform/WaveMix.h"
#include "sound/SoundEffects.h"
#include "state/GameState.h"
#include "state/SaveFile.h"
#include "training/Unit2.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setWindowTitle(QStringLiteral("侍ダルケンの修行"));
    setFixedSize(369, 194);

    // The mixer is part of the layout: it exists before FormCreate runs.
    WaveMix1 = std::make_unique<TWaveMix>();
    WaveMix1->SetActivated(true);
    WaveMix1->SetChannels(3);
    sound_ = std::make_unique<SoundEffects>(*WaveMix1);

    auto* button6 = new QPushButton(QStringLiteral("修行する"), this);
    button6->setObjectName(QStringLiteral("Button6"));
    button6->setGeometry(268, 128, 101, 65);
    connect(button6, &QPushButton::clicked, this, [this] {
        hide();
        Form2->ShowModal();
    });

    FormCreate();
}

TForm1::~TForm1()
{
    FormDestroy();
}

void TForm1::FormCreate()
{
    sound_->PreloadSound();
    SetStartupDefaults(GameState);
    try {
        LoadGameState();
    } catch (const EInOutError& e) {
        ShowErrorBox(e);
    }
}

void TForm1::FormDestroy()
{
    sound_->ReleaseSound();
}

void TForm1::PlayEffect(const std::string& fileName) noexcept
{
    sound_->PlayEffect(fileName);
}

void TForm1::closeEvent(QCloseEvent* event)
{
    ShowMessage(QStringLiteral("剣上達したぞ！"));
    try {
        SaveGameState();
    } catch (const EInOutError& e) {
        ShowErrorBox(e);
        event->ignore();
        return;
    }
    event->accept();
}
