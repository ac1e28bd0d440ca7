#include "data/services/integracao/PonteirosTalvo.h"

#include "base/dates/CFChaveComposta.h"
#include "base/dates/CFDataEx.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosEquipamento.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosMarcaModelo.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "data/records/produto/LeituraProduto.h"

namespace {

constexpr uint8_t kCabecalho = LeituraCadastro::Cabecalho;

// A field of the first record that the search finds.
template <class D, class F, class... A>
HRESULT Busca(uint32_t talvo, uint32_t& local, uint32_t D::Registro::*campo, CCFAcesso& acesso,
              HRESULT (CCFAcesso::*busca)(const F&, CCFArray<D>*, A...), const std::type_identity_t<F>& filtro,
              A... resto) {
    local = 0;
    if (talvo == 0)
        return S_OK;
    CCFArray<D> achados;
    CF_RETORNA_SE_FALHA((acesso.*busca)(filtro, &achados, resto...));
    if (!achados.IsEmpty())
        local = achados[0].GetDados().*campo;
    return S_OK;
}

// A field of the record at a position.
template <class D, class C, class... A>
HRESULT Le(uint32_t local, uint32_t& talvo, uint32_t D::Registro::*campo, CCFBufferDados& acesso,
           HRESULT (C::*le)(uint32_t, D*, A...), A... resto) {
    talvo = 0;
    if (local == 0)
        return S_OK;
    D dados;
    CF_RETORNA_SE_FALHA((acesso.*le)(local, &dados, resto...));
    talvo = dados.GetDados().*campo;
    return S_OK;
}

GradeERP GradeDe(const CCFDadosProdutoServico& produto) {
    const auto& reg = produto.GetDados();
    return {reg.usPonteiroTalvoItemGrade1, reg.usPonteiroTalvoItemGrade2, reg.usPonteiroTalvoItemGrade3};
}

}  // namespace

HRESULT CPonteirosTalvo::GetPonteiroFilialCF(uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_FILIALPS::ulPonteiroFilial, m_acesso, &CCFAcesso::BuscaFiliais,
                 {.ulPonteiroTalvoFilial = talvo, .cDesconsiderarUsuario = 1});
}

HRESULT CPonteirosTalvo::GetPonteiroClienteCF(uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_CLIENTEPS::ulPonteiroCliente, m_acesso, &CCFAcesso::BuscaClientes,
                 {.ulPonteiroTalvoCliente = talvo});
}

HRESULT CPonteirosTalvo::GetPonteiroVendedorCF(uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_VENDEDORPS::ulPonteiroVendedor, m_acesso, &CCFAcesso::BuscaVendedores,
                 {.ulPonteiroTalvoVendedor = talvo});
}

HRESULT CPonteirosTalvo::GetPonteiroFormaPagtoCF(uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_FORMA_PAGAMENTOPS::ulPonteiroFormaPagto, m_acesso, &CCFAcesso::BuscaFormasPagto,
                 {.ulPonteiroTalvoFormaPagto = talvo});
}

HRESULT CPonteirosTalvo::GetPonteiroCondicaoPagtoCF(uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_CONDICAO_PAGAMENTOPS::ulPonteiroCondicaoPagto, m_acesso,
                 &CCFAcesso::BuscaCondicaoPagto, {.ulPonteiroTalvoCondicaoPagto = talvo}, kCabecalho);
}

// Whatever the branch, like the coupons that the ERP asks for.
HRESULT CPonteirosTalvo::GetPonteiroEmissorCF(uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_EMISSOR_ECFPS::ulPonteiroECF, m_acesso, &CCFAcesso::BuscaEmissorECF,
                 {.ulPonteiroTalvoECF = talvo, .cFiler = {1}}, kCabecalho);
}

HRESULT CPonteirosTalvo::GetPonteiroEquipamentoCF(uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_EQUIPAMENTOPS::ulPonteiroEquipamento, m_acesso, &CCFAcesso::BuscaEquipamentos,
                 {.ulPonteiroTalvoEquipamento = talvo});
}

HRESULT CPonteirosTalvo::GetPonteiroTabelaPrecoCF(uint8_t tipo, uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_TABELA_PRECOPS::ulPonteiroTabelaPreco, m_acesso, &CCFAcesso::BuscaTabelasPreco,
                 {.ulPonteiroTalvoTabelaPreco = talvo, .cTipoProdutoServico = tipo}, kCabecalho);
}

HRESULT CPonteirosTalvo::GetPonteiroMarcaModeloCF(uint8_t tipo, uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_MARCA_MODELOPS::ulPonteiroMarcaModelo, m_acesso, &CCFAcesso::BuscaMarcaModelo,
                 {.ulPonteiroTalvoMarcaModelo = talvo, .ucTipoMarcaModelo = tipo});
}

HRESULT CPonteirosTalvo::GetPonteiroProdutoServicoCF(uint8_t tipo, uint32_t talvo, const GradeERP& grade,
                                                     uint32_t& local) {
    local = 0;
    if (talvo == 0)
        return S_OK;
    CCFArray<CCFDadosProdutoServico> achados;
    CF_RETORNA_SE_FALHA(m_acesso.BuscaProdutoServico({.ulPonteiroTalvoProdutoServico = talvo,
                                                      .usPonteiroTalvoItemGrade1 = grade[0],
                                                      .usPonteiroTalvoItemGrade2 = grade[1],
                                                      .usPonteiroTalvoItemGrade3 = grade[2],
                                                      .cTipoProdutoServico = tipo},
                                                     &achados, LeituraProduto::Cabecalho));
    // The search takes a zero for any variant, which would sell another size or colour.
    if (const auto achado = std::ranges::find(achados, grade, GradeDe); achado != achados.end())
        local = achado->GetPonteiroProdutoServicoChave();
    return S_OK;
}

HRESULT CPonteirosTalvo::GetPonteiroFilialTalvo(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_FILIALPS::ulPonteiroTalvoFilial, m_acesso, &CCFBufferDados::LeBufferFilial);
}

HRESULT CPonteirosTalvo::GetPonteiroClienteTalvo(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_CLIENTEPS::ulPonteiroTalvoCliente, m_acesso, &CCFBufferDados::LeBufferCliente);
}

HRESULT CPonteirosTalvo::GetPonteiroVendedorTalvo(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_VENDEDORPS::ulPonteiroTalvoVendedor, m_acesso, &CCFBufferDados::LeBufferVendedor);
}

HRESULT CPonteirosTalvo::GetPonteiroFormaPagtoTalvo(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_FORMA_PAGAMENTOPS::ulPonteiroTalvoFormaPagto, m_acesso,
              &CCFBufferDados::LeBufferFormaPagto);
}

HRESULT CPonteirosTalvo::GetPonteiroCondicaoPagtoTalvo(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_CONDICAO_PAGAMENTOPS::ulPonteiroTalvoCondicaoPagto, m_acesso,
              &CCFBufferDados::LeBufferCondicaoPagto, kCabecalho);
}

HRESULT CPonteirosTalvo::GetPonteiroEquipamentoTalvo(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_EQUIPAMENTOPS::ulPonteiroTalvoEquipamento, m_acesso,
              &CCFBufferDados::LeEquipamento);
}

HRESULT CPonteirosTalvo::GetPonteiroTabelaPrecoTalvo(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_TABELA_PRECOPS::ulPonteiroTalvoTabelaPreco, m_acesso,
              &CCFBufferDados::LeBufferTabelaPreco, kCabecalho);
}

HRESULT CPonteirosTalvo::GetPonteiroMarcaModeloTalvo(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_MARCA_MODELOPS::ulPonteiroTalvoMarcaModelo, m_acesso,
              &CCFBufferDados::LeMarcaModelo);
}

HRESULT CPonteirosTalvo::GetPonteiroEmissorTalvo(uint32_t local, uint32_t& talvo, uint16_t& filialTalvo) {
    CCFDadosEmissorECF emissor;
    const HRESULT hr = local != 0 ? m_acesso.LeBufferEmissorECF(local, &emissor, kCabecalho) : S_OK;
    talvo = emissor.GetDados().ulPonteiroTalvoECF;
    filialTalvo = static_cast<uint16_t>(emissor.GetDados().ulPonteiroTalvoFilial);
    return hr;
}

HRESULT CPonteirosTalvo::GetPonteiroProdutoServicoTalvo(uint32_t local, uint32_t& talvo, GradeERP& grade) {
    CCFDadosProdutoServico produto;
    const HRESULT hr = local != 0 ? m_acesso.LeBufferProdutoServico(local, &produto, LeituraProduto::Cabecalho) : S_OK;
    talvo = produto.GetDados().ulPonteiroTalvoProdutoServico;
    grade = GradeDe(produto);
    return hr;
}

uint32_t ReferenciaDoPVDAV(uint64_t chave) {
    const uint32_t mes = CCFChaveComposta::GetPeriodo(chave);
    return CCFChaveComposta::GetPosicao(chave) << kBitsMesReferencia |
           (mes != 0 ? CCFDataEx(mes * 100 + 1).GetMesAnoSerial() : 0);
}

uint64_t ChaveDoPVDAV(uint32_t referencia) {
    CCFDataEx mes;
    if (const uint16_t serial = referencia % (1 << kBitsMesReferencia); serial != 0)
        mes.SetMesAnoSerial(serial);
    return CCFChaveComposta::DoPVDAV(mes.GetData() / 100, referencia >> kBitsMesReferencia);
}
