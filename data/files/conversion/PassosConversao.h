#pragma once

// The steps of each family, from its first layout to this build's. A run starts a family at the step after its
// stored version (the first step when that is 0) and takes the steps in order.

#include <span>

#include "data/files/conversion/CFConversaoBase.h"

struct PassoConversao {
    uint16_t usVersao;  // the layout written; the step reads the one before it
    // Writes the family's converted files into the work folder, which is empty. It reads only the data root and what
    // it wrote itself, so it can run again from the start.
    HRESULT (*converte)(CCFConversaoBase& conversao);
    // Runs once the files are back and before the version is written; again too, when a run stopped in between, so it
    // must come to the same end however often it runs.
    HRESULT (*conclui)(const CCFConversaoBase& conversao) = nullptr;
};

struct FamiliaConversao {
    FamiliaVersao familia;
    std::span<const PassoConversao> passos;
};

extern const FamiliaConversao kConversaoMestre;
extern const FamiliaConversao kConversaoConexaoTalvo;
extern const FamiliaConversao kConversaoCupomFiscal;
extern const FamiliaConversao kConversaoPVDAV;
extern const FamiliaConversao kConversaoMapaResumo;
