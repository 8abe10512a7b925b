#include "training/Unit2.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("修行"));
    resize(541, 273);
}

int TForm2::ShowModal()
{
    return exec();
}
