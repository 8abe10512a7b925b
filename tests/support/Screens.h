#pragma once

// Both screens created as start-up creates them (title first, then the
// hidden training screen), reachable through Form1 and Form2, and destroyed
// in the reverse order.

#include <memory>

#include "title/Unit1.h"
#include "training/Unit2.h"

struct Screens {
    std::unique_ptr<TForm1> title;
    std::unique_ptr<TForm2> training;

    // Creates both and shows the title screen; false if it never appeared.
    bool start();
    ~Screens();
};
