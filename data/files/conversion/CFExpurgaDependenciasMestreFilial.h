#pragma once

#include "data/files/conversion/CFExpurgaDependenciasBase.h"

// Keeps only the discount limits that a branch's settings point to, in the order of the branches.
class CCFExpurgaDependenciasMestreFilial : public CCFExpurgaDependenciasBase {
public:
    HRESULT Executa() override;
};
