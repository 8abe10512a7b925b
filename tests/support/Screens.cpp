#include "Screens.h"

#include <QTest>

bool Screens::start()
{
    title = std::make_unique<TForm1>();
    Form1 = title.get();
    training = std::make_unique<TForm2>();
    Form2 = training.get();
    title->show();
    return QTest::qWaitForWindowExposed(title.get());
}

Screens::~Screens()
{
    Form2 = nullptr;
    training.reset();
    Form1 = nullptr;
    title.reset();
}
