#pragma once

#include <vector>

#include "host/CFObjetoHost.h"

// The classes that PXHOST serves.
std::vector<ClasseServida> ClassesServidas();
