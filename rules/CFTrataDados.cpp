#include "rules/CFTrataDados.h"

#include "base/Codigos.h"
#include "base/EscopoChamada.h"
#include "base/text/Campos.h"
#include "base/text/Mensagens.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/mestre/CFDadosMestre.h"
#include "data/records/mestre/CFDadosMestreFilial.h"
#include "data/records/mestre/LeituraMestre.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/produto/LeituraProduto.h"
#include "rules/MsgVenda.h"

namespace {

uint32_t TabelaDoTipo(const auto& dados, char tipo) {
    if (tipo == TipoProdutoServico::Produto)
        return dados.GetPonteiroTabPrecoProduto();
    return tipo == TipoProdutoServico::Servico ? dados.GetPonteiroTabPrecoServico() : 0;
}

}  // namespace

bool CCFTrataDados::ValidarGravacao(CCFDadosRegBase*) {
    return RecusaComErro(E_NOTIMPL, CodigoServidor::Mestre);
}

bool CCFTrataDados::ValidarDescontos(CCFDadosRegBase*, uint32_t) {
    return RecusaComErro(E_NOTIMPL, CodigoServidor::Mestre);
}

uint32_t CCFTrataDados::GetSugestaoTabPreco(uint32_t ulPonteiroFilial, uint32_t ulPonteiroCliente, char cTipo) {
    if (ulPonteiroCliente != 0) {
        CCFDadosCliente cliente;
        if (Failed(GetConexoes()->LeBufferCliente(ulPonteiroCliente, &cliente)))
            return 0;
        if (const uint32_t tabela = TabelaDoTipo(cliente, cTipo))
            return tabela;
    }
    if (ulPonteiroFilial != 0) {
        CCFDadosMestreFilial filial;
        if (Failed(GetConexoes()->LeBufferMestreFilial(ulPonteiroFilial, &filial, LeituraMestreFilial::Basica)))
            return 0;
        if (const uint32_t tabela = TabelaDoTipo(filial, cTipo); tabela != 0 && filial.GetUtilizaTabPrecoDiferenciada())
            return tabela;
    }
    CCFDadosMestre mestre;
    return Succeeded(GetConexoes()->LeBufferMestre(&mestre)) ? TabelaDoTipo(mestre, cTipo) : 0;
}

uint32_t CCFTrataDados::GetSugestaoMensagem(uint32_t ulPonteiroFilial) {
    if (ulPonteiroFilial != 0) {
        CCFDadosMestreFilial filial;
        if (Failed(GetConexoes()->LeBufferMestreFilial(ulPonteiroFilial, &filial, LeituraMestreFilial::Basica)))
            return 0;
        if (filial.GetPonteiroMensagemRodape() != 0)
            return filial.GetPonteiroMensagemRodape();
    }
    CCFDadosMestre mestre;
    return Succeeded(GetConexoes()->LeBufferMestre(&mestre)) ? mestre.GetPonteiroMensagemRodape() : 0;
}

CURRENCY CCFTrataDados::GetPrecoUnitarioVenda(uint32_t ulPonteiroFilial, uint32_t ulPonteiroProdutoServicoChave,
                                              uint32_t ulPonteiroTabelaPreco, CCFDadosTabelaPrecoValor* valor) {
    const CCFEscopoChamada chamada;
    const HRESULT hr = GetConexoes()->GetPrecoUnitarioVenda(ulPonteiroFilial, ulPonteiroProdutoServicoChave,
                                                            ulPonteiroTabelaPreco, valor);
    return Succeeded(hr) ? valor->GetVlrUnitarioAplicado() : 0;
}

bool CCFTrataDados::PermiteMultiplasTabelasPreco(uint32_t ulPonteiroFilial) {
    CCFDadosMestreFilial filial;
    if (Failed(GetConexoes()->LeMestreFilial(ulPonteiroFilial, &filial, LeituraMestreFilial::Basica)))
        return false;
    if (filial.GetUtilizaTabPrecoDiferenciada())
        return filial.GetPermiteMultiplasTabelasPreco();
    CCFDadosMestre mestre;
    return Succeeded(GetConexoes()->LeBufferMestre(&mestre)) && mestre.GetPermiteMultiplasTabelasPreco();
}

bool CCFTrataDados::PermiteTrocarTabelas(uint32_t ulPonteiroFilial) {
    CCFDadosMestreFilial filial;
    if (Failed(GetConexoes()->LeMestreFilial(ulPonteiroFilial, &filial, LeituraMestreFilial::Basica)))
        return false;
    if (filial.GetUtilizaTabPrecoDiferenciada())
        return filial.GetPermiteTrocaTabPreco();
    CCFDadosMestre mestre;
    return Succeeded(GetConexoes()->LeMestre(&mestre)) && mestre.GetPermiteTrocaTabPreco();
}

bool CCFTrataDados::TemPermissaoDescontoServico(uint32_t ulPonteiroFilial) {
    CCFDadosMestreFilial filial;
    if (Failed(GetConexoes()->LeMestreFilial(ulPonteiroFilial, &filial, LeituraMestreFilial::Basica)))
        return false;
    if (filial.GetUtilizaDescontoDiferenciado())
        return filial.GetPermiteDescontoItemServico();
    CCFDadosMestre mestre;
    return Succeeded(GetConexoes()->LeMestre(&mestre)) && mestre.GetPermiteDescontoItemServico();
}

bool CCFTrataDados::ValidarQuantidadeDecimais(CURRENCY quantidade, const CCFDadosUnidadeMedida& unidade) {
    CURRENCY passo = 1_cy;
    for (int casa = 0; casa < unidade.GetCasasDecimais() && passo > 1; ++casa)
        passo /= 10;
    return quantidade % passo == 0 || Recusa(Msg::QuantidadeComDecimaisDemais);
}

CCFDadosErro* CCFTrataDados::Erro() {
    return GetConexoes()->GetUltimoErro();
}

void CCFTrataDados::LimpaErro() {
    Erro()->Limpar();
}

bool CCFTrataDados::Recusa(NumeroMensagem mensagem, uint16_t campo) {
    Erro()->SetAviso(mensagem, campo);
    return false;
}

bool CCFTrataDados::RecusaComTexto(std::string_view texto, uint16_t campo) {
    Erro()->SetAvisoPersonalizado(texto, campo);
    return false;
}

bool CCFTrataDados::RecusaComErro(HRESULT hr, uint32_t servidor) {
    Erro()->SetErro(hr, servidor);
    return false;
}

bool CCFTrataDados::Questiona(NumeroMensagem mensagem, uint16_t campo) {
    Erro()->SetQuestionamento(mensagem, campo);
    return false;
}

HRESULT CCFTrataDados::ComRecusa(HRESULT hr) {
    return GetConexoes()->FoiRecusada() ? Falha(Erro()->GetCodigoErro()) : hr;
}

void CCFTrataDados::Exige(HRESULT hr, int32_t local, std::source_location origem) {
    if (Failed(hr))
        ErroFatal(hr, local, static_cast<int32_t>(Erro()->GetCodigoServidor()), origem);
}

CURRENCY CCFTrataDados::GetQuantidadeNoKit(uint32_t produto, uint32_t componente, uint32_t filial, int32_t local) {
    const CCFDadosProdutoServico* kit = nullptr;
    Exige(GetConexoes()->VeBufferProdutoServico(produto, &kit), local);
    if (!kit->GetEhKitProduto())
        return 0;
    // A recipe may name the same component on more than one line; each line is sold.
    CURRENCY quantidade = 0;
    for (const CCFDadosProdutoServicoComposicao& entrada : kit->GetRefListaComposicao()) {
        if (entrada.GetPonteiroFilial() == filial && entrada.GetPonteiroProdutoServicoChave() == componente)
            quantidade += entrada.GetQuantidade();
    }
    return quantidade;
}

bool CCFTrataDados::QuestionarSaldoInsuficiente(uint32_t produto, CURRENCY saldo, uint16_t campo, int32_t localProduto,
                                                int32_t localUnidade) {
    const CCFDadosProdutoServico* dados = nullptr;
    Exige(GetConexoes()->VeBufferProdutoServico(produto, &dados), localProduto);
    CCFDadosUnidadeMedida unidade;
    Exige(GetConexoes()->LeBufferUnidadeMedida(dados->GetPonteiroUnidadeMedida(), &unidade), localUnidade);

    const std::string quantidade = (saldo < 0 ? "-" : "") +
                                   FormataValorLargura(saldo, unidade.GetCasasDecimais(), kLarguraValorEmMensagem) +
                                   unidade.GetCodigo();
    bool semTexto = false;
    Erro()->SetMensagemErro(PreencheMensagem(LeTextoMensagem(Msg::ConfirmaVendaSemSaldo, semTexto), quantidade));
    return semTexto ? Recusa(Msg::ConfirmaVendaSemSaldo, campo) : Questiona(Msg::ConfirmaVendaSemSaldo, campo);
}
