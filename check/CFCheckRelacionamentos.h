#pragma once

#include "check/CFCheckBase.h"

// Base of the checks that compare records with one another rather than fields with their rules.
class CCFCheckRelacionamentos : public CCFCheckBase {};
