// What comes from the ERP about goods: products, stock, messages and fiscal data.

#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/access/CFOperacao.h"
#include "data/access/MsgAcessoProdutos.h"
#include "data/services/talvo/IZQCF_ConexaoTalvo.h"

using S = CServidorConexaoTalvo;

HRESULT CCFAcesso::ExisteProdutoServico(uint8_t tipo, std::string_view codigo, CCFDadosProdutoServico* dados,
                                        uint16_t tipoLeitura) {
    return Operacao().Chama<&S::ExisteProdutoServico>(tipo, codigo, dados, tipoLeitura);
}

HRESULT CCFAcesso::LeProdutoServico(uint32_t chaveProduto, CCFDadosProdutoServico* dados, uint16_t tipoLeitura) {
    return Operacao().Chama<&S::LeProdutoServico>(chaveProduto, dados, tipoLeitura);
}

HRESULT CCFAcesso::BuscaProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro,
                                       CCFArray<CCFDadosProdutoServico>* lista, uint16_t tipoLeitura) {
    return Operacao().Chama<&S::BuscaProdutoServico>(filtro, lista, tipoLeitura);
}

HRESULT CCFAcesso::BuscaProdutoServicoPorCategoria(uint32_t filial, const CCFArray<uint32_t>* categorias,
                                                   CCFArray<CCFDadosProdutoServico>* lista, uint16_t tipoLeitura) {
    CCFOperacao operacao = Operacao().SoRemota(Msg::BuscaProdutoServicoPorCategoriaSoNoServidor);
    if (!operacao.Presentes<S>(categorias))
        return E_INVALIDARG;
    CCFDono<_REG_CF_PONTEIROSPS> ponteiros;
    if (!operacao.Recusada())
        DefineLista(ponteiros, &_REG_CF_PONTEIROSPS::pLista, *categorias);
    return operacao.Chama<&S::BuscaProdutoServicoPorCategoria>(filial, ponteiros, lista, tipoLeitura);
}

HRESULT CCFAcesso::BuscaPonteirosProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICOPS& filtro,
                                                CCFArray<uint32_t>* ponteiros) {
    return Operacao().Chama<&S::BuscaPonteirosProdutoServico>(filtro, ponteiros);
}

HRESULT CCFAcesso::ExisteClassificacaoProdutoServico(uint8_t tipo, std::string_view codigo,
                                                     CCFDadosProdutoServicoClassificacao* dados) {
    return Operacao().Chama<&S::ExisteClassificacaoProdutoServico>(tipo, codigo, dados);
}

HRESULT CCFAcesso::LeClassificacaoProdutoServico(uint32_t ponteiro, CCFDadosProdutoServicoClassificacao* dados) {
    return Operacao().Chama<&S::LeClassificacaoProdutoServico>(ponteiro, dados);
}

HRESULT CCFAcesso::BuscaClassificacaoProdutoServico(const _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS& filtro,
                                                    CCFArray<CCFDadosProdutoServicoClassificacao>* lista) {
    return Operacao().Chama<&S::BuscaClassificacaoProdutoServico>(filtro, lista);
}

HRESULT CCFAcesso::BuscaPonteirosClassificacaoProdutoServico(
    const _REG_CF_FILTRO_PRODUTO_SERVICO_CLASSIFICACAOPS& filtro, CCFArray<uint32_t>* ponteiros) {
    return Operacao().Chama<&S::BuscaPonteirosClassificacaoProdutoServico>(filtro, ponteiros);
}

HRESULT CCFAcesso::BuscaSaldoEstoque(const _REG_CF_FILTRO_SALDO_ESTOQUEPS& filtro,
                                     CCFArray<CCFDadosSaldoEstoque>* lista) {
    return Operacao().Chama<&S::BuscaSaldoEstoque>(filtro, lista);
}

HRESULT CCFAcesso::BuscaSaldoLoteEstoque(const _REG_CF_FILTRO_SALDO_LOTE_ESTOQUEPS& filtro,
                                         CCFArray<CCFDadosSaldoLoteEstoque>* lista) {
    return Operacao().SoRemota(Msg::BuscaSaldoLoteEstoqueSoNoServidor).Chama<&S::BuscaSaldoLoteEstoque>(filtro, lista);
}

HRESULT CCFAcesso::BuscaLoteEstoque(const CCFArray<CCFDadosKeyLoteEstoque>* chaves,
                                    CCFArray<CCFDadosLoteEstoque>* lista) {
    return Operacao().SoRemota(Msg::BuscaLoteEstoqueSoNoServidor).Chama<&S::BuscaLoteEstoque>(chaves, lista);
}

HRESULT CCFAcesso::MovimentaSaldoEstoque(const CCFArray<CCFDadosMovimentacaoEstoque>* lista, uint32_t filial) {
    CCFOperacao operacao = Operacao();
    // The service is reached first, as for the other list writes that the server must take: an empty list is no
    // success on a connection that has no service.
    if (lista != nullptr && lista->IsEmpty())
        return operacao.Alcanca<S>();
    return operacao.Chama<&S::MovimentaSaldoEstoque>(lista, filial);
}

HRESULT CCFAcesso::LeUnidadeMedida(uint32_t ponteiro, CCFDadosUnidadeMedida* dados) {
    return Operacao().Chama<&S::LeUnidadeMedida>(ponteiro, dados);
}

HRESULT CCFAcesso::AtualizaSaldoEstoque(CCFDadosAtualizaCtrlEstoque* dados) {
    return Operacao().SoRemota(Msg::AtualizaSaldoEstoqueSoNoServidor).Chama<&S::AtualizaSaldoEstoque>(dados);
}

HRESULT CCFAcesso::AtualizaUltimaRDZ(const CCFDadosAtualizaCtrlEstoque& entrada, CCFDadosAtualizaCtrlEstoque* dados) {
    return Operacao()
        .SoRemota(Msg::AtualizaUltimaRDZSoNoServidor)
        .Chama<&S::AtualizaUltimaRDZ>(entrada, Saida(dados, ModoSaida::SemLimpar));
}

HRESULT CCFAcesso::AtualizaMesAnoEstoqueEnvioFisco(uint32_t filial, uint32_t mesAno, bool ignorarAnterior) {
    return Operacao()
        .SoRemota(Msg::AtualizaMesAnoEstoqueEnvioFiscoSoNoServidor)
        .Chama<&S::AtualizaMesAnoEstoqueEnvioFisco>(filial, mesAno, ignorarAnterior);
}

HRESULT CCFAcesso::LeCtrlEstoque(uint32_t filial, CCFDadosCtrlEstoque* dados) {
    return Operacao().Chama<&S::LeCtrlEstoque>(filial, Saida(dados, ModoSaida::SemLimpar));
}

HRESULT CCFAcesso::BuscaSaldoEstoquePeriodo(uint32_t filial, uint32_t dataFinal, CCFArray<CCFDadosInventario>* lista) {
    return Operacao()
        .SoRemota(Msg::BuscaSaldoEstoquePeriodoSoNoServidor)
        .Chama<&S::BuscaSaldoEstoquePeriodo>(filial, dataFinal, lista);
}

HRESULT CCFAcesso::ExisteMensagem(std::string_view codigo, CCFDadosMensagem* dados) {
    return Operacao().Chama<&S::ExisteMensagem>(codigo, dados);
}

HRESULT CCFAcesso::LeMensagem(uint32_t ponteiro, CCFDadosMensagem* dados) {
    return Operacao().Chama<&S::LeMensagem>(ponteiro, dados);
}

HRESULT CCFAcesso::BuscaMensagem(CCFArray<CCFDadosMensagem>* lista) {
    return Operacao().Chama<&S::BuscaMensagem>(lista);
}

HRESULT CCFAcesso::LeNaturezaOperacao(uint32_t filial, uint32_t data, std::string_view classificacao,
                                      CCFDadosNaturezaOperacao* dados) {
    _REG_CF_FILTRO_NATUREZA_OPERACAOPS filtro{.ulPonteiroFilial = filial,
                                              .ulDataNatureza = data != 0 ? data : CCFDataEx::Hoje().GetData()};
    GravaCampo(filtro.szClassificacao, classificacao);
    return LeNaturezaOperacao(&filtro, dados);
}

HRESULT CCFAcesso::LeNaturezaOperacao(const _REG_CF_FILTRO_NATUREZA_OPERACAOPS* filtro,
                                      CCFDadosNaturezaOperacao* dados) {
    return Operacao().SoRemota(Msg::LeNaturezaOperacaoSoNoServidor).Chama<&S::LeNaturezaOperacao>(filtro, dados);
}

HRESULT CCFAcesso::BuscaListaNotaFiscal(const _REG_CF_FILTRO_NOTA_FISCALPS* filtro,
                                        CCFArray<CCFDadosNotaFiscal>* lista) {
    return Operacao().SoRemota(Msg::BuscaListaNotaFiscalSoNoServidor).Chama<&S::BuscaListaNotaFiscal>(filtro, lista);
}

HRESULT CCFAcesso::GetDadosAtoCotepe(uint32_t filial, CCFDadosAtoCotepe* dados) {
    return Operacao().SoRemota(Msg::GetDadosAtoCotepeSoNoServidor).Chama<&S::GetDadosAtoCotepe>(filial, dados);
}

HRESULT CCFAcesso::LeCategoriaProduto(uint32_t ponteiro, CCFDadosCategoria* dados) {
    return Operacao().SoRemota(Msg::LeCategoriaProdutoSoNoServidor).Chama<&S::LeCategoriaProduto>(ponteiro, dados);
}

HRESULT CCFAcesso::ExisteCategoriaProduto(std::string_view codigo, CCFDadosCategoria* dados) {
    return Operacao()
        .SoRemota(Msg::ExisteCategoriaProdutoSoNoServidor)
        .Chama<&S::ExisteCategoriaProduto>(codigo, dados);
}

HRESULT CCFAcesso::BuscaCategoriaProduto(const _REG_CF_FILTRO_CATEGORIAPS& filtro, CCFArray<CCFDadosCategoria>* lista) {
    return Operacao().SoRemota(Msg::BuscaCategoriaProdutoSoNoServidor).Chama<&S::BuscaCategoriaProduto>(filtro, lista);
}

HRESULT CCFAcesso::LeConfiguracoes(CCFDadosConfiguracoes* dados) {
    return Operacao().Chama<&S::LeConfiguracoes>(dados);
}

HRESULT CCFAcesso::GetPosicaoFinanceira(const _REG_CF_FILTRO_POSICAO_FINANCEIRAPS& filtro,
                                        CCFDadosPosicaoFinanceira* dados) {
    return Operacao().SoRemota(Msg::GetPosicaoFinanceiraSoNoServidor).Chama<&S::GetPosicaoFinanceira>(filtro, dados);
}

HRESULT CCFAcesso::GetLimiteCredito(const _REG_CF_FILTRO_LIMITE_CREDITOPS& filtro, CCFDadosLimiteCredito* dados) {
    return Operacao().SoRemota(Msg::GetLimiteCreditoSoNoServidor).Chama<&S::GetLimiteCredito>(filtro, dados);
}

HRESULT CCFBufferDados::LeBufferProdutoServico(uint32_t chaveProduto, CCFDadosProdutoServico* dados,
                                               uint16_t tipoLeitura) {
    return LeBuffer(chaveProduto, tipoLeitura, dados,
                    [&] { return LeProdutoServico(chaveProduto, dados, tipoLeitura); });
}

HRESULT CCFBufferDados::VeBufferProdutoServico(uint32_t chaveProduto, const CCFDadosProdutoServico** dados) {
    Refresh();
    const Chave chave{typeid(CCFDadosProdutoServico), chaveProduto};
    auto entrada = m_cache.find(chave);
    if (entrada == m_cache.end() || entrada->second.condicao != LeituraProduto::Tudo) {
        CCFDadosProdutoServico produto;
        CF_RETORNA_SE_FALHA(LeBufferProdutoServico(chaveProduto, &produto, LeituraProduto::Tudo));
        entrada = m_cache.find(chave);
    }
    *dados = static_cast<const CCFDadosProdutoServico*>(entrada->second.dados.get());
    return S_OK;
}

HRESULT CCFBufferDados::LeBufferUnidadeMedida(uint32_t ponteiro, CCFDadosUnidadeMedida* dados) {
    return LeBuffer(ponteiro, 0, dados, [&] { return LeUnidadeMedida(ponteiro, dados); });
}

HRESULT CCFBufferDados::LeBufferConfiguracoes(CCFDadosConfiguracoes* dados) {
    return LeBuffer(0, 0, dados, [&] { return LeConfiguracoes(dados); });
}
