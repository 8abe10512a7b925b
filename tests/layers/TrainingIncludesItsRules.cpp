// Must compile: the training screen builds on the training rules.
#include "training/StageRules.h"
