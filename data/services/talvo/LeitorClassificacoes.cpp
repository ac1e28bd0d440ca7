/*
 * Looks up classification nodes by code or by filter, and works out which nodes belong to a branch
 * of the tree. The file stores only each node's parent, so a search below a node first collects
 * the accepted parents in a set and then tests every record against it in one pass. Results gather
 * in a local vector and reach the caller's list only when the pass has succeeded.
 */
#include "data/services/talvo/LeitorClassificacoes.h"

#include <unordered_map>

#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "data/services/talvo/Consulta.h"

namespace {

using Reg = REG_CF_PRODUTO_SERVICO_CLASSIFICACAO;
using Filtro = _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS;

bool VerificaFiltroProdutoServicoClassificacao(uint32_t posicao, const Reg& reg, const Filtro& filtro,
                                               const std::unordered_set<uint32_t>& pais) {
    // The set holds accepted parents, not accepted nodes. With a parent filter of 10 it is {10},
    // which passes the direct children of 10; with subclasses it also holds the nodes below, so
    // the deeper levels pass too, but in a sound tree 10 itself does not.
    return reg.cInativo == 0 && Atende(filtro.cTipoProdutoServico, reg.cTipoProdutoServico) &&
           Atende(filtro.ulPonteiroTalvoClassificacao, reg.ulPonteiroTalvoClassificacao) &&
           Atende(filtro.ulPonteiroClassificacao, posicao) &&
           Atende(filtro.ulPonteiroTalvoPai, reg.ulPonteiroTalvoPai) &&
           (filtro.ulPonteiroPai == 0 || pais.contains(reg.ulPonteiroPai)) &&
           ContemPalavras(VeCampo(reg.szCodigoClassificacaoTalvo), VeCampo(filtro.szCodigoClassificacaoTalvo)) &&
           ContemPalavras(VeCampo(reg.szClassificacao), VeCampo(filtro.szClassificacao)) &&
           ContemPalavras(VeCampo(reg.szNomeClassificacao), LeTexto(filtro, &Filtro::pregNomeClassificacao));
}

}  // namespace

HRESULT CLeitorClassificacoes::Existe(uint8_t tipo, std::string_view codigo,
                                      _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS* classificacao) {
    // A stored code cannot be longer than its field, so a longer request is compared by its
    // leading part.
    codigo = codigo.substr(0, sizeof Reg::szCodigoClassificacaoTalvo);
    const auto procurada = [&](const Reg& reg) {
        return reg.cTipoProdutoServico == tipo && reg.cInativo == 0 &&
               IgualSemCaixa(VeCampo(reg.szCodigoClassificacaoTalvo), codigo);
    };
    uint32_t posicao = 0;
    Reg reg;
    CF_RETORNA_SE_FALHA(m_arquivo.Procura(procurada, posicao, reg));
    // Not finding the code is no failure: the result is S_OK, and position 0 tells that there was
    // no match.
    if (posicao != 0)
        RegToPs(posicao, reg, classificacao);
    return S_OK;
}

HRESULT CLeitorClassificacoes::Busca(const Filtro& filtro, _REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS* lista) {
    std::vector<CCFDono<_REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS>> achadas;
    std::unordered_set<uint32_t> pais;
    if (filtro.ulPonteiroPai != 0)
        CF_RETORNA_SE_FALHA(Seleciona(filtro.ulPonteiroPai, filtro.ucBuscaSubClasses, pais));
    CF_RETORNA_SE_FALHA(m_arquivo.Percorre([&](uint32_t posicao, const Reg& reg) {
        if (VerificaFiltroProdutoServicoClassificacao(posicao, reg, filtro, pais))
            RegToPs(posicao, reg, &achadas.emplace_back());
    }));
    DefineLista(*lista, &_REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS::pLista, std::move(achadas));
    return S_OK;
}

HRESULT CLeitorClassificacoes::Seleciona(uint32_t classificacao, bool subClasses,
                                         std::unordered_set<uint32_t>& selecionadas) {
    if (subClasses)
        return LeSubClasses(classificacao, selecionadas);
    // Needs no read, so nothing checks here that the node exists.
    selecionadas.insert(classificacao);
    return S_OK;
}

HRESULT CLeitorClassificacoes::LeSubClasses(uint32_t raiz, std::unordered_set<uint32_t>& selecionadas) {
    // One pass turns the parent links into lists of children, since the walk needs the opposite
    // direction to the one stored.
    std::unordered_map<uint32_t, std::vector<uint32_t>> filhas;
    CF_RETORNA_SE_FALHA(
        m_arquivo.Percorre([&](uint32_t posicao, const Reg& reg) { filhas[reg.ulPonteiroPai].push_back(posicao); }));
    if (filhas.empty())
        return S_OK;

    // An explicit stack takes the place of recursion, so a deep tree costs no call depth. With 2
    // under 1 and 3 under 2, root 1 selects 1, 2 and 3.
    for (std::vector<uint32_t> pendentes{raiz}; !pendentes.empty();) {
        const uint32_t atual = pendentes.back();
        pendentes.pop_back();
        // A node that was met before is part of a cycle, which a damaged tree may have.
        if (selecionadas.insert(atual).second)
            pendentes.insert(pendentes.end(), filhas[atual].begin(), filhas[atual].end());
    }
    return S_OK;
}
