#pragma once

#include "data/records/CFArray.h"
#include "data/records/mestre/CFDadosImpressora.h"

// The office printers installed on this machine.
class CCFImpressoras {
public:
    static void GetImpressoras(CCFArray<CCFDadosImpressora>* lista);
};
