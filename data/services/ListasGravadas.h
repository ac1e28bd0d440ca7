#pragma once

// Carries the children and texts of a record between its interface form and the files of its table. The fixed fields
// of a child cross through PsToReg and RegToPs; `completa(origem, destino)` then does the child's own children.

#include <cstring>
#include <string>
#include <vector>

#include "base/text/Texto.h"
#include "data/files/CFArqDyn.h"
#include "data/files/CFArqRegistros.h"
#include "data/files/MsgArquivos.h"
#include "data/records/Blocos.h"

inline constexpr auto kSemNetos = [](const auto&, auto*) { return S_OK; };

// Gives the pointer of a part that the reader asked for, and 0, which reads as absent, for any other.
struct PartesPedidas {
    uint32_t tipoLeitura;

    template <class Ponteiro>
    Ponteiro operator()(uint32_t parte, Ponteiro ponteiro) const {
        return (tipoLeitura & parte) != 0 ? ponteiro : 0;
    }
};

// Converts a run of child records into a list of their parent. A run that starts at 0 is empty.
template <class Reg, class Ps, class Filho, class Completa = decltype(kSemNetos)>
[[nodiscard]] HRESULT LeFilhos(CCFArqRegistros<Reg>& arquivo, uint32_t primeiro, uint32_t quantidade,
                               std::type_identity_t<Ps>* pai, Filho* Ps::*lista, Completa completa = {}) {
    std::vector<Reg> regs;
    CF_RETORNA_SE_FALHA(arquivo.LeLista(primeiro, primeiro != 0 ? quantidade : 0, regs));
    Filho* filho = AlocaLista(*pai, lista, regs.size()).data();
    for (const Reg& reg : regs) {
        RegToPs(reg, filho);
        CF_RETORNA_SE_FALHA(completa(reg, filho++));
    }
    return S_OK;
}

// Appends the list as a new run, and gives its first position and its length. The caller syncs before the parent.
template <class Reg, class Ps, class Filho, class Quantidade, class Completa = decltype(kSemNetos)>
[[nodiscard]] HRESULT AcrescentaFilhos(CCFArqRegistros<Reg>& arquivo, const std::type_identity_t<Ps>& pai,
                                       Filho* Ps::*lista, uint32_t& primeiro, Quantidade& quantidade,
                                       Completa completa = {}) {
    const std::span<const Filho> filhos = LeLista(pai, lista);
    std::vector<Reg> regs(filhos.size());
    for (size_t i = 0; i < filhos.size(); ++i) {
        PsToReg(filhos[i], &regs[i]);
        CF_RETORNA_SE_FALHA(completa(filhos[i], &regs[i]));
    }
    quantidade = static_cast<Quantidade>(regs.size());
    return arquivo.AcrescentaLista(std::move(regs), primeiro);
}

// The same, on the disk before any record points to them.
template <class Reg, class R, class P, class Quantidade>
HRESULT GravaFilhos(CCFArqRegistros<Reg>& arquivo, const R& pai, P* R::*lista, uint32_t& primeira,
                    Quantidade& quantidade) {
    CF_RETORNA_SE_FALHA(AcrescentaFilhos(arquivo, pai, lista, primeira, quantidade));
    return arquivo.Sincroniza();
}

// Equal in every byte but the seal.
template <class Reg>
bool IguaisSemSelo(Reg primeiro, Reg segundo) {
    if constexpr (RegistroSelado<Reg>) {
        std::ranges::fill(primeiro.szMD5, 0);
        std::ranges::fill(segundo.szMD5, 0);
    }
    return std::memcmp(&primeiro, &segundo, sizeof primeiro) == 0;
}

// Whether the run from `primeiro` holds the list as AcrescentaFilhos would write it, seals aside. A record sent again
// after a lost answer or a kill then keeps the children that it has.
template <class Reg, class Ps, class Filho>
[[nodiscard]] HRESULT FilhosIguais(CCFArqRegistros<Reg>& arquivo, uint32_t primeiro, uint32_t quantidade,
                                   const std::type_identity_t<Ps>& pai, Filho* Ps::*lista, bool& iguais) {
    iguais = false;
    const std::span<const Filho> filhos = LeLista(pai, lista);
    if (filhos.size() != (primeiro != 0 ? quantidade : 0))
        return S_OK;
    std::vector<Reg> gravados;
    CF_RETORNA_SE_FALHA(arquivo.LeLista(primeiro, static_cast<uint32_t>(filhos.size()), gravados));
    for (size_t i = 0; i < filhos.size(); ++i) {
        Reg novo;
        PsToReg(filhos[i], &novo);
        if (!IguaisSemSelo(novo, gravados[i]))
            return S_OK;
    }
    iguais = true;
    return S_OK;
}

// For a child of which a parent has at most one. Without it the position stays as it is. The file keeps one, so a
// second is refused rather than dropped without a word.
template <class Reg, class Ps, class Filho, class Completa = decltype(kSemNetos)>
[[nodiscard]] HRESULT AcrescentaFilho(CCFArqRegistros<Reg>& arquivo, const std::type_identity_t<Ps>& pai,
                                      Filho* Ps::*lista, uint32_t& posicao, Completa completa = {}) {
    const std::span<const Filho> filhos = LeLista(pai, lista);
    if (filhos.empty())
        return S_OK;
    if (filhos.size() > 1)
        return E_INVALIDARG;
    Reg reg;
    PsToReg(filhos.front(), &reg);
    CF_RETORNA_SE_FALHA(completa(filhos.front(), &reg));
    posicao = 0;
    return arquivo.Grava(posicao, reg);
}

// Appends when the position is 0, and sets it. Any other must be that of a record, so that a peer leaves no gaps.
template <class Reg>
HRESULT GravaOuSubstitui(CCFArqRegistros<Reg>& arquivo, uint32_t& posicao, const Reg& reg) {
    return posicao == 0 ? arquivo.Grava(posicao, reg) : arquivo.Regrava(posicao, reg);
}

// Appends a text. An empty one is not stored, and has pointer 0.
[[nodiscard]] inline HRESULT GravaArquivoDinamico(CCFArqDyn& textos, int64_t& ponteiro, std::string_view texto) {
    ponteiro = 0;
    return texto.empty() ? S_OK : textos.Grava(ponteiro, texto);
}

template <class Ps>
[[nodiscard]] HRESULT GravaTextoAparado(CCFArqDyn& textos, int64_t& ponteiro, const std::type_identity_t<Ps>& ps,
                                        char* Ps::*campo) {
    return GravaArquivoDinamico(textos, ponteiro, Apara(LeTexto(ps, campo)));
}

template <class Ps>
[[nodiscard]] HRESULT LeArquivoDinamico(CCFArqDyn& textos, int64_t ponteiro, std::type_identity_t<Ps>* ps,
                                        char* Ps::*campo) {
    if (ponteiro <= 0)
        return S_OK;
    std::string texto;
    // No empty text is ever stored, so the pointer is wrong.
    if (textos.GetTamanhoRegistro(ponteiro) == 0)
        return Falha(Msg::PosicaoInvalidaNoArquivo);
    CF_RETORNA_SE_FALHA(textos.Le(ponteiro, texto));
    DefineTexto(*ps, campo, texto.c_str());
    return S_OK;
}

// ---- The customer typed into a coupon or a pre-sale, whose tables keep it alike

template <class Cliente, class Reg>
constexpr std::pair<char * Cliente::*, int64_t Reg::*> kTextosCliente[] = {
    {&Cliente::pNomeCliente, &Reg::ulChaveNomeCliente},
    {&Cliente::pEnderecoCliente, &Reg::ulChaveEnderecoCliente},
    {&Cliente::pBairroCliente, &Reg::ulChaveBairroCliente},
    {&Cliente::pComplementoCliente, &Reg::ulChaveComplementoCliente},
    {&Cliente::pMunicipioCliente, &Reg::ulChaveMunicipioCliente},
};

template <class Tabela, class Ps, class Cliente>
[[nodiscard]] HRESULT GravaDadosCliente(Tabela& tabela, uint32_t& posicao, const Ps& pai, Cliente* Ps::*campo) {
    return AcrescentaFilho(tabela.dadosCliente, pai, campo, posicao, [&]<class Reg>(const Cliente& cliente, Reg* reg) {
        for (const auto& [texto, ponteiro] : kTextosCliente<Cliente, Reg>)
            CF_RETORNA_SE_FALHA(GravaTextoAparado(tabela.textos, reg->*ponteiro, cliente, texto));
        return S_OK;
    });
}

template <class Tabela, class Ps, class Cliente>
[[nodiscard]] HRESULT LeDadosCliente(Tabela& tabela, uint32_t posicao, Ps* pai, Cliente* Ps::*campo) {
    return LeFilhos(tabela.dadosCliente, posicao, 1, pai, campo, [&]<class Reg>(const Reg& reg, Cliente* cliente) {
        for (const auto& [texto, ponteiro] : kTextosCliente<Cliente, Reg>)
            CF_RETORNA_SE_FALHA(LeArquivoDinamico(tabela.textos, reg.*ponteiro, cliente, texto));
        return S_OK;
    });
}
