#pragma once

#include <vector>

#include "data/files/records/RegAtalho.h"

// Every shortcut of every screen with its default key, in the order of the screens and their commands.
std::vector<REG_CF_ATALHO> GetAtalhosPadrao();
