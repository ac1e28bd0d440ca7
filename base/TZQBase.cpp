#include "base/TZQBase.h"

TZQBase::~TZQBase() = default;
