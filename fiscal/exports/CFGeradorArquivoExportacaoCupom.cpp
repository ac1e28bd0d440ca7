/*
 * Turns fiscal coupons into delimited text lines whose columns come from a configured layout.
 * CriaTipoLeitura sorts the layout's fields into three column lists and works out which parts of
 * the records must be read. CarregaDados depends on that result to fetch the coupons, and
 * GerarDados then walks each coupon, its items and its payments, writing line by line through the
 * AdicionaLinha overloads. For payments, DistribuiValores has to run before the lines of a form,
 * because it leaves the settled amounts in a member that those lines read. A failed read stops the
 * walk and comes back as false.
 */
#include "fiscal/exports/CFGeradorArquivoExportacaoCupom.h"

#include "base/Codigos.h"
#include "base/text/Descricoes.h"
#include "base/text/LimpezaTexto.h"
#include "base/text/Texto.h"
#include "data/access/CFBufferDados.h"
#include "data/records/cadastro/CFDadosCliente.h"
#include "data/records/cadastro/CFDadosCondicaoPagto.h"
#include "data/records/cadastro/CFDadosEmissorECF.h"
#include "data/records/cadastro/CFDadosFormaPagto.h"
#include "data/records/cadastro/CFDadosVendedor.h"
#include "data/records/cadastro/LeituraCadastro.h"
#include "data/records/cupom/ConsultaCupom.h"
#include "data/records/empresa/CFDadosFilial.h"
#include "data/records/produto/CFDadosProdutoServico.h"
#include "data/records/produto/CFDadosTabelaPreco.h"
#include "data/records/produto/CFDadosUnidadeMedida.h"
#include "data/records/produto/LeituraProduto.h"
#include "fiscal/paf/CFLinhas.h"
#include "fiscal/paf/CamposPAF.h"
#include "fiscal/paf/Leituras.h"
#include "fiscal/paf/MsgPAF.h"

namespace {

namespace Campo = CampoExportacaoCupom;
using Extra = CCFGeradorArquivoExportacaoCupom::LeituraExtra;

// Each letter is used twice, as the first column of its line and as the first argument of
// AdicionaPronta, so both uses take it from the same constant.
constexpr std::string_view kLetraCupom = "C";
constexpr std::string_view kLetraItem = "I";
constexpr std::string_view kLetraPagamento = "P";

// Which of the three column lists a field goes to, and so the kind of line it is printed on.
enum class Lista { Cupom, Item, Pagamento };

// The answer for one field: its line, then LeituraCupom, LeituraProduto and LeituraExtra bits. The
// bits of all the fields are later joined with OR, so a zero means only that this field asks for
// nothing more.
struct Necessidade {
    Lista lista;
    uint32_t cupom;
    uint16_t produto = 0;
    uint8_t extras = 0;
};

// What each field needs read, and which line it belongs to.
Necessidade NecessidadeDoCampo(uint32_t campo) {
    using namespace LeituraCupom;
    // A payment field asks for all four parts: the forms hold the entries, the entries name an
    // instalment by its index, and the instalments hold the amount due and the due date.
    // FormasPagamento is also the bit that AdicionaLinha tests before writing a payment line, so
    // without it here those lines would vanish.
    constexpr uint32_t kPagamentos = Pagamentos | Parcelas | FormasPagamento | IndicesParcela;
    // Cabecalho goes along with Codigos because AdicionaLinha reads the product only when the
    // Cabecalho bit is set. Codigos alone would leave the code columns without data.
    constexpr uint16_t kProdutoECodigos = LeituraProduto::Cabecalho | LeituraProduto::Codigos;
    switch (campo) {
        case Campo::MD5Emissor: return {Lista::Cupom, Cabecalho | MD5Emissor};
        case Campo::CodigoFilial:
        case Campo::CNPJFilial: return {Lista::Cupom, Cabecalho, 0, Extra::Filial};
        case Campo::NumeroCaixaECF:
        case Campo::CodigoECF:
        case Campo::NumeroSerialECF: return {Lista::Cupom, Cabecalho, 0, Extra::EmissorECF};
        case Campo::CodigoTabPrecoProduto: return {Lista::Cupom, Cabecalho, 0, Extra::TabelaPrecoProduto};
        case Campo::CodigoTabPrecoServico: return {Lista::Cupom, Cabecalho, 0, Extra::TabelaPrecoServico};
        case Campo::CodigoVendedor: return {Lista::Cupom, Cabecalho, 0, Extra::Vendedor};
        case Campo::CodigoCliente: return {Lista::Cupom, Cabecalho, 0, Extra::Cliente};
        // These four come from the customer data kept with the coupon, whereas CodigoCliente above
        // needs the customer's own record and therefore an extra read.
        case Campo::CpfCnpjCliente:
        case Campo::TipoPessoaCliente:
        case Campo::ClienteExterior:
        case Campo::NomeCliente: return {Lista::Cupom, Cabecalho | DadosCliente};
        // Asks for Pagamentos without FormasPagamento, so showing the payment condition on the
        // coupon line does not bring in payment lines by itself.
        case Campo::CodigoCondicaoPagto:
        case Campo::NomeCondicaoPagto: return {Lista::Cupom, Cabecalho | Pagamentos};
        case Campo::ItemComplemento: return {Lista::Item, Itens | Complementos};
        case Campo::ProdutoCodigo:
        case Campo::ProdutoCodigoReferencia:
        case Campo::ProdutoCodigoBarras:
        case Campo::ProdutoCodigoGTIN: return {Lista::Item, Itens, kProdutoECodigos};
        case Campo::ProdutoCodigoUnidadeMedida:
            // The unit is reached through a pointer held by the product, so the product has to be
            // read as well.
            return {Lista::Item, Itens, LeituraProduto::Cabecalho, Extra::UnidadeMedida};
        case Campo::PagamentoCodigo:
        case Campo::PagamentoDescricao: return {Lista::Pagamento, kPagamentos, 0, Extra::FormaPagamento};
        default: break;
    }
    // The remaining fields are placed by the numeric order of their codes: below ItemQuantidade is
    // the coupon, from there up to ProdutoCodigo the item, from there up to PagamentoCodigo the
    // item's product, and the rest the payment. A new code must fall inside the right range or get
    // its own case above, otherwise its column moves to another kind of line.
    if (campo < Campo::ItemQuantidade)
        return {Lista::Cupom, Cabecalho};
    if (campo < Campo::ProdutoCodigo)
        return {Lista::Item, Itens};
    if (campo < Campo::PagamentoCodigo)
        return {Lista::Item, Itens, LeituraProduto::Cabecalho};
    // Any code that got this far counts as a payment field, which is why CriaTipoLeitura drops
    // codes beyond the last one before calling.
    return {Lista::Pagamento, kPagamentos};
}

// A coupon without a seller, a customer or a price table names position 0, which holds the table's header: it stands
// for an empty record.
template <class Dados>
HRESULT LeSeHouver(uint32_t ponteiro, Dados* dados, auto leitura) {
    // For position 0 the read is not called and `dados` keeps the state the caller gave it, so
    // callers pass a freshly made record. The result is still success: a coupon without a seller
    // gets its column from the empty record instead of stopping the export.
    return ponteiro == 0 ? S_OK : leitura(ponteiro, dados);
}

}  // namespace

// Goes through the layout once and joins what its fields need, so a part shared by several columns
// is asked for once. The lists keep the layout's order, which becomes the column order within each
// kind of line. For a layout of NumeroCOO, ItemNumero and DataEmissao, the coupon list gets the
// first and third, the item list gets the second, and the payment list stays empty.
std::unique_ptr<CCFGeradorArquivoExportacaoBase::REG_LEITURA_BASE> CCFGeradorArquivoExportacaoCupom::CriaTipoLeitura() {
    auto leitura = std::make_unique<REG_LEITURA_CUPOM>();
    // The lists are members and outlive the call; if they were not emptied, a second call would
    // repeat the columns of the first.
    m_camposCupom.clear();
    m_camposItem.clear();
    m_camposPagamento.clear();
    for (const CCFDadosExportacaoCampo& campo : m_pExportacao->GetRefListaCampo()) {
        // A code above the last payment field asks for no read and gets no column, not even an
        // empty one.
        if (campo.GetCampo() > Campo::PagamentoDataVencimentoParcela)
            continue;
        const Necessidade necessidade = NecessidadeDoCampo(campo.GetCampo());
        leitura->ulTipoLeituraCupom |= necessidade.cupom;
        leitura->usTipoLeituraProduto |= necessidade.produto;
        leitura->ucLeiturasExtras |= necessidade.extras;
        switch (necessidade.lista) {
            case Lista::Cupom: m_camposCupom.push_back(campo); break;
            case Lista::Item: m_camposItem.push_back(campo); break;
            case Lista::Pagamento: m_camposPagamento.push_back(campo); break;
        }
    }
    return leitura;
}

// Finds the positions of the matching coupons, then reads them. The result of CriaTipoLeitura must
// already be in m_pTipoLeitura, because its bits decide which parts of the coupons are loaded.
// Coupons from an earlier run are dropped first.
bool CCFGeradorArquivoExportacaoCupom::CarregaDados(const REG_PARAMETROS_BASE* parametros) {
    m_cupons.RemoveAll();
    // The general `ulPonteiro` of the parameters means the printer here; the product export uses
    // the same member for its price table.
    const _REG_CF_FILTRO_CUPOMPS filtro{.ulPonteiroEmissorECF = parametros->ulPonteiro,
                                        .ulDataMovimentacaoInicial = parametros->ulDataInicial,
                                        .ulDataMovimentacaoFinal = parametros->ulDataFinal,
                                        .ulPonteiroFilial = parametros->ulPonteiroFilial};
    CCFBufferDados& dados = *GetConexoes();
    CCFDono<_REG_CF_LISTA_POSICAO_CUPOMPS> posicoes;
    // The order matters: the second call reads the list that the first one fills, and && skips it
    // when the search fails.
    return Succeeded(dados.BuscaPonteirosCupomFiscal(filtro, &posicoes)) &&
           Succeeded(dados.LePonteirosCupomFiscal(LeLista(posicoes, &_REG_CF_LISTA_POSICAO_CUPOMPS::pLista), &m_cupons,
                                                  Leitura().ulTipoLeituraCupom));
}

// Writes a coupon's line, then those of its items, then those of its payments. Item and payment
// lines have no coupon columns, so their place after the coupon's line is what ties them to it. On
// a failure the lines already added stay in `linhas`, and the caller learns of it only through the
// false result.
bool CCFGeradorArquivoExportacaoCupom::GerarDados(CCFLinhas* linhas) {
    for (const CCFDadosCupom& cupom : m_cupons) {
        if (!AdicionaLinha(cupom, linhas))
            return false;
        for (const CCFDadosCupomItem& item : cupom.GetRefListaItem()) {
            if (!AdicionaLinha(item, linhas))
                return false;
        }
        for (const CCFDadosCupomPagamento& pagamento : cupom.GetRefListaPagamento()) {
            // Instalment indices start again at 0 in each payment, so what the previous payment
            // left over must go. The map starts with the full value of each instalment and is then
            // shared by all the forms of this payment, which lets a later form settle only what
            // the earlier ones left open.
            m_valoresRestantes.clear();
            const auto& parcelas = pagamento.GetRefListaParcela();
            for (uint32_t i = 0; i < parcelas.size(); ++i)
                m_valoresRestantes[i] = parcelas[i].GetVlrParcela();
            const auto& formas = pagamento.GetRefListaFormaPagamento();
            for (int d = 0; d < std::ssize(formas); ++d) {
                // Must run once per form, in the order of the forms and before their lines. It
                // fills m_valoresEfetivos for the loop below and takes the settled amounts off
                // m_valoresRestantes for the next form; a second call for the same form would
                // count its money twice.
                DistribuiValores(formas[d]);
                for (int h = 0; h < std::ssize(formas[d].GetRefListaIndiceParcela()); ++h) {
                    if (!AdicionaLinha(pagamento, linhas, d, h))
                        return false;
                }
            }
        }
    }
    return true;
}

// Credits each entry with the smaller of what was received and what its instalment still owes,
// then lowers the debt. Take an instalment of 100, with 60 received in one form and 50 in the
// next: the first is credited 60 and leaves 40, the second is credited 40 and leaves 0, and the
// surplus of 10 shows up as change.
void CCFGeradorArquivoExportacaoCupom::DistribuiValores(const CCFDadosCupomFormaPagamento& forma) {
    m_valoresEfetivos.RemoveAll();
    for (const CCFDadosCupomIndiceParcelaPagto& entrada : forma.GetRefListaIndiceParcela()) {
        // A lookup with the index operator would insert a missing instalment, so find is used. An
        // entry with an unknown index counts as owing 0 and still adds its element, because
        // AdicionaLinha picks the amount by the entry's position in the form.
        const auto restante = m_valoresRestantes.find(entrada.GetIndiceParcela());
        const CURRENCY devido = restante != m_valoresRestantes.end() ? restante->second : 0;
        const CURRENCY pago = entrada.GetVlrRecebidoParcela();
        m_valoresEfetivos.Adiciona(std::min(devido, pago));
        // The debt stops at 0 when more was received than was owed, so a surplus never reaches the
        // next entry as a negative debt.
        if (restante != m_valoresRestantes.end())
            restante->second = devido < pago ? 0 : devido - pago;
    }
}

// Reads the records that the columns need and then builds the line, which reaches `linhas` only at
// the end, so a failed read leaves no partial line. Each coupon column sets the Cabecalho bit;
// without any, the method succeeds with no line, and GerarDados goes on to the items.
bool CCFGeradorArquivoExportacaoCupom::AdicionaLinha(const CCFDadosCupom& cupom, CCFLinhas* linhas) {
    if (!Quer(LeituraCupom::Cabecalho))
        return true;
    CCFBufferDados& dados = *GetConexoes();
    const _REG_CF_CUPOMPS& c = cupom.GetDados();
    CCFDadosFilial filial;
    CCFDadosEmissorECF ecf;
    CCFDadosTabelaPreco tabelaProduto;
    CCFDadosTabelaPreco tabelaServico;
    CCFDadosCupomDadosCliente gravado;
    CCFDadosCliente cliente;
    CCFDadosVendedor vendedor;
    CCFDadosCondicaoPagto condicao;
    const auto tabela = [&](uint32_t ponteiro, CCFDadosTabelaPreco* lida) {
        return dados.LeBufferTabelaPreco(ponteiro, lida, LeituraCadastro::Cabecalho);
    };
    // The branch and the printer are read without LeSeHouver: position 0 gets no special treatment
    // for them, unlike the price tables, the customer and the seller below.
    if (QuerExtra(Extra::Filial) && Failed(dados.LeBufferFilial(c.ulPonteiroFilial, &filial)))
        return false;
    if (QuerExtra(Extra::EmissorECF) &&
        Failed(dados.LeBufferEmissorECF(c.ulPonteiroEmissorECF, &ecf, LeituraCadastro::Completa)))
        return false;
    if (QuerExtra(Extra::TabelaPrecoProduto) &&
        Failed(LeSeHouver(c.ulPonteiroTabelaPrecoProduto, &tabelaProduto, tabela)))
        return false;
    if (QuerExtra(Extra::TabelaPrecoServico) &&
        Failed(LeSeHouver(c.ulPonteiroTabelaPrecoServico, &tabelaServico, tabela)))
        return false;
    // Only the first customer record of the coupon is used. A coupon with none leaves `gravado`
    // empty, and its columns are written from that.
    if (Quer(LeituraCupom::DadosCliente) && !cupom.GetRefListaCliente().IsEmpty())
        gravado = cupom.GetRefListaCliente()[0];
    if (QuerExtra(Extra::Cliente) && Failed(LeSeHouver(c.ulPonteiroCliente, &cliente, [&](uint32_t p, auto* d) {
            return dados.LeBufferCliente(p, d);
        })))
        return false;
    if (QuerExtra(Extra::Vendedor) && Failed(LeSeHouver(c.ulPonteiroVendedor, &vendedor, [&](uint32_t p, auto* d) {
            return dados.LeBufferVendedor(p, d);
        })))
        return false;
    // The condition shown is that of the first payment, even when the coupon has several. The test
    // for an empty list has to stay ahead of the access to element 0.
    if (Quer(LeituraCupom::Pagamentos) && !cupom.GetRefListaPagamento().IsEmpty() &&
        Failed(LeSeHouver(
            cupom.GetRefListaPagamento()[0].GetPonteiroCondicaoPagamento(), &condicao,
            [&](uint32_t p, auto* d) { return dados.LeBufferCondicaoPagto(p, d, LeituraCadastro::Cabecalho); })))
        return false;

    std::string linha(kLetraCupom);
    for (const CCFDadosExportacaoCampo& campo : m_camposCupom) {
        // The letter is already the first column, so a separator goes before each field: two
        // fields give letter, separator, value, separator, value. Adding it ahead of the switch
        // keeps the place of a column that has no case.
        linha += Separador();
        switch (campo.GetCampo()) {
            case Campo::NumeroCOO: AppendInteiro(linha, c.ulNumeroCOO, campo); break;
            case Campo::NumeroCCF: AppendInteiro(linha, c.ulNumeroCCF, campo); break;
            case Campo::DataMovimentacao: AppendDataHora(linha, c.ulDataMovimentacao, campo); break;
            case Campo::DataEmissao: AppendDataHora(linha, c.ulDataEmissao, campo); break;
            case Campo::HoraEmissao: AppendDataHora(linha, c.ulHoraEmissao, campo); break;
            case Campo::Origem:
                AppendTexto(linha, Maiusculas(RemoveCaracteres(GetDescricaoOrigemVenda(c.cTipoOrigem), "-")), campo);
                break;
            case Campo::Cancelado: AppendChar(linha, SimOuNao(c.cSituacao == SituacaoCupom::Cancelado), campo); break;
            case Campo::MD5Emissor: AppendTexto(linha, cupom.GetMD5_Emissor(), campo); break;
            case Campo::DescontoEspecial: AppendValor(linha, c.vVlrDescontoEspecial, campo); break;
            case Campo::DescontoCondicaoPagto: AppendValor(linha, c.vVlrDescontoCondicaoPgto, campo); break;
            case Campo::AcrescimoCondicaoPagto: AppendValor(linha, c.vVlrAcrescimosCondicaoPagto, campo); break;
            case Campo::TotalDescontoItens: AppendValor(linha, c.vVlrTotalDescontosItens, campo); break;
            case Campo::TotalAcrescimoItens: AppendValor(linha, c.vVlrTotalAcrescimosItens, campo); break;
            case Campo::TotalItens: AppendValor(linha, c.vVlrTotalItens, campo); break;
            case Campo::TotalAPagar: AppendValor(linha, c.vVlrTotalAPagar, campo); break;
            case Campo::TotalRecebido: AppendValor(linha, c.vVlrTotalRecebido, campo); break;
            case Campo::CodigoFilial: AppendTexto(linha, filial.GetCodigo(), campo); break;
            case Campo::CNPJFilial: AppendTexto(linha, SomenteNumeros(filial.GetCnpjCpf()), campo); break;
            case Campo::NumeroCaixaECF: AppendInteiro(linha, ecf.GetNroCaixa(), campo); break;
            case Campo::CodigoECF: AppendTexto(linha, ecf.GetCodigo(), campo); break;
            case Campo::NumeroSerialECF: AppendTexto(linha, ecf.GetNumeroSerial(), campo); break;
            case Campo::CodigoTabPrecoProduto: AppendTexto(linha, tabelaProduto.GetCodigoTabelaPreco(), campo); break;
            case Campo::CodigoTabPrecoServico: AppendTexto(linha, tabelaServico.GetCodigoTabelaPreco(), campo); break;
            case Campo::CodigoVendedor: AppendTexto(linha, vendedor.GetCodigo(), campo); break;
            case Campo::CodigoCliente: AppendTexto(linha, cliente.GetCodigo(), campo); break;
            case Campo::CpfCnpjCliente: AppendTexto(linha, SomenteNumeros(gravado.GetCpfCnpj()), campo); break;
            case Campo::TipoPessoaCliente: AppendChar(linha, static_cast<char>(gravado.GetTipoPessoa()), campo); break;
            case Campo::ClienteExterior: AppendChar(linha, SimOuNao(gravado.GetExterior() != 0), campo); break;
            case Campo::NomeCliente: AppendTexto(linha, gravado.GetNomeCliente(), campo); break;
            case Campo::CodigoCondicaoPagto: AppendTexto(linha, condicao.GetCodigo(), campo); break;
            case Campo::NomeCondicaoPagto: AppendTexto(linha, condicao.GetNome(), campo); break;
            default: break;
        }
    }
    linhas->AdicionaPronta(kLetraCupom, std::move(linha));
    return true;
}

// Writes one item line, reading the product first if some column needs it. A layout that takes
// only the item's own fields leaves usTipoLeituraProduto at 0, and then no product is read.
bool CCFGeradorArquivoExportacaoCupom::AdicionaLinha(const CCFDadosCupomItem& item, CCFLinhas* linhas) {
    if (!Quer(LeituraCupom::Itens))
        return true;
    CCFBufferDados& dados = *GetConexoes();
    const _REG_CF_CUPOM_ITEMPS& i = item.GetDados();
    CCFDadosProdutoServico produto;
    CCFDadosProdutoServicoCodigo codigo;
    CCFDadosUnidadeMedida unidade;
    const uint16_t leituraProduto = Leitura().usTipoLeituraProduto;
    // The codes and the unit both hang on the product, so they are handled inside this block;
    // NecessidadeDoCampo sets Cabecalho for each field that uses them.
    if (leituraProduto & LeituraProduto::Cabecalho) {
        if (Failed(dados.LeBufferProdutoServico(i.ulPonteiroProdutoServicoChave, &produto, leituraProduto)))
            return false;
        // The code columns show the first entry of the product's code list; a product without
        // codes leaves `codigo` empty.
        if ((leituraProduto & LeituraProduto::Codigos) && !produto.GetRefListaCodigo().IsEmpty())
            codigo = produto.GetRefListaCodigo()[0];
        if (QuerExtra(Extra::UnidadeMedida) &&
            Failed(LeSeHouver(produto.GetPonteiroUnidadeMedida(), &unidade,
                              [&](uint32_t p, auto* d) { return dados.LeBufferUnidadeMedida(p, d); })))
            return false;
    }

    std::string linha(kLetraItem);
    for (const CCFDadosExportacaoCampo& campo : m_camposItem) {
        linha += Separador();
        switch (campo.GetCampo()) {
            case Campo::ItemQuantidade: AppendValor(linha, i.vQuantidade, campo); break;
            case Campo::ItemValorUnitario: AppendValor(linha, i.vVlrUnitario, campo); break;
            case Campo::ItemTotal: AppendValor(linha, i.vVlrTotalItem, campo); break;
            case Campo::ItemTotalDesconto: AppendValor(linha, i.vVlrTotalDesconto, campo); break;
            case Campo::ItemTotalAcrescimo: AppendValor(linha, i.vVlrTotalAcrescimo, campo); break;
            case Campo::ItemTotalAproxTributos: AppendValor(linha, i.vVlrTotalAproxTributos, campo); break;
            case Campo::ItemDescontoRateado: AppendValor(linha, i.vVlrDescontoRateio, campo); break;
            case Campo::ItemAcrescimoRateado: AppendValor(linha, i.vVlrAcrescimoRateio, campo); break;
            case Campo::ItemValorFinal: AppendValor(linha, i.vVlrFinalItem, campo); break;
            case Campo::ItemAliquota: AppendValor(linha, i.vAliquota, campo); break;
            case Campo::ItemValorAliquota: AppendValor(linha, i.vVlrAliquota, campo); break;
            case Campo::ItemValorIPI: AppendValor(linha, i.vVlrIPI, campo); break;
            case Campo::ItemValorPIS: AppendValor(linha, i.vVlrPis, campo); break;
            case Campo::ItemValorCOFINS: AppendValor(linha, i.vVlrCofins, campo); break;
            case Campo::ItemNumero: AppendInteiro(linha, i.ulNumeroItem, campo); break;
            case Campo::ItemCodigoTipo: AppendInteiro(linha, i.usCodigoTipoItem, campo); break;
            // GerarDados does not filter out cancelled items, so this column is what tells them
            // apart.
            case Campo::ItemCancelado:
                AppendChar(linha, SimOuNao(i.cSituacaoItem == SituacaoItem::Cancelado), campo);
                break;
            case Campo::ItemTipoProdutoServico:
                AppendChar(linha, static_cast<char>(i.cTipoProdutoServico), campo);
                break;
            case Campo::ItemSituacaoTributariaECF:
                AppendChar(linha, static_cast<char>(i.cSituacaoTributaria), campo);
                break;
            case Campo::ItemComplemento: AppendTexto(linha, item.GetComplemento(), campo); break;
            case Campo::ProdutoCodigo: AppendTexto(linha, codigo.GetCodigoPadrao(), campo); break;
            case Campo::ProdutoCodigoReferencia: AppendTexto(linha, codigo.GetCodigoReferencia(), campo); break;
            case Campo::ProdutoCodigoBarras: AppendTexto(linha, codigo.GetCodigoBarras(), campo); break;
            case Campo::ProdutoCodigoGTIN: AppendTexto(linha, codigo.GetCodigoGTIN(), campo); break;
            case Campo::ProdutoNome: AppendTexto(linha, produto.GetNomeProdutoServico(), campo); break;
            case Campo::ProdutoCodigoNCM: AppendTexto(linha, produto.GetCodigoNCM(), campo); break;
            case Campo::ProdutoCodigoGrade1: AppendTexto(linha, produto.GetCodigoItemGrade1(), campo); break;
            case Campo::ProdutoCodigoGrade2: AppendTexto(linha, produto.GetCodigoItemGrade2(), campo); break;
            case Campo::ProdutoCodigoGrade3: AppendTexto(linha, produto.GetCodigoItemGrade3(), campo); break;
            case Campo::ProdutoCodigoUnidadeMedida: AppendTexto(linha, unidade.GetCodigo(), campo); break;
            default: break;
        }
    }
    linhas->AdicionaPronta(kLetraItem, std::move(linha));
    return true;
}

// `parcela` is the entry's position within the form, not the index of the instalment, which is
// stored in the entry. The same position selects the settled amount, so m_valoresEfetivos must
// hold the result of DistribuiValores for this very form.
bool CCFGeradorArquivoExportacaoCupom::AdicionaLinha(const CCFDadosCupomPagamento& pagamento, CCFLinhas* linhas,
                                                     int forma, int parcela) {
    if (!Quer(LeituraCupom::FormasPagamento))
        return true;
    CCFBufferDados& dados = *GetConexoes();
    const CCFDadosCupomFormaPagamento& usada = pagamento.GetRefListaFormaPagamento()[forma];
    const _REG_CF_CUPOM_INDICE_PARCELA_PAGTOPS& entrada = usada.GetRefListaIndiceParcela()[parcela].GetDados();
    const auto& parcelas = pagamento.GetRefListaParcela();
    // The index comes from the stored entry and counts from 0: with 3 instalments, 0 to 2 are
    // valid and 3 ends in the message. The check must precede the access below, and it applies
    // even when the due date is not a column.
    if (entrada.ulIndiceParcela >= parcelas.size())
        return FalhaCom(dados, Msg::ParcelaDoPagamentoInexistente);
    const _REG_CF_CUPOM_PARCELAPS& vencimento = parcelas[entrada.ulIndiceParcela].GetDados();
    CCFDadosFormaPagto cadastro;
    if (QuerExtra(Extra::FormaPagamento) &&
        Failed(LeSeHouver(usada.GetPonteiroFormaPagamento(), &cadastro,
                          [&](uint32_t p, auto* d) { return dados.LeBufferFormaPagto(p, d); })))
        return false;
    const CURRENCY efetivo = m_valoresEfetivos.IsEmpty() ? 0 : m_valoresEfetivos[parcela];

    std::string linha(kLetraPagamento);
    for (const CCFDadosExportacaoCampo& campo : m_camposPagamento) {
        linha += Separador();
        switch (campo.GetCampo()) {
            case Campo::PagamentoCodigo: AppendTexto(linha, cadastro.GetCodigo(), campo); break;
            case Campo::PagamentoDescricao: AppendTexto(linha, cadastro.GetDescricao(), campo); break;
            case Campo::PagamentoIndicadorEntrada:
                AppendChar(linha, SimOuNao(usada.GetIndicadorEntrada() == 1), campo);
                break;
            case Campo::PagamentoValorEfetivo: AppendValor(linha, efetivo, campo); break;
            case Campo::PagamentoValorPago: AppendValor(linha, entrada.vVlrRecebidoParcela, campo); break;
            // What was received less what was settled: 50 received against 40 still owed gives 10,
            // and an entry that does not exceed the debt gives 0.
            case Campo::PagamentoTroco: AppendValor(linha, entrada.vVlrRecebidoParcela - efetivo, campo); break;
            case Campo::PagamentoDataVencimentoParcela:
                AppendDataHora(linha, vencimento.ulDataVencimento, campo);
                break;
            default: break;
        }
    }
    linhas->AdicionaPronta(kLetraPagamento, std::move(linha));
    return true;
}
