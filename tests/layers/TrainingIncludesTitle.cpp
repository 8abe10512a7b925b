// Must not compile: the training screen may not reach the title screen.
#include "title/TitleScreen.h"
