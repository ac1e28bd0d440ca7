/*
 * Lists the coupons chosen by the filter, with their items, as records and detail lines for a
 * report generator. CarregaDados works out which field groups were chosen, then has ParaCadaCupom
 * hand the coupons over to AdicionaCupom, which fills the members and calls AdicionaLinha.
 * AdicionaCampo and AdicionaCampoSubordinado turn those members into field values through two
 * constant tables keyed by field number. The members are the state both halves share, so they must
 * hold the right coupon and item before a line is added and be cleared in between.
 */
#include "erp/relatorios/CFRelatorioCuponsEmitidos.h"

#include "base/text/Descricoes.h"
#include "data/access/CFBufferDados.h"
#include "data/records/pvdav/ConsultaPVDAV.h"
#include "data/records/relatorios/CFDadosFiltroRel.h"
#include "erp/relatorios/FormatosRelatorio.h"
#include "erp/relatorios/LeituraCupons.h"

using namespace relatorio;

namespace {

namespace TC = TipoCampoRelatorio;

// What the functions of the coupon table read. They capture nothing, so whatever a field needs has
// to arrive through this argument. It holds references into the report's members and is built anew
// for each AdicionaCampo call.
struct Documento {
    const DocumentoRelatorio& d;
    const _REG_CF_PVDAVPS& pvdav;
    const _REG_CF_CUPOMPS& c() const { return d.cupom.GetDados(); }
};
struct Item {
    const _REG_CF_CUPOM_ITEMPS& item;
    const CCFDadosProdutoServico& produto;
    const _REG_CF_UNIDADE_MEDIDAPS& unidade;
    const _REG_CF_PRODUTO_SERVICOPS& p() const { return produto.GetDados(); }
};

constexpr uint8_t kCupomCancelado = 2;

// Change is what was received beyond the amount due: 50.00 received against 42.30 gives 7.70. A
// cancelled coupon shows zero, whatever amounts it still carries.
std::string Troco(const _REG_CF_CUPOMPS& c) {
    return Valor(c.cSituacao == kCupomCancelado ? 0 : c.vVlrTotalRecebido - c.vVlrTotalAPagar);
}

// A combined value of zero leaves the field empty instead of showing a formatted zero. This also
// covers a coupon for which AdicionaCupom left m_pvdav cleared.
std::string DocumentoQueGerou(const _REG_CF_PVDAVPS& p) {
    const uint32_t ponteiro = (p.ulPonteiroQuemGerou << 12) | (p.ulMesAnoQuemGerou & 0xFFFF);
    return ponteiro == 0 ? std::string() : FormataPonteiroMesAno(ponteiro);
}

// "8471.30.12" from "84713012".
std::string NCM(std::string_view ncm) {
    std::string texto(ncm);
    if (texto.size() > 4)
        texto.insert(4, ".");
    // This test counts the point just inserted. "84713012" is by now "8471.3012", 9 characters,
    // and becomes "8471.30.12"; "847130" is "8471.30", exactly 7, and gets no trailing point;
    // "8471" or an empty code passes both tests unchanged.
    if (texto.size() > 7)
        texto.insert(7, ".");
    return texto;
}

// Each row gives a field's number, kind, width and the function that makes its text. The functions
// only format what the members already hold: a row that draws on another register also needs its
// number in a range of VerificaCamposEscolhidos, or the register is not read for it.
constexpr CampoRelatorio<Documento> kCamposCupom[] = {
    {101, TC::Texto, 8, [](const Documento& d) { return Digitos(d.c().ulNumeroCOO, 6); }},
    {102, TC::Texto, 8, [](const Documento& d) { return Digitos(d.c().ulNumeroCCF, 6); }},
    {103, TC::Data, 12, [](const Documento& d) { return Data(d.c().ulDataEmissao); }},
    {104, TC::Texto, 12, [](const Documento& d) { return Hora(d.c().ulHoraEmissao); }},
    {105, TC::Data, 12, [](const Documento& d) { return Data(d.c().ulDataMovimentacao); }},
    {106, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.d.vendedor.GetDados().szCodigo); }},
    {107, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.vendedor.GetDados().szNome); }},
    {108, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.d.filial.GetDados().szCodigo); }},
    {109, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.filial.GetDados().szNomeFantasia); }},
    {110, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.d.cliente.GetDados().szCodigo); }},
    {111, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.cliente.GetDados().szNome); }},
    {112, TC::Texto, 20, [](const Documento& d) { return TextoDe(d.d.cliente.GetDados().szCnpjCpf); }},
    {113, TC::Texto, 2, [](const Documento& d) { return GetSiglaTipoPessoa(d.d.cliente.GetDados().cTipoPessoa); }},
    {114, TC::Texto, 42, [](const Documento& d) { return TextoDe(d.d.cliente.GetDados().szEndereco); }},
    {115, TC::Texto, 42, [](const Documento& d) { return TextoDe(d.d.cliente.GetDados().szNomeCidade); }},
    {116, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.d.tabelaProduto.GetDados().szCodigoTabelaPreco); }},
    {117, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.tabelaProduto.GetDados().szNomeTabelaPreco); }},
    {118, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.d.tabelaServico.GetDados().szCodigoTabelaPreco); }},
    {119, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.tabelaServico.GetDados().szNomeTabelaPreco); }},
    {120, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalRecebido); }},
    {121, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalAPagar); }},
    {122, TC::Valor, 16, [](const Documento& d) { return Troco(d.c()); }},
    {123, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrDescontoEspecial); }},
    {124, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrDescontoCondicaoPgto); }},
    {125, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrAcrescimosCondicaoPagto); }},
    {126, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalItens); }},
    {127, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalDescontosItens); }},
    {128, TC::Valor, 16, [](const Documento& d) { return Valor(d.c().vVlrTotalAcrescimosItens); }},
    {129, TC::Texto, 12, [](const Documento& d) { return GetDescricaoSituacaoCupom(d.c().cSituacao); }},
    {130, TC::Texto, 26, [](const Documento& d) { return TextoDe(d.d.ecf.GetDados().szCodigo); }},
    {131, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.ecf.GetDados().szMarca); }},
    {132, TC::Texto, 200, [](const Documento& d) { return TextoDe(d.d.ecf.GetDados().szModelo); }},
    {133, TC::Texto, 12, [](const Documento& d) { return GetDescricaoOrigemVenda(d.c().cTipoOrigem); }},
    {134, TC::Texto, 12, [](const Documento& d) { return TextoDe(d.d.condicao.GetDados().szCodigo); }},
    {135, TC::Texto, 52, [](const Documento& d) { return TextoDe(d.d.condicao.GetDados().szNome); }},
    // Cut to its width, as the generator has always taken it.
    {136, TC::Texto, 11, [](const Documento& d) { return DocumentoQueGerou(d.pvdav); }},
    {137, TC::Texto, 15, [](const Documento& d) { return TextoDe(d.d.usuario.GetDados().szApelido); }},
    {138, TC::Texto, 40, [](const Documento& d) { return TextoDe(d.d.usuario.GetDados().szNome); }},
};

// 228, the ERP's code, needs the connection and is sent apart.
constexpr CampoRelatorio<Item> kCamposItem[] = {
    {201, TC::Texto, 6, [](const Item& i) { return Digitos(i.item.ulNumeroItem, 4); }},
    {202, TC::Texto, 26, [](const Item& i) { return TextoDe(i.p().szCodigoProdutoServico); }},
    {203, TC::Texto, 200, [](const Item& i) { return i.produto.GetNomeProdutoServico(); }},
    {204, TC::Texto, 4, [](const Item& i) { return TextoDe(i.unidade.szCodigo); }},
    {205, TC::Quantidade, 16, [](const Item& i) { return Valor(i.item.vQuantidade, i.unidade.cCasasDecimais); }},
    {206, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrUnitario); }},
    {207, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrDescontoUnitario); }},
    {208, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrAcrescimoUnitario); }},
    {209, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrTotalDesconto); }},
    {210, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrTotalAcrescimo); }},
    {211, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrDescontoRateio); }},
    {212, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrAcrescimoRateio); }},
    {213, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vAliquota); }},
    {214, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrAliquota); }},
    {215, TC::Texto, 2, [](const Item& i) { return Caractere(static_cast<char>(i.item.cSituacaoTributaria)); }},
    {216, TC::Texto, 6, [](const Item& i) { return TextoDe(i.item.szCodigoSituacaoTributaria); }},
    {217, TC::Texto, 12, [](const Item& i) { return GetDescricaoSituacaoItem(i.item.cSituacaoItem); }},
    {218, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrFinalItem); }},
    {219, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrTotalItem); }},
    {220, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vVlrIPI); }},
    {221, TC::Quantidade, 16, [](const Item& i) { return Valor(i.item.vVlrPis, 4); }},
    {222, TC::Quantidade, 16, [](const Item& i) { return Valor(i.item.vVlrCofins, 4); }},
    {223, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vFatorIncidenciaPis); }},
    {224, TC::Valor, 16, [](const Item& i) { return Valor(i.item.vFatorIncidenciaCofins); }},
    {225, TC::Texto, 6, [](const Item& i) { return TextoDe(i.item.szCodigoTributacaoSaidaIPI); }},
    {226, TC::Texto, 10,
     [](const Item& i) { return GetDescricaoTipoProdutoServico(static_cast<char>(i.item.cTipoProdutoServico)); }},
    {227, TC::Texto, 16, [](const Item& i) { return NCM(VeCampo(i.p().szCodigoNCM)); }},
    {229, TC::Texto, 200, [](const Item& i) { return i.produto.GetNomeProdutoServicoSemGrade(); }},
    {230, TC::Texto, 6, [](const Item& i) { return Numero(i.item.usCSTPIS); }},
    {231, TC::Texto, 6, [](const Item& i) { return Numero(i.item.usCSTCOFINS); }},
    {232, TC::Texto, 8, [](const Item& i) { return TextoDe(i.item.szCodigoCFOP); }},
    {233, TC::Texto, 4, [](const Item& i) { return TextoDe(i.item.szCodigoCSOSN); }},
    {234, TC::Texto, 4, [](const Item& i) { return GetDescricaoSimNao(i.item.cIntegradoEstoque != 0); }},
    {235, TC::Texto, 30, [](const Item& i) { return TextoDe(i.p().szClassificacao); }},
};
constexpr uint16_t kCodigoERP = 228, kLarguraCodigoERP = 26;

constexpr uint32_t kLeitura = LeituraCupom::Cabecalho | LeituraCupom::Itens | LeituraCupom::DadosCliente;
// Ties the combination to its numeric value, so a changed flag stops the build here instead of
// silently changing what is read.
static_assert(kLeitura == 515);

}  // namespace

// Sets one flag per group of fields, so that AdicionaCupom and m_documento.Le read just the
// registers that will be shown. The flags only accumulate while the chosen fields are walked,
// hence the reset at the top: without it a second run would keep the groups of the first.
HRESULT CCFRelatorioCuponsEmitidos::VerificaCamposEscolhidos() {
    m_grupos = {};
    m_campoCondicao = m_campoPVDAV = m_camposItem = false;
    const auto entre = [](uint16_t campo, uint16_t de, uint16_t ate) { return campo >= de && campo <= ate; };
    CF_RETORNA_SE_FALHA(ParaCadaCampoEscolhido([&](uint16_t campo) {
        m_grupos.vendedor |= entre(campo, 106, 107);
        m_grupos.filial |= entre(campo, 108, 109);
        m_grupos.cliente |= entre(campo, 110, 115);
        m_grupos.tabelaProduto |= entre(campo, 116, 117);
        m_grupos.tabelaServico |= entre(campo, 118, 119);
        m_grupos.ecf |= entre(campo, 130, 132);
        m_campoCondicao |= entre(campo, 134, 135);
        m_campoPVDAV |= campo == 136;
        m_grupos.usuario |= entre(campo, 137, 138);
        // Must agree with EhCampoSubordinado, which draws the same line at 200.
        m_camposItem |= campo > 200;
    }));
    SetCamposSubordinadosEscolhidos(m_camposItem);
    return S_OK;
}

HRESULT CCFRelatorioCuponsEmitidos::CarregaDados() {
    SetModoLote(false);
    CF_RETORNA_SE_FALHA(VerificaCamposEscolhidos());

    const auto& f = static_cast<const CCFDadosFiltroRelCuponsEmitidos*>(GetFiltro())->GetDados();
    CF_RETORNA_SE_FALHA(m_filtroItens.Carrega(*GetConexoes(), f.cDesconsiderarDemaisItens != 0, f.ulPonteiroProduto,
                                              f.ulPonteiroServico, f.ulPonteiroClasseProduto,
                                              f.ulPonteiroClasseServico));
    // The payments are read only for fields 134 and 135, because AdicionaCupom finds the payment
    // condition in the coupon's first payment.
    return ParaCadaCupom(*GetConexoes(), FiltroCupons(f),
                         m_campoCondicao ? kLeitura | LeituraCupom::Pagamentos : kLeitura,
                         [&](const CCFDadosCupom& cupom) { return AdicionaCupom(cupom); });
}

// Clears the coupon's side of a line. It is kept apart from LimpaItem because a detail line drops
// the coupon but still needs an item.
void CCFRelatorioCuponsEmitidos::LimpaDados() {
    m_documento.Limpa();
    m_pvdav.Limpar();
}

// Product and unit are read only where there is a pointer to them, so without this an item lacking
// either would show those of the item before.
void CCFRelatorioCuponsEmitidos::LimpaItem() {
    m_item.Limpar();
    m_produto.Limpar();
    m_unidade.Limpar();
}

// Adds the lines of one coupon. With three items of which the filter rejects the second, the first
// goes out in the record and the third as a detail line. If no item field was chosen, the coupon
// has no items or the filter rejects them all, the coupon still gets one line, with empty item
// fields.
HRESULT CCFRelatorioCuponsEmitidos::AdicionaCupom(const CCFDadosCupom& cupom) {
    LimpaDados();
    m_documento.usuario.Limpar();
    LimpaItem();
    // The coupon before may have ended in detail mode; the first line of this one must be a
    // record.
    SetModoLinhaSubordinada(false);
    CCFBufferDados& conexoes = *GetConexoes();
    CF_RETORNA_SE_FALHA(m_documento.Le(conexoes, cupom, m_grupos));
    // Only the first payment is looked at, so a coupon paid under several conditions shows the
    // first one's. With a zero pointer nothing is read and the condition's fields stay empty.
    if (m_campoCondicao && cupom.GetQuantidadePagamento() > 0) {
        const uint32_t condicao = cupom.GetRefPagamento(0).GetDados().ulPonteiroCondicaoPagamento;
        if (condicao != 0)
            CF_RETORNA_SE_FALHA(conexoes.LeBufferCondicaoPagto(condicao, &m_documento.condicao, 1));
    }
    // A key of zero is not searched for. A key that finds nothing is no error either: m_pvdav
    // stays cleared and field 136 comes out empty.
    if (const uint64_t chave = cupom.GetDados().ulChaveCompostaPVDAV; m_campoPVDAV && chave != 0) {
        CCFArray<CCFDadosPVDAV> encontrados;
        CF_RETORNA_SE_FALHA(conexoes.LePonteirosPVDAV({&chave, 1}, &encontrados, 1));
        if (!encontrados.IsEmpty())
            m_pvdav = encontrados[0];
    }

    // Tells whether a line has gone out, which the item's position cannot: when the filter rejects
    // the first item, the second one must still go into the record.
    bool emitido = false;
    if (m_camposItem) {
        for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
            // Without detail lines this block is skipped, m_documento keeps its contents and each
            // further item repeats the coupon. The loop walks the parameter's items, not those of
            // the member being cleared.
            if (emitido && GetUtilizaLinhaSubordinada()) {
                LimpaDados();
                SetModoLinhaSubordinada(true);
            }
            if (m_filtroItens.ItemDesconsiderado(item.GetDados()))
                continue;
            LimpaItem();
            m_item = item;
            const _REG_CF_CUPOM_ITEMPS& i = item.GetDados();
            if (i.ulPonteiroProdutoServicoChave != 0)
                CF_RETORNA_SE_FALHA(conexoes.LeBufferProdutoServico(i.ulPonteiroProdutoServicoChave, &m_produto, 1));
            // The unit comes from the product, so this has to follow the product's read; an item
            // without a product has no unit.
            if (const uint32_t unidade = m_produto.GetDados().ulPonteiroUnidadeMedida; unidade != 0)
                CF_RETORNA_SE_FALHA(conexoes.LeBufferUnidadeMedida(unidade, &m_unidade));
            CF_RETORNA_SE_FALHA(AdicionaLinha());
            emitido = true;
        }
    }
    return emitido ? S_OK : AdicionaLinha();
}

HRESULT CCFRelatorioCuponsEmitidos::AdicionaCampo(uint16_t campo, int32_t) {
    return AdicionaDaTabela<Documento>(kCamposCupom, campo, {m_documento, m_pvdav.GetDados()});
}

HRESULT CCFRelatorioCuponsEmitidos::AdicionaCampoSubordinado(uint16_t campo, int32_t) {
    // A record field is empty in a detail line, and keeps its kind.
    if (!EhCampoSubordinado(campo))
        return AdicionaVazio(campo, TipoNaTabela<Documento>(kCamposCupom, campo));
    if (campo == kCodigoERP) {
        // An item without a product gets an empty code and no call is made. Otherwise the code is
        // asked for with today's date, not the coupon's.
        const std::string codigo =
            m_item.GetDados().ulPonteiroProdutoServicoChave == 0
                ? std::string()
                : m_produto.GetCodigoProdutoServicoTalvo(GetConexoes(), CCFDataEx::Hoje().GetData());
        return AdicionaString(campo, codigo, kLarguraCodigoERP, TC::Texto);
    }
    return AdicionaDaTabela<Item>(kCamposItem, campo, {m_item.GetDados(), m_produto, m_unidade.GetDados()});
}
