#include "ui/devices/balanca/CFAcessoBalanca.h"

#include "base/money/Moeda.h"
#include "data/access/CFBufferDados.h"
#include "data/records/produto/CFDadosTabelaPrecoValor.h"
#include "rules/MsgVenda.h"
#include "ui/devices/balanca/CFConexaoBalanca.h"
#include "ui/devices/balanca/MsgBalanca.h"

CCFAcessoBalanca::CCFAcessoBalanca() = default;

CCFAcessoBalanca::~CCFAcessoBalanca() {
    Finaliza();
}

HRESULT CCFAcessoBalanca::OnFinaliza() {
    m_conexao.reset();
    return CCFBaseParaRotinas::OnFinaliza();
}

bool CCFAcessoBalanca::Falhou(uint32_t mensagem) {
    GetConexoes()->GetUltimoErro()->SetCodigoErro(mensagem);
    return false;
}

bool CCFAcessoBalanca::InicializaAcesso() {
    if (m_conexao != nullptr) {
        if (!m_conexao->LiberaBalanca())
            return Falhou(m_conexao->GetCodigoUltimoErro());
        m_conexao.reset();
    }
    auto conexao = std::make_unique<CCFConexaoBalanca>();
    if (!conexao->InstanciaBalanca())
        return Falhou(conexao->GetCodigoUltimoErro());
    m_conexao = std::move(conexao);
    return true;
}

bool CCFAcessoBalanca::GetMedida(uint32_t filial, uint32_t produto, uint32_t tabelaPreco, CURRENCY* medida) {
    if (m_conexao == nullptr)
        return Falhou(Msg::BalancaFechada);
    REG_PXSCALE_LEITURA leitura{};
    if (!m_conexao->FazLeitura(&leitura))
        return Falhou(m_conexao->GetCodigoUltimoErro());
    if (leitura.ucTipoValor == kLeituraEmValor) {
        CCFDadosTabelaPrecoValor preco;
        if (Failed(GetConexoes()->GetPrecoUnitarioVenda(filial, produto, tabelaPreco, &preco)))
            return false;
        if (preco.GetVlrUnitarioAplicado() == 0)
            return Falhou(Msg::VlrUnitarioInvalido);
        leitura.vValor = DoubleParaCY(CYParaDouble(leitura.vValor) / CYParaDouble(preco.GetVlrUnitarioAplicado()));
    }
    *medida = leitura.vValor;
    return true;
}
