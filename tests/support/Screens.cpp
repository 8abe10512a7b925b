#include "Screens.h"

#include <QTest>

void Screens::create(const TempGame& folder)
{
    game = std::make_unique<Game>(folder.folder());
}

bool Screens::start(const TempGame& folder)
{
    create(folder);
    game->title().show();
    return QTest::qWaitForWindowExposed(&game->title());
}

Screens::~Screens() = default;
