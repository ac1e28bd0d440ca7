#pragma once

// Child lists between an interface record and the run of stored records that holds them.

#include "data/files/CFArqRegistros.h"
#include "data/records/Blocos.h"

// Appends the list as a new run, and gives its first position and its length.
template <class Reg, class R, class P, class Quantidade>
HRESULT GravaFilhos(CCFArqRegistros<Reg>& arquivo, const R& pai, P* R::*lista, uint32_t& primeira,
                    Quantidade& quantidade) {
    std::vector<Reg> regs;
    for (const P& filho : LeLista(pai, lista))
        PsToReg(filho, &regs.emplace_back());
    quantidade = static_cast<Quantidade>(regs.size());
    CF_RETORNA_SE_FALHA(arquivo.AcrescentaLista(std::move(regs), primeira));
    // On the disk before any record points to them.
    return arquivo.Sincroniza();
}

// Converts a run of child records into a list of their parent. A run that starts at 0 is empty.
template <class Reg, class Ps, class Filho>
[[nodiscard]] HRESULT LeFilhos(CCFArqRegistros<Reg>& arquivo, uint32_t primeiro, uint32_t quantidade,
                               std::type_identity_t<Ps>* pai, Filho* Ps::*lista) {
    std::vector<Reg> regs;
    CF_RETORNA_SE_FALHA(arquivo.LeLista(primeiro, primeiro != 0 ? quantidade : 0, regs));
    Filho* filho = AlocaLista(*pai, lista, regs.size()).data();
    for (const Reg& reg : regs)
        RegToPs(reg, filho++);
    return S_OK;
}

// Appends when the position is 0, and sets it. Any other must be that of a record, so that a peer leaves no gaps.
template <class Reg>
HRESULT GravaOuSubstitui(CCFArqRegistros<Reg>& arquivo, uint32_t& posicao, const Reg& reg) {
    return posicao == 0 ? arquivo.Grava(posicao, reg) : arquivo.Regrava(posicao, reg);
}
