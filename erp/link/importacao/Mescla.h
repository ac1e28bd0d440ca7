#pragma once

// How the imports put the ERP's records over the stored ones. Everything here is linear in the number of records.

#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>

#include "data/files/CFArqRegistros.h"
#include "data/files/MsgArquivos.h"
#include "data/records/CFArray.h"
#include "erp/link/MsgLigacaoERP.h"

// A live record without the ERP's key is damaged.
inline HRESULT VerificaChave(uint32_t chave, uint8_t excluido) {
    return chave == 0 && excluido == 0 ? Falha(Msg::ErroDeArquivo) : S_OK;
}

// Stored, a record without the ERP's key would count as damaged and stop every later import of its table.
inline HRESULT VerificaChaveERP(uint32_t chave) {
    return chave == 0 ? Falha(Msg::ERPRegistroSemChave) : S_OK;
}

// For the tables in which records of two kinds may have the same key.
constexpr uint64_t ChaveComTipo(uint32_t chave, uint8_t tipo) {
    return uint64_t{tipo} << 32 | chave;
}

// Calls altera(posicao, reg) for each record and writes back those that it changed, sealed as SelaComoArmazenado says.
// It returns nothing, or an HRESULT whose failure ends the sweep. Reads ahead by itself, since each write empties the
// file's buffer.
template <class Reg, class Alteracao>
HRESULT AlteraCada(CCFArqRegistros<Reg>& arquivo, Alteracao&& altera) {
    constexpr uint32_t kRegistrosPorBloco = 1024;
    uint32_t quantidade = 0;
    CF_RETORNA_SE_FALHA(arquivo.Conta(quantidade));
    std::vector<Reg> bloco;
    for (uint32_t posicao = 0; posicao < quantidade;) {
        CF_RETORNA_SE_FALHA(arquivo.LeLista(posicao + 1, std::min(kRegistrosPorBloco, quantidade - posicao), bloco));
        for (const Reg& lido : bloco) {
            Reg reg = lido;
            ++posicao;
            if constexpr (std::is_void_v<decltype(altera(posicao, reg))>)
                altera(posicao, reg);
            else
                CF_RETORNA_SE_FALHA(altera(posicao, reg));
            if (std::memcmp(&reg, &lido, sizeof reg) != 0)
                CF_RETORNA_SE_FALHA(arquivo.RegravaAlterado(posicao, lido, reg));
        }
    }
    return S_OK;
}

template <class Reg, class Dados>
Reg Convertido(const Dados& dados) {
    Reg reg;
    DadosToReg(dados, &reg);
    return reg;
}

template <class Reg, class Dados>
std::vector<Reg> Convertidos(const CCFArray<Dados>& lista) {
    std::vector<Reg> regs;
    regs.reserve(lista.size());
    for (const Dados& dados : lista)
        regs.push_back(Convertido<Reg>(dados));
    return regs;
}

// Appends the children of a record as one run, and sets the record's two fields that lead to it.
template <class Reg, class Dados, class Quantidade>
HRESULT GravaFilhos(CCFArqRegistros<Reg>& arquivo, const CCFArray<Dados>& filhos, uint32_t& primeiro,
                    Quantidade& quantidade) {
    quantidade = static_cast<Quantidade>(filhos.size());
    return arquivo.AcrescentaLista(Convertidos<Reg>(filhos), primeiro);
}

// How one table is merged.
template <class Reg, class Dados>
struct RegraMescla {
    uint32_t Reg::*chave;
    // Where there is one, a part of the record's identity.
    uint8_t Reg::*tipo = nullptr;
    // Stored records of other kinds are left alone.
    std::optional<uint8_t> somenteTipo{};
    bool aceitaChaveZero = false;
    // Writes the children of a converted record, and sets in it what leads to them.
    std::function<HRESULT(const Dados& dados, Reg& novo)> filhos{};
    // Gives a converted record what it keeps of the stored one (zeros for a new one). Without it the record comes whole
    // from the ERP and is sealed anew over a stored one; with it, over a stored record whose seal did not hold, it
    // keeps that seal (CCFArqEx::GravaRegistro), since a new one would vouch for a field changed outside the system.
    void (*mantem)(const Reg& anterior, Reg& novo) = nullptr;
    // Clears what leads a vanished record into a rebuilt file, where another record's children now are.
    void (*soltaFilhos)(Reg& reg) = nullptr;

    uint64_t Identidade(const Reg& reg) const { return ChaveComTipo(reg.*chave, tipo ? reg.*tipo : 0); }
};

// Merges a whole list. Each stored record is replaced by the first unused one of the list with its identity, or else
// marked as deleted; what is left of the list is appended in its order.
template <class Reg, class Dados>
HRESULT Mescla(CCFArqRegistros<Reg>& arquivo, const CCFArray<Dados>& lista,
               const std::type_identity_t<RegraMescla<Reg, Dados>>& regra) {
    std::vector<Reg> novos = Convertidos<Reg>(lista);
    if (!regra.aceitaChaveZero) {
        for (const Reg& novo : novos)
            CF_RETORNA_SE_FALHA(VerificaChaveERP(novo.*regra.chave));
    }
    std::vector<bool> usados(novos.size());
    std::unordered_map<uint64_t, std::vector<size_t>> livres;  // the first of the list at the back
    for (size_t i = novos.size(); i-- > 0;)
        livres[regra.Identidade(novos[i])].push_back(i);

    const auto usa = [&](size_t i, const Reg& anterior, uint32_t posicao) {
        usados[i] = true;
        if (regra.filhos)
            CF_RETORNA_SE_FALHA(regra.filhos(lista[i], novos[i]));
        if (!regra.mantem)
            return arquivo.GravaDeFora(posicao, novos[i]);
        regra.mantem(anterior, novos[i]);
        return arquivo.Grava(posicao, novos[i]);
    };
    CF_RETORNA_SE_FALHA(AlteraCada(arquivo, [&](uint32_t posicao, Reg& reg) {
        if (!regra.aceitaChaveZero)
            CF_RETORNA_SE_FALHA(VerificaChave(reg.*regra.chave, reg.ucExcluido));
        if (regra.somenteTipo && reg.*regra.tipo != *regra.somenteTipo)
            return S_OK;
        if (std::vector<size_t>& iguais = livres[regra.Identidade(reg)]; !iguais.empty()) {
            const size_t primeiro = iguais.back();
            iguais.pop_back();
            return usa(primeiro, reg, posicao);
        }
        reg.ucExcluido = 1;
        if (regra.soltaFilhos)
            regra.soltaFilhos(reg);
        return S_OK;
    }));
    for (size_t i = 0; i < novos.size(); ++i) {
        if (!usados[i])
            CF_RETORNA_SE_FALHA(usa(i, Reg{}, 0));
    }
    return S_OK;
}

struct REG_POSICAO_ECF {
    uint32_t posicao;
    bool pendente;  // the ERP has not delivered it yet
};

// Where the stored records of a table that comes in batches are. Of two with one key, only the later counts.
template <class Chave>
class MapaPosicoes {
public:
    void Inclui(const Chave& chave, uint32_t posicao) { m_posicoes[chave] = {posicao, true}; }

    // The position for a record that the ERP delivered; 0, which appends, for a new one.
    uint32_t Reclama(const Chave& chave) {
        const auto achado = m_posicoes.find(chave);
        if (achado == m_posicoes.end())
            return 0;
        achado->second.pendente = false;
        return achado->second.posicao;
    }

    bool EstaPendente(const Chave& chave, uint32_t posicao) const {
        const auto achado = m_posicoes.find(chave);
        return achado != m_posicoes.end() && achado->second.posicao == posicao && achado->second.pendente;
    }

private:
    std::unordered_map<Chave, REG_POSICAO_ECF> m_posicoes;
};
