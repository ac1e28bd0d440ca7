/*
 * Translates register keys between the local database and the ERP, in three families. The methods
 * ending in CF search by the ERP's key and give the local one, with 0 and success when nothing
 * matches. The GetPonteiro methods ending in Talvo go the other way and answer with a bool, so a
 * caller can carry on after a miss. The LeTalvo methods also go from local to ERP, but read
 * through the buffer calls and return the HRESULT of a failed read. Four templates hold the common
 * steps; products and the printer's read, which need several outputs or a stricter match, do
 * without them. The two functions at the end pack a pre-sale's composite key into a 32-bit
 * reference and unpack it.
 */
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
    // Set before anything else, so a key of 0, a failed search and a search without hits all leave
    // local at 0. The HRESULT alone tells a failure from the other two.
    local = 0;
    if (talvo == 0)
        return S_OK;
    CCFArray<D> achados;
    CF_RETORNA_SE_FALHA((acesso.*busca)(filtro, &achados, resto...));
    if (!achados.IsEmpty())
        local = achados[0].GetDados().*campo;
    return S_OK;
}

// The ERP's key of the first record that the search finds; false when there is none, or the search fails.
template <class D, class F, class... A>
bool Achado(uint32_t local, uint32_t& talvo, uint32_t D::Registro::*campo, CCFAcesso& acesso,
            HRESULT (CCFAcesso::*busca)(const F&, CCFArray<D>*, A...), const std::type_identity_t<F>& filtro,
            A... resto) {
    // Returns before talvo is written: for a local key of 0 the output keeps what it held, so the
    // caller has to zero it beforehand, as CabecalhoDoPVDAV does.
    if (local == 0)
        return false;
    talvo = 0;
    CCFArray<D> achados;
    // Any result but S_OK counts as not found, so the caller cannot tell a failed search from a
    // missing record.
    if ((acesso.*busca)(filtro, &achados, resto...) != S_OK || achados.IsEmpty())
        return false;
    talvo = achados[0].GetDados().*campo;
    return true;
}

// The ERP's key of the record at a position, deleted or not; false when it cannot be read, or the connection does not
// serve the read, which it then answers with success and no record.
template <class D>
bool Lido(uint32_t local, uint32_t& talvo, uint32_t D::Registro::*campo, CCFAcesso& acesso,
          HRESULT (CCFAcesso::*le)(uint32_t, D*)) {
    talvo = 0;
    D dados;
    // The refusal is asked about after the read, and the short circuit keeps that order. Without
    // this test a refused read would count as found, with the key of an empty record.
    if (local == 0 || (acesso.*le)(local, &dados) != S_OK || acesso.FoiRecusada())
        return false;
    talvo = dados.GetDados().*campo;
    return true;
}

// A field of the record at a position.
template <class D, class C, class... A>
HRESULT Le(uint32_t local, uint32_t& talvo, uint32_t D::Registro::*campo, CCFBufferDados& acesso,
           HRESULT (C::*le)(uint32_t, D*, A...), A... resto) {
    talvo = 0;
    // An optional reference that is not filled in costs no read and gives 0 with S_OK.
    if (local == 0)
        return S_OK;
    D dados;
    // C is deduced apart from CCFBufferDados because a pointer to an inherited method has the type
    // of the class that declares it.
    CF_RETORNA_SE_FALHA((acesso.*le)(local, &dados, resto...));
    talvo = dados.GetDados().*campo;
    return S_OK;
}

// Also serves as the projection for the exact match in GetPonteiroProdutoServicoCF, so the three
// parts must keep the order in which the filter there takes them from grade.
GradeERP GradeDe(const CCFDadosProdutoServico& produto) {
    const auto& reg = produto.GetDados();
    return {reg.usPonteiroTalvoItemGrade1, reg.usPonteiroTalvoItemGrade2, reg.usPonteiroTalvoItemGrade3};
}

}  // namespace

HRESULT CPonteirosTalvo::GetPonteiroFilialCF(uint32_t talvo, uint32_t& local) {
    // The braced filter compiles because the template takes its type from the search method and
    // not from this argument. Of the searches here, the two for branches are the ones that set
    // cDesconsiderarUsuario.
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
    // The trailing kCabecalho is forwarded to the search as its last argument. The header is
    // enough, since a single key is taken from the record.
    return Busca(talvo, local, &_REG_CF_CONDICAO_PAGAMENTOPS::ulPonteiroCondicaoPagto, m_acesso,
                 &CCFAcesso::BuscaCondicaoPagto, {.ulPonteiroTalvoCondicaoPagto = talvo}, kCabecalho);
}

// Among the printers of the branches that the service's user may see.
HRESULT CPonteirosTalvo::GetPonteiroEmissorCF(uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_EMISSOR_ECFPS::ulPonteiroECF, m_acesso, &CCFAcesso::BuscaEmissorECF,
                 {.ulPonteiroTalvoECF = talvo}, kCabecalho);
}

HRESULT CPonteirosTalvo::GetPonteiroEquipamentoCF(uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_EQUIPAMENTOPS::ulPonteiroEquipamento, m_acesso, &CCFAcesso::BuscaEquipamentos,
                 {.ulPonteiroTalvoEquipamento = talvo});
}

HRESULT CPonteirosTalvo::GetPonteiroTabelaPrecoCF(uint8_t tipo, uint32_t talvo, uint32_t& local) {
    // The type goes into the filter beside the key, so price tables of products and of services
    // are told apart.
    return Busca(talvo, local, &_REG_CF_TABELA_PRECOPS::ulPonteiroTabelaPreco, m_acesso, &CCFAcesso::BuscaTabelasPreco,
                 {.ulPonteiroTalvoTabelaPreco = talvo, .cTipoProdutoServico = tipo}, kCabecalho);
}

HRESULT CPonteirosTalvo::GetPonteiroMarcaModeloCF(uint8_t tipo, uint32_t talvo, uint32_t& local) {
    return Busca(talvo, local, &_REG_CF_MARCA_MODELOPS::ulPonteiroMarcaModelo, m_acesso, &CCFAcesso::BuscaMarcaModelo,
                 {.ulPonteiroTalvoMarcaModelo = talvo, .ucTipoMarcaModelo = tipo});
}

HRESULT CPonteirosTalvo::GetPonteiroProdutoServicoCF(uint8_t tipo, uint32_t talvo, const GradeERP& grade,
                                                     uint32_t& local) {
    // Does not use Busca, which would take the first hit. For grade {5, 0, 0} the search may
    // return {5, 7, 0} ahead of {5, 0, 0}; comparing all three parts skips the former. If no exact
    // match is among the hits, local stays 0 with S_OK.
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

bool CPonteirosTalvo::GetPonteiroFilialTalvo(uint32_t local, uint32_t& talvo) {
    return Achado(local, talvo, &_REG_CF_FILIALPS::ulPonteiroTalvoFilial, m_acesso, &CCFAcesso::BuscaFiliais,
                  {.ulPonteiroFilial = local, .cDesconsiderarUsuario = 1});
}

bool CPonteirosTalvo::GetPonteiroClienteTalvo(uint32_t local, uint32_t& talvo) {
    return Achado(local, talvo, &_REG_CF_CLIENTEPS::ulPonteiroTalvoCliente, m_acesso, &CCFAcesso::BuscaClientes,
                  {.ulPonteiroCliente = local});
}

bool CPonteirosTalvo::GetPonteiroVendedorTalvo(uint32_t local, uint32_t& talvo) {
    return Achado(local, talvo, &_REG_CF_VENDEDORPS::ulPonteiroTalvoVendedor, m_acesso, &CCFAcesso::BuscaVendedores,
                  {.ulPonteiroVendedor = local});
}

bool CPonteirosTalvo::GetPonteiroFormaPagtoTalvo(uint32_t local, uint32_t& talvo) {
    return Achado(local, talvo, &_REG_CF_FORMA_PAGAMENTOPS::ulPonteiroTalvoFormaPagto, m_acesso,
                  &CCFAcesso::BuscaFormasPagto, {.ulPonteiroFormaPagto = local});
}

bool CPonteirosTalvo::GetPonteiroCondicaoPagtoTalvo(uint32_t local, uint32_t& talvo) {
    return Achado(local, talvo, &_REG_CF_CONDICAO_PAGAMENTOPS::ulPonteiroTalvoCondicaoPagto, m_acesso,
                  &CCFAcesso::BuscaCondicaoPagto, {.ulPonteiroFormaPagto = local}, kCabecalho);
}

bool CPonteirosTalvo::GetPonteiroTabelaPrecoTalvo(uint32_t local, uint32_t& talvo) {
    return Achado(local, talvo, &_REG_CF_TABELA_PRECOPS::ulPonteiroTalvoTabelaPreco, m_acesso,
                  &CCFAcesso::BuscaTabelasPreco, {.ulPonteiroTabelaPreco = local}, kCabecalho);
}

bool CPonteirosTalvo::GetPonteiroProdutoServicoTalvo(uint32_t local, uint32_t& talvo, GradeERP& grade) {
    // Both outputs are cleared before anything can fail, so on false the caller has 0 and an empty
    // grade, also for a local key of 0.
    talvo = 0;
    grade = {};
    CCFArray<CCFDadosProdutoServico> achados;
    if (local == 0 ||
        m_acesso.BuscaProdutoServico({.ulPonteiroProdutoServicoChave = local}, &achados, LeituraProduto::Cabecalho) !=
            S_OK ||
        achados.IsEmpty())
        return false;
    talvo = achados[0].GetDados().ulPonteiroTalvoProdutoServico;
    grade = GradeDe(achados[0]);
    return true;
}

bool CPonteirosTalvo::GetPonteiroEquipamentoTalvo(uint32_t local, uint32_t& talvo) {
    return Lido(local, talvo, &_REG_CF_EQUIPAMENTOPS::ulPonteiroTalvoEquipamento, m_acesso, &CCFAcesso::LeEquipamento);
}

bool CPonteirosTalvo::GetPonteiroMarcaModeloTalvo(uint32_t local, uint32_t& talvo) {
    return Lido(local, talvo, &_REG_CF_MARCA_MODELOPS::ulPonteiroTalvoMarcaModelo, m_acesso, &CCFAcesso::LeMarcaModelo);
}

HRESULT CPonteirosTalvo::LeTalvoFilial(uint32_t local, uint32_t& talvo) {
    // Answers the same question as GetPonteiroFilialTalvo, but a failed read reaches the caller as
    // an HRESULT, which lets a coupon stop instead of going out with a branch of 0.
    return Le(local, talvo, &_REG_CF_FILIALPS::ulPonteiroTalvoFilial, m_acesso, &CCFBufferDados::LeBufferFilial);
}

HRESULT CPonteirosTalvo::LeTalvoCliente(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_CLIENTEPS::ulPonteiroTalvoCliente, m_acesso, &CCFBufferDados::LeBufferCliente);
}

HRESULT CPonteirosTalvo::LeTalvoVendedor(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_VENDEDORPS::ulPonteiroTalvoVendedor, m_acesso, &CCFBufferDados::LeBufferVendedor);
}

HRESULT CPonteirosTalvo::LeTalvoFormaPagto(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_FORMA_PAGAMENTOPS::ulPonteiroTalvoFormaPagto, m_acesso,
              &CCFBufferDados::LeBufferFormaPagto);
}

HRESULT CPonteirosTalvo::LeTalvoCondicaoPagto(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_CONDICAO_PAGAMENTOPS::ulPonteiroTalvoCondicaoPagto, m_acesso,
              &CCFBufferDados::LeBufferCondicaoPagto, kCabecalho);
}

HRESULT CPonteirosTalvo::LeTalvoTabelaPreco(uint32_t local, uint32_t& talvo) {
    return Le(local, talvo, &_REG_CF_TABELA_PRECOPS::ulPonteiroTalvoTabelaPreco, m_acesso,
              &CCFBufferDados::LeBufferTabelaPreco, kCabecalho);
}

HRESULT CPonteirosTalvo::LeTalvoEmissor(uint32_t local, uint32_t& talvo, uint16_t& filialTalvo) {
    CCFDadosEmissorECF emissor;
    // Unlike Le, this writes its outputs even when the read fails, so check the HRESULT before
    // using them. With a key of 0 the read is skipped and both outputs come from a newly
    // constructed record.
    const HRESULT hr = local != 0 ? m_acesso.LeBufferEmissorECF(local, &emissor, kCabecalho) : S_OK;
    talvo = emissor.GetDados().ulPonteiroTalvoECF;
    filialTalvo = static_cast<uint16_t>(emissor.GetDados().ulPonteiroTalvoFilial);
    return hr;
}

HRESULT CPonteirosTalvo::LeTalvoProdutoServico(uint32_t local, uint32_t& talvo, GradeERP& grade) {
    CCFDadosProdutoServico produto;
    // One read supplies the key and the grade together, which Le cannot do, as it copies a single
    // field. The outputs are written after a failure here too.
    const HRESULT hr = local != 0 ? m_acesso.LeBufferProdutoServico(local, &produto, LeituraProduto::Cabecalho) : S_OK;
    talvo = produto.GetDados().ulPonteiroTalvoProdutoServico;
    grade = GradeDe(produto);
    return hr;
}

uint32_t ReferenciaDoPVDAV(uint64_t chave) {
    // The period holds year and month as one number, so 202403 becomes 202403 * 100 + 1 =
    // 20240301, the first of that month, from which CCFDataEx derives a month serial. A period of
    // 0 has no such date and is kept as serial 0.
    const uint32_t mes = CCFChaveComposta::GetPeriodo(chave);
    // The serial takes the low kBitsMesReferencia bits and the position the bits above them. The
    // OR keeps them apart only while the serial fits its bits, and the reference can be turned
    // back into the key only if the shifted position fits in 32 bits.
    return CCFChaveComposta::GetPosicao(chave) << kBitsMesReferencia |
           (mes != 0 ? CCFDataEx(mes * 100 + 1).GetMesAnoSerial() : 0);
}

// Inverse of ReferenciaDoPVDAV: the remainder isolates the month serial in the low bits and the
// shift recovers the position. A serial of 0 sets no month, matching the case of a zero period
// there.
uint64_t ChaveDoPVDAV(uint32_t referencia) {
    CCFDataEx mes;
    if (const uint16_t serial = referencia % (1 << kBitsMesReferencia); serial != 0)
        mes.SetMesAnoSerial(serial);
    // Dividing the date by 100 drops the day, so 20240301 becomes the period 202403 again.
    return CCFChaveComposta::DoPVDAV(mes.GetData() / 100, referencia >> kBitsMesReferencia);
}
