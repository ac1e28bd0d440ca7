// Products and services, their classifications, categories and units.

#include <map>

#include "data/access/CFBufferDados.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/services/talvo/Consulta.h"
#include "data/services/talvo/LeitorClassificacoes.h"
#include "data/services/talvo/LeitorProdutos.h"
#include "data/services/talvo/ServidorConexaoTalvo.h"

namespace {

template <class Leitor, class Operacao>
HRESULT Com(const CServidor& servidor, Operacao operacao) {
    CCFArqBufferProdutoServico tabela(servidor, servidor.GetBaseLocal());
    CF_RETORNA_SE_FALHA(tabela.Abrir(ModoArquivo::Leitura));
    Leitor leitor(tabela);
    return operacao(leitor);
}

// The settings are read anew each time: a change of the search order holds from the next item that is sold.
template <class Operacao>
HRESULT ComPrioridades(CServidor& servidor, Operacao operacao) {
    CCFDadosMestre mestre;
    CF_RETORNA_SE_FALHA(servidor.GetConexoes()->LeMestre(&mestre));
    return Com<CLeitorProdutos>(servidor,
                                [&](CLeitorProdutos& leitor) { return operacao(leitor, CPrioridadeCodigos(mestre)); });
}

bool EhGrupo(const _REG_CF_CATEGORIAPS& categoria) {
    return VeCampo(categoria.szCodigo).size() == 1;
}

bool VerificaFiltroCategoriaProduto(const _REG_CF_CATEGORIAPS& categoria, const _REG_CF_FILTRO_CATEGORIAPS& filtro,
                                    uint32_t grupo) {
    return AtendeCodigo(filtro.szCodigo, categoria.szCodigo) && Atende(filtro.ulPonteiroGrupo, grupo) &&
           Atende(filtro.ulPonteiroTalvoCategoria, categoria.ulPonteiroTalvoCategoria);
}

// By unsigned bytes, so that a group comes just before its categories.
bool ComparaCategoria(const _REG_CF_CATEGORIAPS& a, const _REG_CF_CATEGORIAPS& b) {
    return VeCampo(a.szCodigo) < VeCampo(b.szCodigo);
}

}  // namespace

HRESULT CServidorConexaoTalvo::ExisteProdutoServico(uint8_t tipoProdutoServico, std::string_view codigo,
                                                    _REG_CF_PRODUTO_SERVICOPS* item, uint16_t tipoLeitura) {
    *item = {};
    return ComPrioridades(*this, [&](CLeitorProdutos& leitor, const CPrioridadeCodigos& prioridades) {
        uint32_t chave = 0;
        CF_RETORNA_SE_FALHA(leitor.ProcuraCodigo(tipoProdutoServico, codigo, prioridades, &chave));
        return chave != 0 ? leitor.Le(chave, prioridades, tipoLeitura, item) : S_OK;
    });
}

HRESULT CServidorConexaoTalvo::LeProdutoServico(uint32_t chaveProduto, _REG_CF_PRODUTO_SERVICOPS* item,
                                                uint16_t tipoLeitura) {
    *item = {};
    return ComPrioridades(*this, [&](CLeitorProdutos& leitor, const CPrioridadeCodigos& prioridades) {
        return leitor.Le(chaveProduto, prioridades, tipoLeitura, item);
    });
}

HRESULT CServidorConexaoTalvo::BuscaProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro,
                                                   _REG_CF_LISTA_PRODUTO_SERVICOPS* lista, uint16_t tipoLeitura) {
    *lista = {};
    return ComPrioridades(*this, [&](CLeitorProdutos& leitor, const CPrioridadeCodigos& prioridades) {
        return leitor.Busca(filtro, prioridades, tipoLeitura, lista);
    });
}

HRESULT CServidorConexaoTalvo::BuscaProdutoServicoPorCategoria(uint32_t filial, const _REG_CF_PONTEIROSPS& categorias,
                                                               _REG_CF_LISTA_PRODUTO_SERVICOPS* lista,
                                                               uint16_t tipoLeitura) {
    *lista = {};
    return Com<CLeitorProdutos>(*this, [&](CLeitorProdutos& leitor) {
        return leitor.BuscaPorCategoria(filial, LeLista(categorias, &_REG_CF_PONTEIROSPS::pLista), tipoLeitura, lista);
    });
}

HRESULT CServidorConexaoTalvo::BuscaPonteirosProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro,
                                                            _REG_CF_PONTEIROSPS* lista) {
    *lista = {};
    return Com<CLeitorProdutos>(*this, [&](CLeitorProdutos& leitor) { return leitor.BuscaPonteiros(filtro, lista); });
}

HRESULT CServidorConexaoTalvo::ExisteClassificacaoProdutoServico(
    uint8_t tipoProdutoServico, std::string_view codigo, _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS* classificacao) {
    *classificacao = {};
    return Com<CLeitorClassificacoes>(
        *this, [&](CLeitorClassificacoes& leitor) { return leitor.Existe(tipoProdutoServico, codigo, classificacao); });
}

HRESULT CServidorConexaoTalvo::LeClassificacaoProdutoServico(uint32_t ponteiro,
                                                             _REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS* classificacao) {
    return Consulta<&CCFArqBufferProdutoServico::classificacoes>(*this).Le(ponteiro, classificacao);
}

HRESULT CServidorConexaoTalvo::BuscaClassificacaoProdutoServico(
    const _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS& filtro,
    _REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS* lista) {
    *lista = {};
    CF_RETORNA_SE_FALHA(
        Com<CLeitorClassificacoes>(*this, [&](CLeitorClassificacoes& leitor) { return leitor.Busca(filtro, lista); }));
    OrdenaPor(lista, &_REG_CF_PRODUTO_SERVICO_CLASSIFICACAOPS::szClassificacao);
    return S_OK;
}

HRESULT CServidorConexaoTalvo::BuscaPonteirosClassificacaoProdutoServico(
    const _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS& filtro, _REG_CF_PONTEIROSPS* lista) {
    *lista = {};
    CCFDono<_REG_CF_LISTA_PRODUTO_SERVICO_CLASSIFICACAOPS> achadas;
    CF_RETORNA_SE_FALHA(BuscaClassificacaoProdutoServico(filtro, &achadas));
    const std::span<uint32_t> ponteiros = AlocaLista(*lista, &_REG_CF_PONTEIROSPS::pLista, achadas.ulQuantidade);
    for (size_t i = 0; i < ponteiros.size(); ++i)
        ponteiros[i] = achadas.pLista[i].ulPonteiroClassificacao;
    return S_OK;
}

HRESULT CServidorConexaoTalvo::LeCategoriaProduto(uint32_t ponteiro, _REG_CF_CATEGORIAPS* categoria) {
    return Consulta<&CCFArqBufferCategoria::categorias>(*this).Le(ponteiro, categoria);
}

HRESULT CServidorConexaoTalvo::ExisteCategoriaProduto(std::string_view codigo, _REG_CF_CATEGORIAPS* categoria) {
    _REG_CF_FILTRO_CATEGORIAPS filtro{};
    GravaCampo(filtro.szCodigo, codigo);
    return PrimeiroDe(this, &CServidorConexaoTalvo::BuscaCategoriaProduto, filtro, categoria);
}

HRESULT CServidorConexaoTalvo::BuscaCategoriaProduto(const _REG_CF_FILTRO_CATEGORIAPS& filtro,
                                                     _REG_CF_LISTA_CATEGORIAPS* lista) {
    *lista = {};
    std::vector<_REG_CF_CATEGORIAPS> todas;
    std::map<char, uint32_t> grupos;  // positions, by code; the last of a code counts
    Consulta<&CCFArqBufferCategoria::categorias> tabela(*this);
    CF_RETORNA_SE_FALHA(tabela.Percorre([&](uint32_t posicao, const REG_CF_CATEGORIA& reg) {
        RegToPs(posicao, reg, &todas.emplace_back());
        if (EhGrupo(todas.back()))
            grupos[reg.szCodigo[0]] = posicao;
    }));

    std::vector<_REG_CF_CATEGORIAPS> achadas;
    for (_REG_CF_CATEGORIAPS& categoria : todas) {
        const auto grupo = grupos.find(categoria.szCodigo[0]);
        if (grupo == grupos.end() || (EhGrupo(categoria) && grupo->second != categoria.ulPonteiroCategoria))
            continue;
        categoria.ulPonteiroGrupo = EhGrupo(categoria) ? 0 : grupo->second;
        if (VerificaFiltroCategoriaProduto(categoria, filtro, grupo->second))
            achadas.push_back(categoria);
    }
    std::ranges::stable_sort(achadas, ComparaCategoria);
    DefineLista(*lista, &_REG_CF_LISTA_CATEGORIAPS::pLista, achadas);
    return S_OK;
}

HRESULT CServidorConexaoTalvo::LeUnidadeMedida(uint32_t ponteiro, _REG_CF_UNIDADE_MEDIDAPS* unidade) {
    return Consulta<&CCFArqBufferUnidadeMedida::unidades>(*this).Le(ponteiro, unidade);
}
