// Must compile: the training screen builds on the training rules.
#include "training_rules/StageRules.h"
